/*
 * Turns a RunPlan into finger input and stop conditions. The constructor queues the whole script
 * on the finger and settles which limit applies. BeforeFrame then pumps the finger, AfterFrame
 * adds up the time, and Done, ExitStatus and Report only read the state this leaves.
 */
#include "platform/app/run_driver.h"

#include "platform/app/application.h"
#include "platform/app/offscreen_renderer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

// The bot is moved out of the plan here, so the body must test bot_ and not plan.bot. The
// screenshot hook keeps a reference to `capture`, which therefore has to outlive the playing of
// the script.
RunDriver::RunDriver(Engine& engine, RunPlan plan, OffscreenRenderer& capture)
    : engine_(engine), finger_(engine), bot_(std::move(plan.bot)), limit_(plan.seconds) {
    const bool scripted = !plan.script.empty();
    ScriptHooks hooks;
    hooks.screenshot = [this, &capture](const std::string& file) {
        if (!capture.SaveScreenshot(file)) {
            screenshotFailed_ = true;
        }
    };
    hooks.quit = [this] { engine_.Quit(); };
    QueueScript(plan.script, finger_, hooks);
    if (plan.headless && !limit_) {
        if (bot_) {
            limit_ = kDefaultBotSeconds;
        } else if (scripted) {
            stopWhenScriptEnds_ = true;
        } else {
            limit_ = kDefaultHeadlessSeconds;
        }
    }
}

void RunDriver::BeforeFrame(float deltaSeconds) {
    // The script goes first; a bot only drives once the script has played out.
    if (bot_ && !bot_->Finished() && !finger_.busy()) {
        bot_->Drive(engine_, finger_);
    }
    finger_.Pump(deltaSeconds);
}

void RunDriver::AfterFrame(float deltaSeconds) {
    elapsed_ += deltaSeconds;
}

bool RunDriver::Done() const {
    if (engine_.quitRequested()) {
        return true;
    }
    if (bot_ && bot_->Finished()) {
        return true;
    }
    // Summed float steps can land just under the limit; the small tolerance avoids running an
    // extra frame for that.
    if (limit_ && elapsed_ + 1e-4f >= *limit_) {
        return true;
    }
    return stopWhenScriptEnds_ && !finger_.busy();
}

int RunDriver::ExitStatus() const {
    // An unfinished bot counts as failure whatever ended the run, a quit or the time limit
    // included.
    if (screenshotFailed_ || (bot_ && !bot_->Finished())) {
        return kExitFailure;
    }
    return kExitOk;
}

void RunDriver::Report() const {
    if (!bot_) {
        return;
    }
    if (bot_->Finished()) {
        Log::Write("Autoplay finished after " + std::to_string(elapsed_) + " s");
    } else {
        Log::Write("Autoplay did not finish after " + std::to_string(elapsed_) +
                   " s: " + bot_->Progress());
    }
}

}  // namespace engine
