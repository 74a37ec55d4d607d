// ThreadsAvailable: whether this build may start threads of its own.
//
// A browser page built without shared memory runs on one thread: work that elsewhere goes to a
// thread of its own (painting ahead, decoding downloaded pictures, answering a client's check)
// is then done on the main thread, in small pieces or when first needed.
#pragma once

namespace engine {

constexpr bool ThreadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

}  // namespace engine
