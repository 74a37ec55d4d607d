// Whole runs of the application without a window: options, scripts, screenshots, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/render/png_file.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace engine {
namespace {

// A scene with one red square of one world unit at the world origin (the middle of the screen).
void RegisterSquareScene(Engine& engine) {
    // The lambda receives the engine as an argument instead of capturing one, so the same
    // registration serves every Application the tests start.
    engine.scenes().Register("Square", [](Engine& e) {
        GameObject& square = e.CreateObject("Square");
        // At 100 picture pixels to a world unit, 100 by 100 pixels give the one-unit square that
        // the screenshot test measures.
        auto picture = std::make_shared<Picture>(100, 100, Rgba8{255, 0, 0, 255});
        square.AddComponent<SpriteRenderer>().sprite = MakeSprite(picture, "Square");
    });
}

// Gives each test a temporary folder named after the test, so tests with different names do not
// meet in each other's files.
class HeadlessRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("lh-headless-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing first matters when an earlier process ended before TearDown: a leftover
        // screenshot could otherwise make a test pass.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const std::string& name) { return (folder_ / name).string(); }
    int Run(std::vector<std::string> args) {
        ApplicationConfig config;
        config.registerContent = RegisterSquareScene;
        // The common options go in front of the test's own, and the data folder sits inside the
        // test folder, so TearDown removes it too.
        args.insert(args.begin(), {"--headless", "--data-dir", Path("data")});
        // Each call builds a new Application, so several runs in one test share nothing but the
        // files in the folder.
        return Application(std::move(config)).Run(args);
    }
    void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Run reads it.
        std::ofstream(Path(name)) << text;
    }

  private:
    std::filesystem::path folder_;
};

TEST_F(HeadlessRunTest, ScreenshotIsADesignSizedPngOfTheScene) {
    ASSERT_EQ(Run({"--seconds", "0.1", "--screenshot", Path("shot.png")}), kExitOk);
    const Picture shot = LoadPng(Path("shot.png"));
    ASSERT_EQ(shot.Width(), 1920);
    ASSERT_EQ(shot.Height(), 1080);
    // One world unit is 108 design pixels: the square reaches 54 pixels out from the centre.
    EXPECT_EQ(shot.At(960, 540), (Rgba8{255, 0, 0, 255}));
    // Fifty pixels along both axes is inside the 54-pixel reach and checks towards a corner;
    // sixty, on the next line, is just outside. The gaps of four and six pixels keep the test off
    // the exact edge.
    EXPECT_EQ(shot.At(960 + 50, 540 - 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_NE(shot.At(960 + 60, 540), (Rgba8{255, 0, 0, 255}));
    EXPECT_NE(shot.At(10, 10), (Rgba8{255, 0, 0, 255}));
}

TEST_F(HeadlessRunTest, ScriptScreenshotsAndQuits) {
    // The wait after quit must not be reached. It is longer than the 60 second limit, so the
    // script cannot simply run to its end.
    WriteFile("steps.txt", "wait 0.5\nscreenshot " + Path("mid.png") + "\nquit\nwait 100\n");
    ASSERT_EQ(Run({"--script", Path("steps.txt"), "--seconds", "60"}), kExitOk);
    EXPECT_EQ(LoadPng(Path("mid.png")).Width(), 1920);
}

TEST_F(HeadlessRunTest, BadInputExitsWithTwo) {
    // The first line is a valid step, so the refusal has to come from the second one.
    WriteFile("bad.txt", "tap 1 2\nhop 3\n");
    EXPECT_EQ(Run({"--script", Path("bad.txt")}), kExitBadArguments);
    EXPECT_EQ(Run({"--script", Path("missing.txt")}), kExitBadArguments);
    // This device never reaches an end of file, so the run must refuse it without trying to read
    // it whole.
    EXPECT_EQ(Run({"--script", "/dev/zero"}), kExitBadArguments);
    EXPECT_EQ(Run({"--bogus"}), kExitBadArguments);
    EXPECT_EQ(Run({"--autoplay", "nobody"}), kExitBadArguments);
}

}  // namespace
}  // namespace engine
