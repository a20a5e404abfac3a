#!/usr/bin/env bash
# The Windows program under Wine on a display of its own: its window at 1x
# and 1.5x against the Linux Release program's, the roads by keys, the start
# without its platform plugin, and the installer (tests/wine/run-desktop.sh).
# Needs the windows and release steps before it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dist=$root/build/windows/dist
"$root/tests/wine/run-desktop.sh" "$dist/Tarvell" "$(ls "$dist"/Tarvell-*-setup.exe)" \
    "$root/build/release/ui/Tarvell" "$root/build/windows/wine-screenshots"
