#!/usr/bin/env bash
# Sets up, builds and starts Little Helpers in a window. Extra arguments go to the game
# (for example: ./play.sh --fullscreen).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DCMAKE_BUILD_TYPE=Release -DLH_BUILD_TESTS=OFF -DLH_BUILD_BENCHMARKS=OFF
exec build/launcher/little-helpers "$@"
