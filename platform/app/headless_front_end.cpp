#include "platform/app/headless_front_end.h"

#include <string>

#include "platform/app/run_driver.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

void RunHeadless(Engine& engine, RunDriver& driver, std::chrono::steady_clock::time_point started) {
    bool first = true;
    while (!driver.Done()) {
        driver.BeforeFrame(kHeadlessFrameSeconds);
        engine.Frame(kHeadlessFrameSeconds);
        driver.AfterFrame(kHeadlessFrameSeconds);
        if (first) {
            first = false;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            Log::Write("First frame done after " + std::to_string(ms.count()) + " ms");
        }
    }
}

}  // namespace engine
