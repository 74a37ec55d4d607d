# Sourced by the window benchmarks (idle_cpu.sh, start_and_memory.sh, first_frame.sh), which set
# `here` (this folder) and `work` (a scratch folder) first.

# build_reference: builds the reference program (an SDL window of the game's size presenting one
# full-screen picture per frame, or only clearing with --clear-only) as $work/reference.
build_reference() {
    c++ -O2 -std=c++20 "$here/reference/present_picture.cpp" -o "$work/reference" \
        $(sdl2-config --cflags --libs)
}

# build_probe: builds the frame probe (reference/frame_probe.c: presents counted, long frames
# noted, for any program it is preloaded into) as $work/frame_probe.so.
build_probe() {
    cc -O2 -shared -fPIC "$here/reference/frame_probe.c" -o "$work/frame_probe.so" -ldl
}

# start_display: starts a 1920x1080 virtual display on $DISPLAY_NUMBER, else on a free-looking
# number, and points SDL at it, with silent audio. The caller's exit trap stops it with the
# other background jobs.
start_display() {
    local display=:${DISPLAY_NUMBER:-$((100 + RANDOM % 800))}
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    sleep 2
    export DISPLAY=$display SDL_AUDIODRIVER=dummy
}

# prepare_data BUILD_DIR DATA_DIR: fills DATA_DIR with a save in which the house bot has unlocked
# every room, then makes one more start so that the rating offer a later start may show over the
# hub has passed and cannot swallow the measured runs' taps.
prepare_data() {
    local build=$1 data=$2
    mkdir -p "$data"
    "$build/launcher/little-helpers" --headless --data-dir "$data" --autoplay house >/dev/null 2>&1
    printf '%s\n' "wait 6" quit >"$data/../warm.txt"
    "$build/launcher/little-helpers" --headless --data-dir "$data" --script "$data/../warm.txt" \
        >/dev/null 2>&1
}
