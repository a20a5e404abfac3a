#!/usr/bin/env bash
# The screen-reader roads through the Release program (build/release, built
# by release.sh): the real Orca reads the window aloud on a desktop of its
# own, and what it says is checked.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/test-steps/release.sh"
cd "$root"
exec ctest --preset release -L screenreader
