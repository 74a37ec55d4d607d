#!/usr/bin/env bash
# Start-up and memory in a window, beside the reference program (one window, one full-screen
# picture): process start to first presented frame, and the peak resident memory of the map and
# of room 8 against the reference's (the floor an SDL window costs on this display stack).
#   tools/bench/start_and_memory.sh BUILD_DIR [OTHER_BUILD_DIR]
set -euo pipefail

build=${1:?usage: tools/bench/start_and_memory.sh BUILD_DIR [OTHER_BUILD_DIR]}
other=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/window_bench.sh"
build_reference
start_display

data=$work/data
prepare_data "$build" "$data"
printf '%s\n' "wait 4" "tap-object Canvas/ButtonHouse" "wait 8" quit >"$work/map.txt"
printf '%s\n' "wait 4" "tap-object Canvas/ButtonHouse" "wait 5" \
    "tap-object Canvas/House/Rooms/Room8/on" "wait 8" quit >"$work/room.txt"

peak() {  # peak COMMAND...: the peak resident set in MB
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >"$work/peak.log" 2>&1
    if grep -q 'gesture skipped' "$work/peak.log"; then
        echo "warning: a scripted tap missed its object; the figure is not the scene's" >&2
    fi
    awk '{printf "%.0f", $1 / 1024}' "$work/peak"
}
first_ms() {  # first_ms COMMAND...: median of five starts to the first presented frame, in ms
    for _ in 1 2 3 4 5; do
        "$@" 2>&1 | sed -n 's/.*First frame presented after \([0-9]*\) ms.*/\1/p' | head -1
    done | sort -n | sed -n 3p
}

reference_ms=$(first_ms "$work/reference" --frames 1)
reference_mb=$(peak "$work/reference" --frames 600)
echo "reference: first frame ${reference_ms} ms, peak ${reference_mb} MB"
for dir in "$build" $other; do
    game=$dir/launcher/little-helpers
    folder=$work/run
    rm -rf "$folder" && cp -r "$data" "$folder"
    ms=$(first_ms "$game" --data-dir "$folder" --seconds 0.1)
    rm -rf "$folder" && cp -r "$data" "$folder"
    map=$(peak "$game" --data-dir "$folder" --script "$work/map.txt")
    rm -rf "$folder" && cp -r "$data" "$folder"
    room=$(peak "$game" --data-dir "$folder" --script "$work/room.txt")
    awk -v d="$dir" -v ms="$ms" -v r="$reference_ms" -v map="$map" -v room="$room" \
        -v floor="$reference_mb" 'BEGIN {
            printf "%s: first frame %d ms (%.2fx reference), map peak %d MB (floor + %d), room 8 peak %d MB (floor + %d)\n",
                d, ms, ms / r, map, map - floor, room, room - floor }'
done
