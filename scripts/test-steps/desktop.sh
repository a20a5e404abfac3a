#!/usr/bin/env bash
# The desktop roads through the Release program (build/release, built by
# release.sh, as scripts/run.sh builds it) on a display of its own with a
# window manager, driven by X input and read back over AT-SPI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/test-steps/release.sh"
cd "$root"
exec ctest --preset release -L desktop
