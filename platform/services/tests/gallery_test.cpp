/*
 * Checks that galleries save pictures whole or not at all, using real PNG files in temporary
 * folders and a very small file system for the full-disk case. Saved files are read back with
 * SDL_image and compared by pixel, while refused saves are judged by their result, the captured
 * log and what is left on disk. The lookup of the user's pictures folder is tested by changing
 * environment variables of the process, so that test has to put HOME back at its end. An in-memory
 * gallery is checked against the same kind of good and bad prefix.
 */
#include "platform/services/gallery.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/services/tests/temp_folder.h"
#include "platform/testing/small_disk.h"

namespace engine {
namespace {

// Unequal sides reveal swapped dimensions. The half-transparent red corner reveals lost or
// premultiplied alpha: premultiplied, its red would be 128 instead of 255.
Picture TestPicture() {
    Picture picture(4, 3, Rgba8{10, 200, 30, 255});
    picture.Set(0, 0, Rgba8{255, 0, 0, 128});
    return picture;
}

TEST(Gallery, SavesAPngInTheAppFolder) {
    testing::TempFolder folder;
    FolderGallery gallery(folder.Path());
    const GallerySaveResult first = gallery.Save(TestPicture(), "Garden_");
    const GallerySaveResult second = gallery.Save(TestPicture(), "Garden_");
    // ASSERT rather than EXPECT, because the paths are dereferenced below.
    ASSERT_TRUE(first.path) << first.error;
    ASSERT_TRUE(second.path) << second.error;
    EXPECT_NE(*first.path, *second.path) << "a second save in the same second keeps the first";
    EXPECT_EQ(first.path->parent_path(), folder / "Little Helpers");
    const std::string name = first.path->filename().string();
    EXPECT_TRUE(name.starts_with("Garden_")) << name;
    EXPECT_TRUE(name.ends_with(".png")) << name;

    SDL_Surface* loaded = IMG_Load(first.path->c_str());
    ASSERT_NE(loaded, nullptr);
    // The loader may pick another pixel format; RGBA32 fixes the byte order in memory as red,
    // green, blue, alpha, which the indexes below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(rgba->w, 4);
    EXPECT_EQ(rgba->h, 3);
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[3], 128);
    // Bytes 0 and 3 are the red and alpha of pixel (0, 0); 4 + 1 is the green of pixel (1, 0),
    // which has the fill colour's 200.
    EXPECT_EQ(pixel[4 + 1], 200);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

TEST(Gallery, RefusesPrefixesThatLeaveTheFolder) {
    testing::TempFolder folder;
    FolderGallery gallery(folder / "pictures");
    // The explicit length of 5 keeps the zero byte and the 'x' after it in the string; built from
    // the literal alone, it would end at "nul" and be a different case.
    const std::string refused[] = {"../escape",
                                   "a/b",
                                   "/abs",
                                   "..",
                                   ".hidden",
                                   "a\\b",
                                   std::string("nul\0x", 5),
                                   "tab\there",
                                   "new\nline",
                                   std::string(65, 'a'),
                                   "semi;colon",
                                   "$(cmd)"};
    for (const std::string& prefix : refused) {
        SCOPED_TRACE(prefix);
        // A new capture for each prefix, so that a line logged for an earlier one cannot satisfy
        // the check.
        Log::Capture log;
        const GallerySaveResult result = gallery.Save(TestPicture(), prefix);
        EXPECT_FALSE(result.path);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(log.Contains("Gallery:"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "escape"));
    // The test never creates this folder, so its absence shows that a refused prefix is stopped
    // before the gallery creates anything.
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures"));
    EXPECT_TRUE(IsValidGalleryPrefix(""));
    EXPECT_TRUE(IsValidGalleryPrefix("My garden-2.v1"));
    // The prefix is of an accepted form here; it is the default-constructed picture that has to be
    // refused.
    EXPECT_FALSE(gallery.Save(Picture(), "Garden").path);
}

// Noise does not compress: its PNG is about as large as its pixels.
Picture NoisePicture(int side) {
    Picture picture(side, side, Rgba8{0, 0, 0, 255});
    std::uint32_t state = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A fixed seed and unsigned wrap-around give the same noise on every run. The colours
            // come from the upper 24 bits because the low bits of such a generator repeat quickly:
            // with both constants odd, the lowest bit merely alternates.
            state = state * 1664525u + 1013904223u;
            picture.Set(x, y,
                        Rgba8{static_cast<std::uint8_t>(state >> 24),
                              static_cast<std::uint8_t>(state >> 16),
                              static_cast<std::uint8_t>(state >> 8), 255});
        }
    }
    return picture;
}

int LinesContaining(const Log::Capture& log, std::string_view text) {
    int count = 0;
    for (const std::string& line : log.Lines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

// A full disk: the picture does not fit in a 64 KB tmpfs. The save fails with one line and leaves
// no empty or cut file; once there is room again a picture is saved whole.
TEST(Gallery, FullDiskLeavesNoFileAndOneLine) {
    testing::TempFolder folder;
    const std::optional<int> result =
        engine::testing::RunOnSmallDisk(folder.Path(), 64 * 1024, [&] {
            Log::SetEcho(false);
            FolderGallery gallery(folder.Path());
            {
                Log::Capture log;
                const GallerySaveResult full =
                    gallery.Save(NoisePicture(256), "Garden Decoration ");
                EXPECT_FALSE(full.path);
                EXPECT_EQ(LinesContaining(log, "Gallery: "), 1)
                    << ::testing::PrintToString(log.Lines());
                // is_empty throws for a missing path, so the gallery's folder itself must still
                // exist after the failed save.
                EXPECT_TRUE(std::filesystem::is_empty(gallery.Folder()))
                    << "a file was left behind in " << gallery.Folder();
            }
            // The same gallery on the same disk: the failed save must have left neither the disk
            // full nor the gallery unusable.
            const GallerySaveResult small = gallery.Save(TestPicture(), "Garden Decoration ");
            EXPECT_TRUE(small.path) << small.error;
            // Failed expectations in the body are passed on as a return value of 1, which the
            // check after the call compares with 0.
            return ::testing::Test::HasFailure() ? 1 : 0;
        });
    if (!result) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(*result, 0);
}

TEST(Gallery, PicturesFolderFollowsXdg) {
    testing::TempFolder folder;
    const std::string home = folder.Path().string();
    const char* oldHome = std::getenv("HOME");
    // The text is copied before HOME changes, because setenv may invalidate what getenv returned.
    // Later `oldHome` serves only to tell unset from set.
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    // With neither the variable nor a user-dirs file, the result is "Pictures" under HOME.
    EXPECT_EQ(UserPicturesFolder(), folder / "Pictures");
    std::filesystem::create_directories(folder / ".config");
    std::ofstream(folder / ".config" / "user-dirs.dirs")
        << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The file's entry now wins over the default, with $HOME expanded and the comment and desktop
    // lines passed over.
    EXPECT_EQ(UserPicturesFolder(), folder / "Bilder");
    ::setenv("XDG_PICTURES_DIR", "/somewhere/pics", 1);
    EXPECT_EQ(UserPicturesFolder(), std::filesystem::path("/somewhere/pics"));
    // Relative paths would follow the working folder: they are ignored.
    ::setenv("XDG_PICTURES_DIR", "pics", 1);
    // The fallback from a relative variable is the file's entry, not the default "Pictures".
    EXPECT_EQ(UserPicturesFolder(), folder / "Bilder");
    ::setenv("XDG_CONFIG_HOME", "elsewhere", 1);
    // Both variables are relative now, so the file is still looked for under HOME's .config.
    EXPECT_EQ(UserPicturesFolder(), folder / "Bilder");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_PICTURES_DIR");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST(Gallery, MemoryDoubleKeepsPicturesWithTheSameRules) {
    MemoryGallery gallery;
    EXPECT_TRUE(gallery.Save(TestPicture(), "Garden_").path);
    EXPECT_FALSE(gallery.Save(TestPicture(), "../x").path);
    // Only the accepted save is kept. ASSERT guards the [0] accesses below.
    ASSERT_EQ(gallery.Saved().size(), 1u);
    EXPECT_TRUE(gallery.Saved()[0].first.starts_with("Garden_"));
    EXPECT_EQ(gallery.Saved()[0].second.Width(), 4);
}

}  // namespace
}  // namespace engine
