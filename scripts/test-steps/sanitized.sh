#!/usr/bin/env bash
# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Any sanitizer report fails this step: the runtimes abort on the first one,
# and each report is also written to a file, so that one from a process whose
# exit status got lost still counts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

cd "$root"
build="$root/build/asan"
reports="$build/sanitizer-reports"
# The asan preset (CMakePresets.json) says why it builds as it does.
source "$root/scripts/preset.sh"
configure_preset asan
cmake --build --preset asan -j "$(nproc)"

rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"

status=0
ctest --preset asan -j "$(nproc)" || status=$?

if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:" >&2
    cat "$reports"/* >&2
    exit 1
fi
exit "$status"
