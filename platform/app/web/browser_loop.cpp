#include "platform/app/web/browser_loop.h"

#include <emscripten/emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>

namespace engine {

namespace {

// Leaving main unwinds the program's stack to the top, and every later call from the browser
// (frames, input callbacks, fetch answers) would build its frames over the objects the loop
// still uses. Before any of them runs (a microtask runs right after main's task), the stack
// pointer moves below the caller's frame, where it then stays.
EM_JS(void, KeepStackBelow, (std::uintptr_t pointer),
      { Promise.resolve().then(function() { stackRestore(pointer); }); });

}  // namespace

void RunInBrowser(void (*frame)(void*), void* arg) {
    KeepStackBelow(emscripten_stack_get_current());
    // Frames on the browser's animation frames; the call leaves main without returning.
    emscripten_set_main_loop_arg(frame, arg, 0, 1);
    __builtin_unreachable();
}

void StopBrowserLoop() {
    emscripten_cancel_main_loop();
}

}  // namespace engine
