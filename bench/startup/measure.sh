#!/usr/bin/env bash
# Start-up time and peak memory of the Release program against a bare Qt
# window of the same size showing one line of text, side by side on a display
# of its own (Xvfb, no window manager, so nothing but the two programs paces
# the mapping of the window).
#
#   bench/startup/measure.sh [LAUNCHES]     # default 25 launches each
#   bench/startup/measure.sh --instructions # instructions to the first paint,
#                                           # counted by callgrind (valgrind)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
"$root/scripts/ensure-packages.sh"

build="$root/build/bench"
# shellcheck source=scripts/preset.sh
source "$root/scripts/preset.sh"
configure_preset bench
cmake --build "$build" --target Tarvell tarvell_bare_window -j "$(nproc)"

# shellcheck source=tests/e2e/desktop-session.sh
source "$root/tests/e2e/desktop-session.sh"
trap desktop_session_stop EXIT
desktop_session_start --no-window-manager
/usr/bin/python3 "$here/measure_startup.py" "$build/ui/Tarvell" "$build/bench/startup/tarvell_bare_window" "$@"
