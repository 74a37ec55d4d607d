// What the window benchmarks learn of a program's frames without its help. Preloaded
// (LD_PRELOAD), it wraps two SDL calls:
// - SDL_RenderPresent: the running count of presented frames is written to PROBE_PRESENTS after
//   every present, so a script can read it at any moment;
// - SDL_PollEvent: a main loop polls until the queue is empty once per frame, so the time from
//   one empty poll to the next is one frame's length; each longer than PROBE_LONG_MS (default 34)
//   is appended to PROBE_FRAMES as "END_MS LENGTH_MS", END_MS on the wall clock.
// Works alike for the game, an older build and the reference program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef void (*PresentFunction)(void*);
typedef int (*PollFunction)(void*);

static int OpenNamed(const char* variable, int flags) {
    const char* name = getenv(variable);
    return name != NULL ? open(name, flags | O_CREAT, 0644) : -1;
}

static double NowMs(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec * 1000.0 + (double)now.tv_nsec / 1e6;
}

void SDL_RenderPresent(void* renderer) {
    static PresentFunction real = NULL;
    static long long count = 0;
    static int file = -2;
    if (real == NULL) {
        real = (PresentFunction)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    real(renderer);
    if (file == -2) {
        file = OpenNamed("PROBE_PRESENTS", O_WRONLY | O_TRUNC);
    }
    if (file < 0) {
        return;
    }
    char text[32];
    const int length = snprintf(text, sizeof text, "%20lld\n", ++count);
    if (pwrite(file, text, (size_t)length, 0) != length) {
        file = -1;
    }
}

int SDL_PollEvent(void* event) {
    static PollFunction real = NULL;
    static int file = -2;
    static double longMs = 34.0;
    static double lastEmpty = -1.0;
    if (real == NULL) {
        real = (PollFunction)dlsym(RTLD_NEXT, "SDL_PollEvent");
        const char* limit = getenv("PROBE_LONG_MS");
        if (limit != NULL) {
            longMs = atof(limit);
        }
    }
    const int result = real(event);
    if (result != 0 || event == NULL) {
        return result;
    }
    if (file == -2) {
        file = OpenNamed("PROBE_FRAMES", O_WRONLY | O_APPEND);
    }
    const double now = NowMs(CLOCK_MONOTONIC);
    if (file >= 0 && lastEmpty >= 0.0 && now - lastEmpty > longMs) {
        char text[64];
        const int length = snprintf(text, sizeof text, "%.0f %.1f\n", NowMs(CLOCK_REALTIME),
                                    now - lastEmpty);
        if (write(file, text, (size_t)length) != length) {
            file = -1;
        }
    }
    lastEmpty = now;
    return result;
}
