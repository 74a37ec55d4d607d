#include "platform/app/headless_front_end.h"

#include "platform/app/run_driver.h"
#include "platform/core/engine.h"

namespace engine {

void RunHeadless(Engine& engine, RunDriver& driver) {
    while (!driver.Done()) {
        driver.BeforeFrame(kHeadlessFrameSeconds);
        engine.Frame(kHeadlessFrameSeconds);
        driver.AfterFrame(kHeadlessFrameSeconds);
    }
}

}  // namespace engine
