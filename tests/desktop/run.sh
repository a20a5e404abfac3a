#!/usr/bin/env bash
# The desktop roads: the real program on a display of its own (Xvfb) under a
# real window manager (openbox), driven by X input and read back over AT-SPI.
#
#   tests/desktop/run.sh PROGRAM [SCREENSHOT_DIR] [ROAD...]
#
# Starts and ends its own display, window manager and D-Bus session; leaves
# no process behind, also on failure. A failed road leaves a screenshot of the
# whole screen in SCREENSHOT_DIR (default: the program's folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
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
desktop_session_track /usr/bin/python3 "$here/desktop_roads.py" "$program" "$screenshots" "$@"
status=0
wait "$desktop_session_pid" || status=$?
exit "$status"
