#!/usr/bin/env bash
# The desktop roads through the Release program (build/release, as
# scripts/run.sh builds it) on a display of its own with a window manager,
# driven by X input and read back over AT-SPI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_TESTS=OFF -DTARVELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target Tarvell -j "$(nproc)"
exec "$root/tests/desktop/run.sh" "$build/ui/Tarvell" "$build/desktop"
