#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz preset: clang, AddressSanitizer, UBSan,
# build/fuzz) and runs each for the given number of seconds (default 600),
# starting from its seed corpus in fuzz/corpus/<target>/, as many at once as
# there are cores. The seeds are copied to build/fuzz/work first, so the
# repository's corpus stays as it is. A crash or a broken invariant fails the
# script; the input that caused it is kept in build/fuzz/artifacts/<target>/.
#
#   scripts/fuzz.sh            # 600 s per target
#   scripts/fuzz.sh 60 fuzz_table_operations
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(fuzz_parse_integer fuzz_clock_time fuzz_day_night_split fuzz_table_operations fuzz_clipboard_reader)
fi

cd "$root"
build="$root/build/fuzz"
source "$root/scripts/preset.sh"
configure_preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target's whole run; its log is printed when it is over.
fuzz_one() {
    local target=$1
    local work="$build/work/$target" artifacts="$build/artifacts/$target" log="$build/work/$target.log"
    rm -rf "$work"
    mkdir -p "$work" "$artifacts"
    cp "$root/fuzz/corpus/$target"/* "$work"/
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$work" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "$target FAILED; the input is in $artifacts/" >&2
        return 1
    fi
    echo "== $target: ${seconds} s"
    grep -E '^stat::number_of_executed_units|^Done ' "$log" | sed "s/^/   /"
}

status=0
running=0
for target in "${targets[@]}"; do
    if ((running >= $(nproc))); then
        wait -n || status=1
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done
exit "$status"
