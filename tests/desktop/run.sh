#!/usr/bin/env bash
# The desktop roads: the real program on a display of its own (Xvfb) under a
# real window manager (openbox), driven by X input and read back over AT-SPI.
#
#   tests/desktop/run.sh [--roads SCRIPT] PROGRAM [SCREENSHOT_DIR] [ROAD...]
#
# SCRIPT is the roads' program in this folder (default desktop_roads.py;
# calc.sh runs calc_roads.py through here).
# Starts and ends its own display, window manager and D-Bus session; leaves
# no process behind, also on failure. A failed road leaves a screenshot of the
# whole screen in SCREENSHOT_DIR (default: the program's folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
roads=desktop_roads.py
if [[ ${1:-} == --roads ]]; then
    roads=${2:?usage: run.sh --roads SCRIPT PROGRAM ...}
    shift 2
fi
program=$(realpath "${1:?usage: run.sh PROGRAM [SCREENSHOT_DIR] [ROAD...]}")
screenshots=${2:-$(dirname "$program")}
shift $(($# < 2 ? $# : 2))

# shellcheck source=scripts/lib/desktop-session.sh
source "$root/scripts/lib/desktop-session.sh"
# shellcheck disable=SC2317 # called by the trap
stop() {
    desktop_session_stop || { echo "the desktop roads left processes behind" >&2; exit 1; }
}
trap stop EXIT
trap 'exit 130' INT TERM

desktop_session_start --window-manager --accessibility
desktop_session_track /usr/bin/python3 "$here/$roads" "$program" "$screenshots" "$@"
status=0
wait "$desktop_session_pid" || status=$?
exit "$status"
