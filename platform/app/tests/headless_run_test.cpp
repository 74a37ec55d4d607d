// Whole runs of the application without a window: options, scripts, screenshots, exit codes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/png_file.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/service_access.h"
#include "platform/testing/read_only_folder.h"

namespace engine {
namespace {

// A scene with one red square of one world unit at the world origin (the middle of the screen).
void RegisterSquareScene(Engine& engine) {
    engine.scenes().Register("Square", [](Engine& e) {
        GameObject& square = e.CreateObject("Square");
        auto picture = std::make_shared<Picture>(100, 100, Rgba8{255, 0, 0, 255});
        square.AddComponent<SpriteRenderer>().sprite = MakeSprite(picture, "Square");
        // A change for the save at quit to write.
        PreferencesOf(e).SetInt("squareShown", 1);
    });
}

// Sets an environment variable (or removes it, for nullopt) while it lives.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) {
            old_ = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

class HeadlessRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("lh-headless-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const std::string& name) { return (folder_ / name).string(); }
    int Run(std::vector<std::string> args, bool headless = true) {
        ApplicationConfig config;
        config.registerContent = RegisterSquareScene;
        args.insert(args.begin(), {"--data-dir", Path("data")});
        if (headless) {
            args.insert(args.begin(), "--headless");
        }
        return Application(std::move(config)).Run(args);
    }
    void WriteFile(const std::string& name, const std::string& text) {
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

// Without a display a window would fall back on SDL's off-screen driver: nobody sees it and it
// runs flat out. The start is refused, saying what to do.
TEST_F(HeadlessRunTest, NoDisplayWithoutHeadlessExitsWithTwo) {
    const ScopedEnvironment display("DISPLAY", std::nullopt);
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnvironment driver("SDL_VIDEODRIVER", std::nullopt);
    ::testing::internal::CaptureStderr();
    const int status = Run({"--seconds", "0.1"}, false);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, kExitBadArguments);
    EXPECT_NE(said.find("no display: use --headless, or set DISPLAY"), std::string::npos) << said;
}

// A read-only data folder: the save at quit fails, which the log says; the run itself went well.
TEST_F(HeadlessRunTest, FailedSaveAtQuitIsLoggedAndExitsWithZero) {
    ASSERT_EQ(Run({"--seconds", "0.1"}), kExitOk);
    std::filesystem::remove(Path("data/log.txt"));
    const std::optional<int> result = testing::RunInReadOnlyFolder(Path("data"), [&] {
        Log::SetEcho(false);
        Log::Capture log;
        // Changed, so the quit has something to save.
        if (Run({"--seconds", "0.1", "--set", "unused=1"}) != kExitOk) {
            return 1;
        }
        return log.Contains("Quit: the last changes could not be saved in") ? 0 : 2;
    });
    if (!result) {
        GTEST_SKIP() << "the data folder could not be made read-only here";
    }
    EXPECT_EQ(*result, 0) << "1: the exit status was not 0; 2: no log line";
}

}  // namespace
}  // namespace engine
