#!/usr/bin/env bash
# The desktop roads on Wayland: the real program running natively on Wayland
# under sway (headless), driven by a virtual keyboard (wtype) and a virtual
# pointer, read back over AT-SPI. The same roads as run.sh runs on X11.
#
#   tests/desktop/run-wayland.sh PROGRAM [SCREENSHOT_DIR] [ROAD...]
#
# Starts and ends its own sway, D-Bus session and keyboard, as a user of the
# suite's own when run as root (scripts/lib/wayland-session.sh); leaves no
# process behind, also on failure. A failed road leaves a screenshot of the
# whole screen in SCREENSHOT_DIR (default: the program's folder).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath "${1:?usage: run-wayland.sh PROGRAM [SCREENSHOT_DIR] [ROAD...]}")
screenshots=$(realpath -m "${2:-$(dirname "$program")}")
shift $(($# < 2 ? $# : 2))

# shellcheck source=scripts/lib/wayland-session.sh
source "$root/scripts/lib/wayland-session.sh"
# shellcheck disable=SC2317 # called by the trap
stop() {
    desktop_session_stop || { echo "the Wayland desktop roads left processes behind" >&2; exit 1; }
}
trap stop EXIT
trap 'exit 130' INT TERM

wayland_session_start
# The desktop's user may not reach the build or the checkout (CI's clone can
# sit in root's home): the program and the roads run from the session's folder.
session=$desktop_session_dir
mkdir "$session/roads" "$session/screenshots"
cp "$program" "$session/roads/Tarvell"
cp "$here"/*.py "$session/roads/"
[[ $(id -u) -ne 0 ]] || chown -R "$wayland_session_user:" "$session/roads" "$session/screenshots"

wayland_session_track /usr/bin/python3 "$session/roads/desktop_roads.py" "$session/roads/Tarvell" "$session/screenshots" "$@"
status=0
wait "$desktop_session_pid" || status=$?
mkdir -p "$screenshots"
rm -f "$screenshots"/desktop-*.png
cp -r "$session/screenshots/." "$screenshots/"
if compgen -G "$screenshots/desktop-*.png" >/dev/null; then
    echo "the screenshots of the failed roads are in $screenshots"
fi
exit "$status"
