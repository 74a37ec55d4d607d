#!/usr/bin/env bash
# What a still game costs in a window: for ten scenes (hub, house map, room 8 playing and paused,
# garden home, map and level, baby selection and a minigame, aquarium menu and decorated tank),
# each program's share of one core, its presented frames a second and its resident memory, over
# 25 s once the scene has stood 10 s without input, against the minimal program that only clears
# and presents a window of the same size, under one virtual display.
#   tools/bench/idle_cpu.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]
# OTHER_BUILD_DIR (an older build, say) is measured beside BUILD_DIR in the same run. The programs
# take turns scene by scene, in an order that rotates each round, one at a time (at once, the
# software GL stack's threads would share the cores and blur the figures); with more than one
# round the median is shown. Presents are counted by a preloaded probe (reference/frame_probe.c),
# so an older build needs no help. Needs Xvfb (Debian xvfb); DISPLAY_NUMBER picks the display.
set -euo pipefail

build=${1:?usage: tools/bench/idle_cpu.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]}
other=${2:-}
rounds=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/window_bench.sh"
build_reference
build_probe
start_display

still=${STILL_SECONDS:-10}  # seconds without input before measuring
measure=${MEASURE_SECONDS:-25}

# Every room unlocked, so the map leads to room 8.
data=$work/data
prepare_data "$build" "$data"

# Each scene: the steps that reach it ("wait S" and taps); the last input is a tap, so once the
# waits have passed the scene has its `still` seconds and is measured.
declare -A steps
order=(hub house-map room8 room8-paused garden-home garden-map garden-level baby-selection
    baby-minigame aquarium-menu aquarium-tank)
steps[hub]="wait 2"
steps[house-map]="wait 4|tap-object Canvas/ButtonHouse|wait 3"
steps[room8]="wait 4|tap-object Canvas/ButtonHouse|wait 5|tap-object Canvas/House/Rooms/Room8/on|wait 4"
steps[room8-paused]="${steps[room8]}|tap-object Canvas/BtnPause|wait 1"
steps[garden-map]="wait 4|tap-object Canvas/ButtonGarden|wait 8"
steps[garden-home]="${steps[garden-map]}|tap-object Canvas/ButtonBack|wait 4"
steps[garden-level]="${steps[garden-map]}|tap-object Level1|wait 6"
steps[baby-selection]="wait 4|tap-object Canvas/ButtonBaby|wait 8"
steps[baby-minigame]="${steps[baby-selection]}|tap-object Slot1|wait 5"
steps[aquarium-menu]="wait 4|tap-object Canvas/ButtonAquarium|wait 8"
steps[aquarium-tank]="${steps[aquarium-menu]}|tap-object Canvas/ButtonDecoration|wait 5"

# script SCENE: writes the scene's script to $work/SCENE.txt and sets $reach to the seconds its
# steps wait.
script() {
    local file=$work/$1.txt
    IFS='|' read -r -a lines <<<"${steps[$1]}"
    reach=0
    for line in "${lines[@]}"; do
        if [[ $line == wait\ * ]]; then
            reach=$((reach + ${line#wait }))
        fi
    done
    printf '%s\n' "${lines[@]}" "wait $((still + measure + 10))" quit >"$file"
}

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
presents() { awk '{print $1 + 0}' "$work/presents" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
# measure_one SETTLE COMMAND...: "CORE_PERCENT PRESENTS_PER_SECOND RSS_MB" over `measure` seconds
# after SETTLE seconds.
measure_one() {
    local settle=$1
    shift
    rm -f "$work/presents"
    PROBE_PRESENTS=$work/presents LD_PRELOAD=$work/frame_probe.so "$@" >"$work/run.log" 2>&1 &
    local pid=$!
    sleep "$settle"
    local first_ticks first_presents
    first_ticks=$(ticks "$pid")
    first_presents=$(presents)
    sleep "$measure"
    local last_ticks last_presents rss
    last_ticks=$(ticks "$pid")
    last_presents=$(presents)
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if grep -q 'gesture skipped' "$work/run.log"; then
        echo "warning: a scripted tap missed its object; the figure is not the scene's" >&2
    fi
    awk -v a="$first_ticks" -v b="$last_ticks" -v hz="$hz" -v s="$measure" \
        -v p="$first_presents" -v q="$last_presents" -v rss="$rss" \
        'BEGIN {printf "%.1f %.1f %.0f", (b - a) / hz / s * 100, (q - p) / s, rss / 1024}'
}

programs=(reference "$build" $other)
for ((round = 0; round < rounds; ++round)); do
    for scene in "${order[@]}"; do
        script "$scene"
        file=$work/$scene.txt
        count=${#programs[@]}
        for ((i = 0; i < count; ++i)); do
            index=$(((i + round) % count))
            program=${programs[index]}
            if [ "$program" = reference ]; then
                figure=$(measure_one 2 "$work/reference" --clear-only \
                    --frames $(((measure + 5) * 60)))
            else
                rm -rf "$work/run" && cp -r "$data" "$work/run"
                figure=$(measure_one $((reach + still)) "$program/launcher/little-helpers" \
                    --seed 3 --data-dir "$work/run" --script "$file")
            fi
            echo "$scene $figure" >>"$work/figures-$index"
        done
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() {  # column INDEX SCENE FIELD: the median of one figure over the rounds
    awk -v s="$2" -v f="$3" '$1 == s { print $f }' "$work/figures-$1" | median
}
printf '%-16s' scene
for program in "${programs[@]}"; do
    printf ' | %-24s' "$program: %core x pres/s MB"
done
echo
for scene in "${order[@]}"; do
    printf '%-16s' "$scene"
    reference_core=$(column 0 "$scene" 2)
    for ((index = 0; index < ${#programs[@]}; ++index)); do
        core=$(column "$index" "$scene" 2)
        printf ' | %5.1f %5.2fx %5.1f %4.0f' "$core" \
            "$(awk -v a="$core" -v r="$reference_core" 'BEGIN {print a / r}')" \
            "$(column "$index" "$scene" 3)" "$(column "$index" "$scene" 4)"
    done
    echo
done
