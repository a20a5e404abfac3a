#!/usr/bin/env bash
# Builds Tarvell for Windows on Debian 12, in build/windows:
#
#   scripts/windows.sh                    # the program and its tests
#   scripts/windows.sh --test             # and runs the tests under Wine
#   scripts/windows.sh --package          # and makes build/windows/dist: the program
#                                         # folder, the portable zip and the installer
#
# Qt and GoogleTest for Windows are built first, once, into ~/.cache/tarvell
# (scripts/lib/windows-libraries.sh); a fresh machine spends about 2,800 s
# of processor time on Qt. TARVELL_JOBS sets the parallel jobs (all cores by
# default). The zip and the installer are the same to the byte for the same
# commit: SOURCE_DATE_EPOCH is the last commit's time unless it is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
test=0 package=0
for argument in "$@"; do
    case $argument in
        --test) test=1 ;;
        --package) package=1 ;;
        *) echo "usage: scripts/windows.sh [--test] [--package]" >&2; exit 2 ;;
    esac
done
"$root/scripts/ensure-packages.sh" --windows git
source "$root/scripts/lib/windows-libraries.sh"
source "$root/scripts/preset.sh"
jobs=${TARVELL_JOBS:-$(nproc)}
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

windows_qt "$root" "$jobs"
windows_gtest "$root" "$jobs"
export TARVELL_WINDOWS_PREFIX_PATH="$windows_qt_prefix;$windows_gtest_prefix"
configure_preset windows
echo "$windows_qt_prefix" >"$root/build/windows/qt-prefix"
renew_resources_for_epoch "$root/build/windows"
cmake --build --preset windows -j "$jobs"

status=0
if ((test)); then
    wine_run=$root/build/windows/wine/wine-run.sh
    "$wine_run" --start-server
    ctest --preset windows -j "$jobs" || status=$?
    "$wine_run" --stop-server
fi
if ((package && status == 0)); then
    "$root/packaging/windows/make-artefacts.sh" "$root/build/windows" "$windows_qt_prefix" "$root/build/windows/dist"
fi
exit "$status"
