/*
 * Checks how the data folder is chosen and created: an explicit path wins, then XDG_DATA_HOME,
 * then a fixed path under HOME. Both variables point into a temporary folder, and the tests then
 * look on disk for the folders and their permission bits. ScopedEnv changes the whole process, so
 * nested instances have to unwind in reverse order, which block scope ensures.
 */
#include "platform/services/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/services/tests/temp_folder.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    // Empty means the variable was unset before, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

// Masks off the file type, leaving the permission bits. If stat fails, the zeroed struct gives 0.
int Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(DataFolder, OverrideThenXdgThenHome) {
    testing::TempFolder folder;
    const std::string dataHome = (folder / "data").string();
    const std::string home = (folder / "home").string();
    ScopedEnv xdg("XDG_DATA_HOME", dataHome.c_str());
    ScopedEnv homeEnv("HOME", home.c_str());

    EXPECT_EQ(ResolveDataFolder(folder.Path().string() + "/given"), folder / "given");
    EXPECT_EQ(ResolveDataFolder(), folder / "data" / "little-helpers");
    {
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(ResolveDataFolder(), folder / "home" / ".local" / "share" / "little-helpers");
    }
    {
        // Set but empty must count as unset.
        ScopedEnv emptyXdg("XDG_DATA_HOME", "");
        EXPECT_EQ(ResolveDataFolder(), folder / "home" / ".local" / "share" / "little-helpers");
    }
    for (const auto& created : {folder / "given", folder / "data" / "little-helpers",
                                folder / "home" / ".local" / "share" / "little-helpers"}) {
        SCOPED_TRACE(created.string());
        EXPECT_TRUE(std::filesystem::is_directory(created));
        EXPECT_EQ(Mode(created), 0700);
    }
}

TEST(DataFolder, ExistingFolderKeepsItsPermissions) {
    testing::TempFolder folder;
    const auto existing = folder / "shared";
    std::filesystem::create_directory(existing);
    ::chmod(existing.c_str(), 0755);
    EXPECT_EQ(ResolveDataFolder(existing.string()), existing);
    EXPECT_EQ(Mode(existing), 0755);
}

}  // namespace
}  // namespace engine
