// RunDriver: what one run of the app does besides the game itself, frame by frame.
//
// It feeds the scripted finger (input script, autoplay bot) before each frame, counts game
// seconds, and says when the run is over: the game quit, the script's quit step, the --seconds
// limit, the bot finished; in headless runs also the end of the script, or a default limit so an
// unattended run always ends. Both front ends drive one in the same way:
//     while (!driver.Done()) { driver.BeforeFrame(dt); engine.Frame(dt); driver.AfterFrame(dt); }
// Keep it shorter-lived than its engine.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/app/script.h"
#include "platform/bot/autoplay.h"
#include "platform/bot/finger.h"

namespace engine {

class Engine;
class OffscreenRenderer;

struct RunPlan {
    std::vector<ScriptStep> script;
    std::unique_ptr<AutoplayBot> bot;
    std::optional<float> seconds;  // stop after this many game seconds
    bool headless = false;
};

class RunDriver {
  public:
    // Headless runs without a script, a bot or --seconds stop after this long.
    static constexpr float kDefaultHeadlessSeconds = 10.0f;
    // Headless bot runs without --seconds give up after this long.
    static constexpr float kDefaultBotSeconds = 1800.0f;

    RunDriver(Engine& engine, RunPlan plan, OffscreenRenderer& capture);
    RunDriver(const RunDriver&) = delete;  // the script's hooks point at this object
    RunDriver& operator=(const RunDriver&) = delete;

    void BeforeFrame(float deltaSeconds);
    void AfterFrame(float deltaSeconds);
    bool Done() const;
    // The exit status this run deserves so far (a bot that did not finish, a failed screenshot).
    int ExitStatus() const;
    // Logs how the run ended (once, at the end).
    void Report() const;

    Finger& finger() { return finger_; }
    float elapsed() const { return elapsed_; }

  private:
    Engine& engine_;
    Finger finger_;
    std::unique_ptr<AutoplayBot> bot_;
    std::optional<float> limit_;
    bool stopWhenScriptEnds_ = false;
    bool screenshotFailed_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace engine
