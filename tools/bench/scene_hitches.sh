#!/usr/bin/env bash
# The longest frame at each scene change of a tour of the four games in a window: each game is
# entered from the hub and walked through a few of its scenes, and every frame of the window's
# loop longer than 34 ms is noted by a preloaded probe (reference/frame_probe.c), so an older
# build is measured the same way. Prints, per tap that changes the scene, the longest frame in the
# seconds until the next tap (the load, its transition and the new scene's first frames).
#   tools/bench/scene_hitches.sh BUILD_DIR [OTHER_BUILD_DIR]
# Needs Xvfb (Debian xvfb); DISPLAY_NUMBER picks the display.
set -euo pipefail

build=${1:?usage: tools/bench/scene_hitches.sh BUILD_DIR [OTHER_BUILD_DIR]}
other=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/window_bench.sh"
build_probe
start_display

data=$work/data
prepare_data "$build" "$data"

# One game's tour: "LABEL=TAP" steps apart by ";", each followed by a few seconds of play; the first step's
# label is the scene the game opens on.
declare -A tours
games=(house garden baby aquarium)
tours[house]="house splash and map=Canvas/ButtonHouse;room 8=Canvas/House/Rooms/Room8/on"
tours[garden]="garden splash and map=Canvas/ButtonGarden;garden level 1=Level1"
tours[baby]="baby splash and selection=Canvas/ButtonBaby;baby minigame=Slot1"
tours[aquarium]="aquarium splash and menu=Canvas/ButtonAquarium;aquarium tank=Canvas/ButtonDecoration"
gap=8  # seconds after each tap

microseconds() {
    local now=${EPOCHREALTIME//[.,]/}
    echo "${now#0}"
}

# tour BUILD GAME: the longest frame after each of the game's taps, one "LABEL: MS" line each.
tour() {
    local program=$1 game=$2
    local -a labels=() targets=()
    local step
    while IFS= read -r step; do
        labels+=("${step%%=*}")
        targets+=("${step#*=}")
    done < <(tr ';' '\n' <<<"${tours[$game]}")
    local script=$work/$game.txt
    {
        echo "wait 4"
        for target in "${targets[@]}"; do
            printf 'tap-object %s\nwait %d\n' "$target" "$gap"
        done
        echo quit
    } >"$script"
    rm -rf "$work/run" "$work/frames" && cp -r "$data" "$work/run"
    local start
    start=$(microseconds)
    PROBE_FRAMES=$work/frames LD_PRELOAD=$work/frame_probe.so \
        "$program/launcher/little-helpers" --seed 3 --data-dir "$work/run" --script "$script" \
        >"$work/run.log" 2>&1
    if grep -q 'gesture skipped' "$work/run.log"; then
        echo "warning: a scripted tap missed its object; the figures are not the scenes'" >&2
    fi
    touch "$work/frames"
    # The taps land about 4 s + k * gap after the start (game seconds run behind the wall clock
    # only by the long frames themselves); each window runs to the next tap.
    for ((k = 0; k < ${#labels[@]}; ++k)); do
        awk -v start="$((start / 1000))" -v from="$((4000 + k * gap * 1000 - 500))" \
            -v to="$((4000 + (k + 1) * gap * 1000 - 500))" -v label="${labels[k]}" '
            { at = $1 - start - $2 / 2 } at >= from && at < to && $2 > longest { longest = $2 }
            END { if (longest > 0) printf "%s: %.0f ms\n", label, longest
                  else printf "%s: under 34 ms\n", label }' "$work/frames"
    done
}

for program in "$build" $other; do
    echo "$program"
    for game in "${games[@]}"; do
        tour "$program" "$game" | sed 's/^/  /'
    done
done
