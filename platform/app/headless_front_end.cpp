#include "platform/app/headless_front_end.h"

#include <string>
#include <thread>

#include "platform/app/run_driver.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"

namespace engine {

void RunHeadless(Engine& engine, RunDriver& driver, std::chrono::steady_clock::time_point started) {
    bool first = true;
    while (!driver.Done()) {
        // Frames run as fast as the machine allows, except while an answer from the network is
        // on its way: then each takes its real 1/60 s, so the answer arrives after the game time
        // it would take in the game, however fast the machine.
        const bool waitingForNetwork = HttpOf(engine).InFlight() > 0;
        const auto frameStart = std::chrono::steady_clock::now();
        driver.BeforeFrame(kHeadlessFrameSeconds);
        engine.Frame(kHeadlessFrameSeconds);
        driver.AfterFrame(kHeadlessFrameSeconds);
        if (waitingForNetwork) {
            std::this_thread::sleep_until(
                frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<float>(kHeadlessFrameSeconds)));
        }
        if (first) {
            first = false;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - started);
            Log::Write("First frame done after " + std::to_string(ms.count()) + " ms");
        }
    }
}

}  // namespace engine
