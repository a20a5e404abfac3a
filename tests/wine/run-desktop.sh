#!/usr/bin/env bash
# The Windows program under Wine on a display of its own (Xvfb) under a real
# window manager (openbox), with an accessibility bus where the Linux program
# tells where its controls stand: the window against the Linux program's, the
# roads by keys (tests/wine/wine_roads.py), and the installer
# (tests/wine/installer-check.sh).
#
#   tests/wine/run-desktop.sh WINDOWS_FOLDER SETUP_EXE LINUX_PROGRAM SCREENSHOT_DIR [ROAD...]
#
# Starts and ends its own display, window manager, Wine prefix and server.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$(realpath "${1:?usage: run-desktop.sh WINDOWS_FOLDER SETUP_EXE LINUX_PROGRAM SCREENSHOT_DIR [ROAD...]}")
setup=$(realpath "$2")
linux=$(realpath "$3")
screenshots=$4
shift 4
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvell-wine.XXXXXX")

# shellcheck source=tests/e2e/desktop-session.sh
source "$here/../e2e/desktop-session.sh"
# shellcheck disable=SC2317 # called by the trap
stop() {
    WINEPREFIX=$work/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    desktop_session_stop || { echo "the Wine roads left processes behind" >&2; exit 1; }
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

desktop_session_start --window-manager --accessibility
mkdir -p "$work/prefix"
WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' /usr/lib/wine/wine64 wineboot --init \
    >/dev/null 2>&1
desktop_session_track /usr/bin/python3 "$here/wine_roads.py" "$folder" "$linux" "$work/prefix" "$screenshots" "$@"
status=0
wait "$desktop_session_pid" || status=$?
if (($# == 0)); then
    "$here/installer-check.sh" "$setup" || status=1
fi
exit "$status"
