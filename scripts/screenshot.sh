#!/usr/bin/env bash
# Makes the README's screenshot, docs/screenshot.png (or the file given): the
# Release program (build/release) on a display of its own under openbox, four
# intervals typed in by keys, just the window with its frame captured.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
output=$(realpath "${1:-$root/docs/screenshot.png}")
"$root/scripts/ensure-packages.sh"

build="$root/build/release"
# shellcheck source=scripts/preset.sh
source "$root/scripts/preset.sh"
configure_preset release
cmake --build --preset release -j "$(nproc)"

# shellcheck source=tests/e2e/desktop-session.sh
source "$root/tests/e2e/desktop-session.sh"
trap desktop_session_stop EXIT
desktop_session_start --window-manager --accessibility
desktop_session_track /usr/bin/python3 "$root/tests/e2e/readme_screenshot.py" "$build/ui/Tarvell" "$output"
wait "$desktop_session_pid"
