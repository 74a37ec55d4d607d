/*
 * Picks the folder that holds the application's files and makes sure it exists before its path is
 * returned. ResolveDataFolder takes the first source that is not empty, and CreatePrivateFolder
 * then logs a failure without stopping the caller.
 */
#include "platform/services/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"

namespace engine {

namespace {

// An unset variable and one set to nothing look the same to the callers.
std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Creates `folder` (and its parents) if missing; the folder itself gets mode 0700 because it
// holds a child's progress and event logs.
void CreatePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return;
    }
    if (folder.has_parent_path()) {
        // mkdir makes a single level, so the parents must exist first. An error here is not
        // checked, because mkdir then fails and logs.
        std::filesystem::create_directories(folder.parent_path(), error);
    }
    // The mode is given at creation, so there is no moment with wider permissions.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Write("Cannot create data folder " + folder.string() + ": " + std::strerror(errno));
    }
}

}  // namespace

std::filesystem::path HomeFolder() {
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return ".";
}

std::filesystem::path ResolveDataFolder(const std::optional<std::string>& override) {
    std::filesystem::path folder;
    if (override && !override->empty()) {
        folder = *override;
    } else if (const std::string dataHome = EnvOrEmpty("XDG_DATA_HOME"); !dataHome.empty()) {
        folder = std::filesystem::path(dataHome) / kDataFolderName;
    } else {
        folder = HomeFolder() / ".local" / "share" / kDataFolderName;
    }
    CreatePrivateFolder(folder);
    return folder;
}

}  // namespace engine
