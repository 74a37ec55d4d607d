#!/usr/bin/env bash
# Process start to first presented frame in a window, beside the minimal program (an SDL window of
# the game's size that clears and presents once), under one virtual display.
#   tools/bench/first_frame.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]
# Each run is timed from just before the program is started to the moment its "First frame
# presented" line arrives, so the time the dynamic loader and static set-up take before main counts
# for both programs alike (the programs' own figures start at main; they are printed beside). The
# programs take turns within each round, in a rotating order, so that a busy spell on the shared
# machine falls on all of them; the first round only warms the caches and is not counted. Prints
# per program the median, the quartiles, the median of the per-round ratios to the reference (the
# steadier figure) and the median of the program's own figure. Needs Xvfb (Debian xvfb).
set -euo pipefail

build=${1:?usage: tools/bench/first_frame.sh BUILD_DIR [OTHER_BUILD_DIR] [ROUNDS]}
other=${2:-}
rounds=${3:-21}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

source "$here/window_bench.sh"
build_reference
start_display

programs=(reference "$build" $other)
for dir in "$build" $other; do
    prepare_data "$dir" "$work/data-${dir//\//_}"
done

microseconds() {  # EPOCHREALTIME without its decimal mark
    local now=${EPOCHREALTIME//[.,]/}
    echo "${now#0}"
}

# time_first_frame COMMAND...: "MICROSECONDS_FROM_START OWN_MS" once the first frame is presented.
time_first_frame() {
    local start end line own
    start=$(microseconds)
    while IFS= read -r line; do
        if [[ $line == *"First frame presented after "* ]]; then
            end=$(microseconds)
            own=${line##*after }
            echo "$((end - start)) ${own%% ms*}"
        fi
    done < <("$@" 2>&1)
}

run() {  # run PROGRAM: one timed start of the reference or of a build
    local program=$1
    if [ "$program" = reference ]; then
        time_first_frame "$work/reference" --clear-only --frames 1
        return
    fi
    local folder=$work/run
    rm -rf "$folder" && cp -r "$work/data-${program//\//_}" "$folder"
    time_first_frame "$program/launcher/little-helpers" --data-dir "$folder" --seconds 0.1
}

for ((round = 0; round < rounds; ++round)); do
    count=${#programs[@]}
    for ((i = 0; i < count; ++i)); do
        index=$(((i + round) % count))
        figure=$(run "${programs[index]}")
        if [ -z "$figure" ]; then
            echo "warning: ${programs[index]} presented no frame in round $round" >&2
            continue
        fi
        if ((round > 0)); then
            echo "$round $figure" >>"$work/times-$index"
        fi
    done
done

# The median of a column of numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
quartiles() { sort -g | awk '{ v[NR] = $1 } END { printf "%g-%g", v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'; }

reference_ms=$(awk '{ print $2 / 1000 }' "$work/times-0" | median)
for ((index = 0; index < ${#programs[@]}; ++index)); do
    ms=$(awk '{ print $2 / 1000 }' "$work/times-$index" | median)
    spread=$(awk '{ print $2 / 1000 }' "$work/times-$index" | quartiles)
    own=$(awk '{ print $3 }' "$work/times-$index" | median)
    # Each round's time over the reference's time in the same round.
    paired=$(awk 'NR == FNR { reference[$1] = $2; next } $1 in reference { print $2 / reference[$1] }' \
        "$work/times-0" "$work/times-$index" | median)
    awk -v name="${programs[index]}" -v ms="$ms" -v spread="$spread" -v own="$own" \
        -v paired="$paired" -v reference="$reference_ms" -v runs="$(wc -l <"$work/times-$index")" \
        'BEGIN { printf "%s: first frame %.0f ms from start (quartiles %s ms, %.0f ms from main), %.2fx reference (per-round median %.2fx), %d runs\n",
            name, ms, spread, own, ms / reference, paired, runs }'
done
