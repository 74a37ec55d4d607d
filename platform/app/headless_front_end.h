// Headless front end: the same frame loop as the window, stepped at a fixed 1/60 s as fast as
// the machine allows, with no window, no input devices and no sound device.
#pragma once

#include <chrono>

namespace engine {

class Engine;
class RunDriver;

inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

// Runs frames until the driver says the run is over. `started` is when the program began, for
// the start-up time logged after the first frame.
void RunHeadless(Engine& engine, RunDriver& driver, std::chrono::steady_clock::time_point started);

}  // namespace engine
