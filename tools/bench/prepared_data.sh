# Sourced by the window benchmarks: prepare_data BUILD_DIR DATA_DIR fills DATA_DIR with a save in
# which the house bot has unlocked every room, then makes one more start so that the rating offer
# a later start may show over the hub has passed and cannot swallow the measured runs' taps.
prepare_data() {
    local build=$1 data=$2
    mkdir -p "$data"
    "$build/launcher/little-helpers" --headless --data-dir "$data" --autoplay house >/dev/null 2>&1
    printf '%s\n' "wait 6" quit >"$data/../warm.txt"
    "$build/launcher/little-helpers" --headless --data-dir "$data" --script "$data/../warm.txt" \
        >/dev/null 2>&1
}
