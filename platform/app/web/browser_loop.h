// RunInBrowser: hands the program's loop to the browser, for good.
//
// A page must not block: the browser shows the canvas, delivers input and runs fetch callbacks
// only between calls into the program. RunInBrowser calls `frame(arg)` at every animation frame
// (paced to the display, stopped while the tab is hidden) and never returns: the caller's stack
// frame, and every object on it, stays alive and in place for the frames, because the stack the
// browser's calls run on starts below it. Nothing on the caller's stack is destroyed; the page
// ends when it is closed. StopBrowserLoop() ends the calls (from inside a frame).
#pragma once

namespace engine {

[[noreturn]] void RunInBrowser(void (*frame)(void*), void* arg);
void StopBrowserLoop();

}  // namespace engine
