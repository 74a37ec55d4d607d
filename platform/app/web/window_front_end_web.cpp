// WindowFrontEnd::Run for a page: the same frame as the desktop loop, called by the browser.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "platform/app/app_lifecycle.h"
#include "platform/app/run_driver.h"
#include "platform/app/web/browser_loop.h"
#include "platform/app/window_front_end.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

namespace {

constexpr float kFastFrameSeconds = 1.0f / 60.0f;
constexpr int kMostFramesPerTick = 64;

// Game frames per animation frame, from the page (?speed=N): a bot in the page plays faster
// than real time, in fixed 1/60 s steps like the headless front end. 1 (real time) by default.
EM_JS(int, PageFramesPerTick, (), { return Module.framesPerTick | 0; });

}  // namespace

void WindowFrontEnd::Run(RunDriver& driver, std::chrono::steady_clock::time_point started) {
    using Clock = std::chrono::steady_clock;
    struct Loop {
        WindowFrontEnd& window;
        RunDriver& driver;
        Clock::time_point started;
        Clock::time_point last = Clock::now();
        bool firstPresented = false;
        bool ended = false;
        int framesPerTick = 1;
    };
    // Lives on this frame, which RunInBrowser keeps for the frames.
    Loop loop{*this, driver, started};
    loop.framesPerTick = std::clamp(PageFramesPerTick(), 1, kMostFramesPerTick);
    RunInBrowser(
        [](void* arg) {
            Loop& loop = *static_cast<Loop*>(arg);
            WindowFrontEnd& window = loop.window;
            if (loop.ended) {
                return;
            }
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                window.HandleEvent(event);
            }
            if (window.closed_ || loop.driver.Done()) {
                // A page does not exit: the run ends as on the desktop, saved, with its last
                // frame left on the canvas.
                loop.ended = true;
                StopBrowserLoop();
                loop.driver.Report();
                window.lifecycle_.Quit();
                return;
            }
            const Clock::time_point now = Clock::now();
            const float delta = std::chrono::duration<float>(now - loop.last).count();
            loop.last = now;
            if (window.lifecycle_.paused()) {
                window.Present();
                return;
            }
            const float step = loop.framesPerTick == 1 ? delta : kFastFrameSeconds;
            for (int i = 0; i < loop.framesPerTick && (i == 0 || !loop.driver.Done()); ++i) {
                loop.driver.BeforeFrame(step);
                window.engine_.Frame(step);
                loop.driver.AfterFrame(step);
            }
            window.FollowOrientation();
            window.Present();
            if (!loop.firstPresented) {
                loop.firstPresented = true;
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() -
                                                                                      loop.started);
                Log::Write("First frame presented after " + std::to_string(ms.count()) + " ms");
            }
        },
        &loop);
}

}  // namespace engine
