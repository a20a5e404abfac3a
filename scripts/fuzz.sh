#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs each
# for the given number of seconds (default 600), starting from its seed corpus
# in fuzz/corpus/<target>/. The seeds are copied to build/fuzz/work first, so
# the repository's corpus stays as it is. A crash or a broken invariant stops
# the run and fails the script; the input that caused it is kept in
# build/fuzz/artifacts/<target>/.
#
#   scripts/fuzz.sh            # 600 s per target
#   scripts/fuzz.sh 60 fuzz_table_operations
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_parse_integer fuzz_clock_time fuzz_day_night_split fuzz_table_operations)
fi

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVELL_WERROR=ON -DTARVELL_FUZZ=ON \
    -DTARVELL_BUILD_UI=OFF -DTARVELL_BUILD_BENCH=OFF -DTARVELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for target in "${targets[@]}"; do
    work="$build/work/$target"
    artifacts="$build/artifacts/$target"
    log="$build/work/$target.log"
    rm -rf "$work"
    mkdir -p "$work" "$artifacts"
    cp "$root/fuzz/corpus/$target"/* "$work"/
    echo "== $target: ${seconds} s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$work" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "$target FAILED; the input is in $artifacts/" >&2
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^Done ' "$log" | sed "s/^/   /"
done
