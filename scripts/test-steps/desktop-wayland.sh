#!/usr/bin/env bash
# The desktop roads on Wayland through the Release program (build/release,
# built by release.sh): the program running natively under sway (headless),
# driven by a virtual keyboard and pointer and read back over AT-SPI. As root
# (CI) sway and the program run as a user of the suite's own.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/test-steps/release.sh"
cd "$root"
exec ctest --preset release -L wayland
