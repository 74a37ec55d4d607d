#!/usr/bin/env bash
# Soak: one process in a window plays through the four games again and again (a room, a garden
# level, a baby-sitter minigame, the aquarium's cleaning, back to the hub after each) for the time
# asked, and prints per cycle the lowest resident memory seen, and the threads and open files at
# its end. A leak shows as a minimum that keeps climbing after the first cycles.
#   tools/bench/soak.sh BUILD_DIR [SECONDS] [DISPLAY_NUMBER]
# Needs Xvfb (Debian xvfb); the display defaults to :46 and is started unless one is running.
# One soak per display: a window opened over the game takes its focus, and the game pauses.
set -euo pipefail

build=${1:?usage: tools/bench/soak.sh BUILD_DIR [SECONDS] [DISPLAY_NUMBER]}
seconds=${2:-3600}
display=:${3:-46}
game=$build/launcher/little-helpers
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

if ! xdpyinfo -display "$display" >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    sleep 2
fi
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# A rate offer may come up over any game's first screen; a tap on its "No thanks" is skipped
# (and logged) when there is none.
no_thanks="tap-object Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonsHolder/ButtonNoThanks"
cycle() {  # cycle K: the steps of the K-th round, starting with its marker picture
    cat <<EOF
screenshot $work/cycle$1.png
wait 4
$no_thanks
tap-object Canvas/ButtonHouse
wait 6
$no_thanks
tap-object Canvas/House/Rooms/Room1/on
wait 20
tap-object Canvas/BtnMenu
wait 2
tap-object Canvas/MoreOptionsMenu/Buttons/BtnHome
wait 6
tap-object Canvas/ButtonBack
wait 2
tap-object Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/ButtonsHolder/ButtonYes
wait 5
tap-object Canvas/ButtonGarden
wait 8
$no_thanks
tap-object "Canvas/MapMenu/AnimationHolder/Body/Scroll View/Viewport/Map/Levels/Level1"
wait 20
tap-object Canvas/ButtonBack
wait 6
tap-object Canvas/ButtonBack
wait 5
$no_thanks
wait 2
tap-object Canvas/Home/AnimationHolder/Body/ButtonHub
wait 5
tap-object Canvas/ButtonBaby
wait 8
$no_thanks
tap-object Canvas/Slot1
wait 20
tap-object Canvas/ButtonHome
wait 6
tap-object Canvas/ButtonHome
wait 5
tap-object Canvas/ButtonAquarium
wait 8
$no_thanks
tap-object Canvas/ButtonCleaning
wait 20
tap-object Canvas/ButtonBack
wait 6
tap-object Canvas/ButtonHome
wait 5
EOF
}

# About three minutes a round; the script holds more rounds than the time allows and the run is
# stopped at the time.
rounds=$((seconds / 150 + 2))
for ((k = 1; k <= rounds; k++)); do cycle "$k"; done >"$work/soak.txt"
echo quit >>"$work/soak.txt"

mkdir -p "$work/data"
"$game" --data-dir "$work/data" --script "$work/soak.txt" >"$work/soak.log" 2>&1 &
pid=$!
start=$SECONDS
declare -A low
report() {  # report K: one line for round K
    printf 'cycle %d: RSS minimum %d MB, threads %s, open files %s\n' "$1" "$((low[$1] / 1024))" \
        "$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")" "$(ls "/proc/$pid/fd" | wc -l)"
}
current=0
while kill -0 "$pid" 2>/dev/null && ((SECONDS - start < seconds)); do
    reached=$(ls "$work" | grep -c '^cycle[0-9]*\.png$' || true)
    if ((reached > current)); then
        ((current > 0)) && report "$current"
        current=$reached
    fi
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    if ((current > 0 && rss > 0)) && [[ -z ${low[$current]:-} || $rss -lt ${low[$current]} ]]; then
        low[$current]=$rss
    fi
    sleep 1
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "ran $((SECONDS - start)) s, $((current - 1)) full cycles (the last one cut by the time)"
if grep -q "Application paused" "$work/soak.log"; then
    echo "warning: the game was paused (its window lost focus); cycles after that are missing" >&2
fi
echo "taps that found no object: $(grep -c 'gesture skipped' "$work/soak.log" || true)" \
    "(the rate offer's 'No thanks' when none was shown, mostly)"
