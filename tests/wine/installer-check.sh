#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: a silent
# install for the current user; the installed program starts and shows its
# window; the silent uninstall leaves no file, Start-menu entry or registry
# key of the program behind. Needs DISPLAY with a window manager
# (tests/wine/run-desktop.sh).
#
#   tests/wine/installer-check.sh SETUP_EXE
set -euo pipefail
setup=$(realpath "${1:?usage: installer-check.sh SETUP_EXE}")
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvell-installer.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvell'

# shellcheck disable=SC2317 # called by the trap
finish() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED installer check: $*"
    exit 1
}

windows_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

# What the prefix holds and what its user's registry says, where a program
# could leave something: the files of the user's folders and the keys of
# HKCU\Software, names only.
traces() {
    (cd "$WINEPREFIX/drive_c" && find users -not -path '*/Temp/*' -not -path '*/Temp' | LC_ALL=C sort)
    "$wine" reg query 'HKCU\Software' /s 2>/dev/null | tr -d '\r' | grep '^HKEY' | LC_ALL=C sort
}

mkdir -p "$WINEPREFIX"
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
traces >"$work/before"

"$wine" "$(windows_path "$setup")" /S
"$wineserver" -w
program=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Tarvell/Tarvell.exe' | head -n 1)
[[ -n $program ]] || fail "no Tarvell.exe under the user's AppData\\Local\\Programs\\Tarvell"
folder=$(dirname "$program")
[[ -f $folder/platforms/qwindows.dll && -f $folder/Uninstall.exe ]] || fail "the installed folder lacks files: $(ls "$folder")"
find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Tarvell.lnk' | grep -q . || fail "no Start-menu entry"
"$wine" reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstaller registered under $key"
echo "installed: $(cd "$folder" && find . -type f | wc -l) files in ${folder#"$WINEPREFIX"/}, the Start-menu entry and $key"

"$wine" "$(windows_path "$program")" &
started=$!
shown=""
for _ in $(seq 1 600); do
    shown=$(xdotool search --onlyvisible --name '^Tarvell$' 2>/dev/null | head -n 1 || true)
    [[ -n $shown ]] && break
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
[[ -n $shown ]] || fail "the installed program showed no window"
echo "the installed program shows its window ($(xwininfo -id "$shown" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " x " h }'))"
xdotool windowactivate --sync "$shown" key Escape 2>/dev/null || xdotool key Escape
for _ in $(seq 1 100); do
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
kill "$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
"$wineserver" -w

"$wine" "$(windows_path "$folder/Uninstall.exe")" /S
# The uninstaller runs on from a copy of itself in the temporary folder.
"$wineserver" -w
traces >"$work/after"
if ! diff -u "$work/before" "$work/after" >"$work/diff"; then
    echo "left behind after the silent uninstall, or changed:"
    grep '^[-+][^-+]' "$work/diff" || true
    # The changed lines only: the diff's own header names the work folder.
    if grep '^[-+][^-+]' "$work/diff" | grep -qi 'tarvell'; then
        fail "the uninstall left the program's traces"
    fi
fi
echo "passed installer check: silent install, start, silent uninstall, nothing of the program left"
