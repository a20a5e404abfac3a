#!/usr/bin/env bash
# The desktop roads through the Release program (build/release, as
# scripts/run.sh builds it) on a display of its own with a window manager,
# driven by X input and read back over AT-SPI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# shellcheck source=scripts/preset.sh
source "$root/scripts/preset.sh"
build="$root/build/release"
configure_preset release
cmake --build --preset release -j "$(nproc)"
exec "$root/tests/desktop/run.sh" "$build/ui/Tarvell" "$build/desktop"
