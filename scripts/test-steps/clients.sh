#!/usr/bin/env bash
# The program with the real Gnumeric, both ways through the clipboard, and
# with a report table copied from a page in the real Firefox ESR, through
# the Release program (build/release, built by release.sh), each on a
# display of its own with a window manager.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/test-steps/release.sh"
cd "$root"
exec ctest --preset release -L 'gnumeric|firefox'
