#!/usr/bin/env bash
# The program and the real LibreOffice Calc, both ways through the clipboard,
# through the Release program (build/release, built by release.sh) on a
# display of its own with a window manager.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/test-steps/release.sh"
cd "$root"
exec ctest --preset release -L calc
