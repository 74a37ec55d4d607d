#!/usr/bin/env bash
# CPU of the idle hub, map and room 8 in a window, against a reference program that presents one
# full-screen picture per frame at the same frame rate, one after the other under one virtual
# display (at once, the software GL stack's threads would share the cores and blur the figures).
#   tools/bench/idle_cpu.sh BUILD_DIR [OTHER_BUILD_DIR]
# OTHER_BUILD_DIR (an older build, say) is measured beside BUILD_DIR in the same run. Needs Xvfb
# (Debian xvfb). Prints each program's share of one core over 30 s and its ratio to the reference.
set -euo pipefail

build=${1:?usage: tools/bench/idle_cpu.sh BUILD_DIR [OTHER_BUILD_DIR]}
other=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/window_bench.sh"
build_reference
start_display

settle=10     # seconds to reach the scene and let its intro end
measure=30

# Every room unlocked, so the map leads to room 8.
data=$work/data
prepare_data "$build" "$data"

script() {  # script NAME STEPS...
    local file=$work/$1.txt
    shift
    printf '%s\n' "$@" "wait $((settle + measure + 5))" quit >"$file"
    echo "$file"
}
hub=$(script hub "wait 1")
map=$(script map "wait 4" "tap-object Canvas/ButtonHouse")
room=$(script room "wait 4" "tap-object Canvas/ButtonHouse" "wait 5" "tap-object Canvas/House/Rooms/Room8/on")

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
measure_one() {  # measure_one COMMAND...: its share of one core after it settled, in percent
    "$@" >"$work/run.log" 2>&1 &
    local pid=$!
    sleep "$settle"
    local first
    first=$(ticks "$pid")
    sleep "$measure"
    local last
    last=$(ticks "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if grep -q 'gesture skipped' "$work/run.log"; then
        echo "warning: a scripted tap missed its object; the figure is not the scene's" >&2
    fi
    awk -v a="$first" -v b="$last" -v hz="$hz" -v s="$measure" \
        'BEGIN {printf "%.1f", (b - a) / hz / s * 100}'
}

declare -A share
share[reference]=$(measure_one "$work/reference" --frames $(((settle + measure + 5) * 60)))
for scene in hub map room; do
    rm -rf "$work/run" && cp -r "$data" "$work/run"
    share[$scene]=$(measure_one "$build/launcher/little-helpers" --data-dir "$work/run" \
        --script "${!scene}")
    if [ -n "$other" ]; then
        rm -rf "$work/run" && cp -r "$data" "$work/run"
        share[$scene-other]=$(measure_one "$other/launcher/little-helpers" --data-dir "$work/run" \
            --script "${!scene}")
    fi
done
printf '%-12s %8s %8s\n' program "% core" "x ref"
for label in reference hub map room hub-other map-other room-other; do
    [ -n "${share[$label]:-}" ] || continue
    printf '%-12s %8s %8s\n' "$label" "${share[$label]}" \
        "$(awk -v a="${share[$label]}" -v r="${share[reference]}" 'BEGIN {printf "%.2f", a / r}')"
done
