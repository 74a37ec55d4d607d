#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for SECONDS, starting from
# its seed inputs: the save-file reader, the cross-promotion list answer and the decoder of
# downloaded pictures (whose seeds a small program writes into the build folder).
# Usage: tools/fuzz/run.sh SECONDS   (CI runs it with 15)
set -euo pipefail

seconds="${1:?usage: tools/fuzz/run.sh SECONDS}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${root}/build-fuzz"

CXX=clang++ cmake -S "${root}" -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLH_FUZZ=ON -DLH_BUILD_TESTS=OFF -DLH_BUILD_BENCHMARKS=OFF >/dev/null

picture_seeds="${build}/seeds/picture_fuzz"

# name, target folder in the build, seed folder, longest input
targets=(
    "nrbf_fuzz platform/services ${root}/platform/services/fuzz/seeds 4096"
    "ads_answer_fuzz crossad ${root}/crossad/fuzz/seeds 65536"
    "picture_fuzz platform/services ${picture_seeds} 65536"
)
cmake --build "${build}" --target picture_seeds
"${build}/platform/services/picture_seeds" "${picture_seeds}"

status=0
for entry in "${targets[@]}"; do
    read -r name folder seeds max_len <<<"${entry}"
    cmake --build "${build}" --target "${name}"
    corpus="${build}/corpus/${name}"
    log="${build}/${name}.log"
    mkdir -p "${corpus}"
    run_status=0
    "${build}/${folder}/${name}" "${corpus}" "${seeds}" -max_total_time="${seconds}" \
        -max_len="${max_len}" -print_final_stats=1 >"${log}" 2>&1 || run_status=$?
    grep -E "^(==|SUMMARY|artifact_prefix|Test unit written)" "${log}" || true
    executions="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "${log}" | grep -oE '[0-9]+$' || echo 0)"
    echo "${name}: ${executions} executions in ${seconds} s, $((executions / seconds)) exec/s (log: ${log})"
    if [ "${run_status}" -ne 0 ]; then
        status="${run_status}"
    fi
done
exit "${status}"
