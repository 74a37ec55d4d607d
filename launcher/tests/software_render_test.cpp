// Every scene drawn through SDL's software renderer (the front end's fallback when no hardware
// renderer exists) in a child process whose address space is held to 1 GB, and room 8 compared
// with how it should look. A quad SDL was handed whole (a huge stretched or rotated picture)
// makes the software renderer allocate a surface its size, far past that limit.
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "launcher/content.h"
#include "platform/app/frame_capture.h"
#include "platform/render/png_file.h"
#include "platform/testing/world.h"

namespace {

using engine::Picture;

constexpr long kAddressSpaceLimit = 1L << 30;
constexpr int kColumns = 32;
constexpr int kRows = 18;
using Grid = std::array<std::array<std::array<int, 3>, kColumns>, kRows>;

// Room 8 at its start, as mean colours of
// 60 x 60 pixel cells (regenerate with LH_PRINT_GRID=picture.png).
// clang-format off
constexpr const char* kRoomEight =
#include "launcher/tests/room_eight_grid.inc"
    ;
// clang-format on

Grid GridOf(const Picture& picture) {
    Grid grid{};
    const int cellW = picture.Width() / kColumns;
    const int cellH = picture.Height() / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            long sums[3] = {0, 0, 0};
            for (int y = row * cellH; y < (row + 1) * cellH; ++y) {
                for (int x = column * cellW; x < (column + 1) * cellW; ++x) {
                    const engine::Rgba8 pixel = picture.At(x, y);
                    sums[0] += pixel.r;
                    sums[1] += pixel.g;
                    sums[2] += pixel.b;
                }
            }
            for (int c = 0; c < 3; ++c) {
                grid[row][column][c] = static_cast<int>(sums[c] / (cellW * cellH));
            }
        }
    }
    return grid;
}

Grid ParseGrid(const char* text) {
    Grid grid{};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            for (int c = 0; c < 3; ++c) {
                unsigned value = 0;
                std::sscanf(text, "%2x", &value);
                grid[row][column][c] = static_cast<int>(value);
                text += 2;
            }
        }
    }
    return grid;
}

// Fails (exit status 1, with the reason on standard error) unless every cell is close and most
// are very close: timers and pulsing buttons move a little between runs.
void ExpectLooksLike(const Picture& picture, const Grid& expected) {
    const Grid actual = GridOf(picture);
    int far = 0;
    long total = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            for (int c = 0; c < 3; ++c) {
                const int difference = std::abs(actual[row][column][c] - expected[row][column][c]);
                total += difference;
                far += difference > 24 ? 1 : 0;
            }
        }
    }
    const double mean = static_cast<double>(total) / (kRows * kColumns * 3);
    if (far > 6 || mean > 3.0) {
        std::fprintf(stderr, "room 8 looks different: %d channels far off, mean difference %.2f\n",
                     far, mean);
        std::exit(1);
    }
}

engine::PicturePtr Capture(engine::testing::World& world) {
    auto* capture = world.engine().services().Find<engine::FrameCapture>();
    return capture != nullptr ? capture->CaptureFrame() : nullptr;
}

void Require(bool condition, const std::string& what) {
    if (!condition) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::exit(1);
    }
}

void RenderEverySceneWithinTheLimit() {
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow: no limit there.
    const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
    Require(setrlimit(RLIMIT_AS, &limit) == 0, "cannot limit the address space");
#endif
    engine::testing::World world(RegisterAllContent);
    world.preferences().SetInt("TUTORIAL", 1);
    engine::SceneManager& scenes = world.engine().scenes();
    for (int index = 0; index < scenes.sceneCountInBuildSettings(); ++index) {
        const std::string name = scenes.NameAt(index);
        if (name.empty()) {
            continue;  // a free build number
        }
        Require(world.LoadScene(name), "cannot load " + name);
        world.Step(1.0f);
        const engine::PicturePtr frame = Capture(world);
        Require(frame && !frame->Empty(), "no frame drawn in " + name);
    }
    Require(world.LoadScene("Map"), "cannot load the map");
    world.Step(1.0f);
    Require(world.Tap("Canvas/House/Rooms/Room8/on"), "cannot tap room 8");
    world.Step(3.0f);
    Require(scenes.ActiveSceneName() == "Room", "room 8 did not open");
    const engine::PicturePtr room = Capture(world);
    Require(room && !room->Empty(), "no frame drawn in room 8");
    if (const char* out = std::getenv("LH_ROOM8_SCREENSHOT")) {
        engine::SavePng(*room, out);
    }
    ExpectLooksLike(*room, ParseGrid(kRoomEight));
    std::exit(0);
}

TEST(SoftwareRenderer, DrawsEverySceneInOneGigabyteAndRoomEightAsExpected) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RenderEverySceneWithinTheLimit(), ::testing::ExitedWithCode(0), "");
}

// Prints the grid of the picture LH_PRINT_GRID names, to refresh the expected room 8.
TEST(SoftwareRenderer, PrintsTheGridOfAPicture) {
    const char* path = std::getenv("LH_PRINT_GRID");
    if (path == nullptr) {
        GTEST_SKIP() << "set LH_PRINT_GRID to a PNG to print its grid";
    }
    const Grid grid = GridOf(engine::LoadPng(path));
    for (const auto& row : grid) {
        std::printf("    \"");
        for (const auto& cell : row) {
            std::printf("%02x%02x%02x", cell[0], cell[1], cell[2]);
        }
        std::printf("\"\n");
    }
}

}  // namespace
