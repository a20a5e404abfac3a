#!/usr/bin/env bash
# Builds Tarvell for Windows on Debian 12, in build/windows:
#
#   scripts/windows.sh          # the program and its tests
#   scripts/windows.sh --test   # and runs the tests under Wine
#
# Qt and GoogleTest for Windows are built first, once, into ~/.cache/tarvell
# (scripts/lib/windows-libraries.sh); a fresh machine spends most of an hour
# of processor time on Qt. TARVELL_JOBS sets the parallel jobs (all cores by
# default).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh" --windows
source "$root/scripts/lib/windows-libraries.sh"
source "$root/scripts/preset.sh"
jobs=${TARVELL_JOBS:-$(nproc)}

windows_qt "$root" "$jobs"
windows_gtest "$root" "$jobs"
export TARVELL_WINDOWS_PREFIX_PATH="$windows_qt_prefix;$windows_gtest_prefix"
configure_preset windows
cmake --build --preset windows -j "$jobs"

if [[ ${1:-} == --test ]]; then
    # The Wine server runs before ctest: started by the first test instead, it
    # would hold ctest's output open.
    "$root/build/windows/wine/wine-run.sh" --start-server
    status=0
    ctest --preset windows -j "$jobs" || status=$?
    "$root/build/windows/wine/wine-run.sh" --stop-server
    exit "$status"
fi
