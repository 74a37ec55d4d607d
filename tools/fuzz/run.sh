#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs the save-file reader's target
# for SECONDS, starting from the seed streams in platform/services/fuzz/seeds.
# Usage: tools/fuzz/run.sh SECONDS   (CI runs it with 30)
set -euo pipefail

seconds="${1:?usage: tools/fuzz/run.sh SECONDS}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${root}/build-fuzz"
corpus="${build}/corpus/nrbf"
log="${build}/nrbf_fuzz.log"

CXX=clang++ cmake -S "${root}" -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLH_FUZZ=ON -DLH_BUILD_TESTS=OFF -DLH_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "${build}" --target nrbf_fuzz

mkdir -p "${corpus}"
status=0
"${build}/platform/services/nrbf_fuzz" "${corpus}" "${root}/platform/services/fuzz/seeds" \
    -max_total_time="${seconds}" -max_len=4096 -print_final_stats=1 >"${log}" 2>&1 || status=$?

grep -E "^(==|SUMMARY|artifact_prefix|Test unit written)" "${log}" || true
executions="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "${log}" | grep -oE '[0-9]+$' || echo 0)"
echo "nrbf_fuzz: ${executions} executions in ${seconds} s, $((executions / seconds)) exec/s (log: ${log})"
exit "${status}"
