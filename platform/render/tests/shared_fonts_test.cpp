// The process's fonts: a file is opened once, whatever the number of sizes drawn from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/render/text_rasterizer.h"

namespace engine {
namespace {

// The iterator's own handle on the directory is counted too, equally in each call, so only the
// difference between two counts means anything.
long OpenDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator());
}

TEST(SharedFontsTest, NewSizesOfAFontOpenNoFile) {
    SharedFonts& fonts = SharedFonts::Instance();
    // Held for the whole test, as the text renderer holds it around its TTF calls on shared fonts.
    std::lock_guard lock(fonts.Mutex());
    // Opened before the first count, so a descriptor the font file itself needs is already in
    // `before`.
    ASSERT_NE(fonts.Open(kTextFontRegular, 211), nullptr);
    const long before = OpenDescriptors();
    int lastHeight = TTF_FontHeight(fonts.Open(kTextFontRegular, 211));
    for (int size = 212; size < 220; ++size) {
        TTF_Font* font = fonts.Open(kTextFontRegular, size);
        ASSERT_NE(font, nullptr) << size;
        // Not strictly greater, since neighbouring sizes can round to the same pixel height.
        EXPECT_GE(TTF_FontHeight(font), lastHeight) << "each size is its own";
        lastHeight = TTF_FontHeight(font);
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

TEST(SharedFontsTest, AMissingFileIsOneLinePerSize) {
    SharedFonts& fonts = SharedFonts::Instance();
    std::lock_guard lock(fonts.Mutex());
    Log::Capture log;
    EXPECT_EQ(fonts.Open("/nonexistent/font.otf", 20), nullptr);
    EXPECT_EQ(fonts.Open("/nonexistent/font.otf", 20), nullptr);
    // The second request for the same path and size still returns null but adds no line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Font missing: /nonexistent/font.otf"));
}

}  // namespace
}  // namespace engine
