#!/usr/bin/env bash
# The program and the real LibreOffice Calc on a display of their own, both
# ways through the clipboard (calc_roads.py).
#
#   tests/desktop/calc.sh PROGRAM [SCREENSHOT_DIR] [LOCALE...]
#
# Starts and ends its own display, window manager and D-Bus session, and with
# them every soffice it started; a failed road leaves a screenshot in
# SCREENSHOT_DIR (default: the program's folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath "${1:?usage: calc.sh PROGRAM [SCREENSHOT_DIR] [LOCALE...]}")
screenshots=${2:-$(dirname "$program")}
shift $(($# < 2 ? $# : 2))

# shellcheck source=scripts/lib/desktop-session.sh
source "$root/scripts/lib/desktop-session.sh"
# shellcheck disable=SC2317 # called by the trap
stop() {
    desktop_session_stop || { echo "the Calc roads left processes behind" >&2; exit 1; }
}
trap stop EXIT
trap 'exit 130' INT TERM

desktop_session_start --window-manager --accessibility
desktop_session_track /usr/bin/python3 "$here/calc_roads.py" "$program" "$screenshots" "$@"
status=0
wait "$desktop_session_pid" || status=$?
exit "$status"
