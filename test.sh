#!/usr/bin/env bash
# Sets up, builds (with AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test,
# then runs each fuzz target briefly (LH_FUZZ_SECONDS each, 15 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build-test -DCMAKE_BUILD_TYPE=Debug -DLH_SANITIZE=ON -DLH_BUILD_BENCHMARKS=OFF
jobs=$(nproc)
ctest --test-dir build-test --output-on-failure --parallel "$jobs" --timeout 600
# The browser test runs when a web build is there (./web.sh or tools/web/build.sh makes one).
if [ -e build-web/little-helpers.wasm ]; then
    tools/web/test.sh build-test
fi
fuzz_seconds=${LH_FUZZ_SECONDS:-15}
if [ "$fuzz_seconds" -gt 0 ] && [ -x tools/fuzz/run.sh ]; then
    tools/fuzz/run.sh "$fuzz_seconds"
fi
