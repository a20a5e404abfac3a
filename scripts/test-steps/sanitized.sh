#!/usr/bin/env bash
# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any sanitizer report fails this step: the runtimes abort on the first one,
# and each report is also written to a file, so that one from a process whose
# exit status got lost still counts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build="$root/build/asan"
reports="$build/sanitizer-reports"
# -O1 keeps the instrumented build and its tests quick on a small machine
# while the stack traces stay readable. No -Werror here: GCC warns falsely
# under the sanitizers (-Wmaybe-uninitialized inside <regex> and <functional>)
# and advises against combining them; the ordinary build enforces warnings.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTARVELL_WERROR=OFF -DTARVELL_SANITIZE=ON -DTARVELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"

status=0
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?

if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    cat "$reports"/* >&2
    exit 1
fi
exit "$status"
