#!/usr/bin/env bash
# Builds the program (release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_TESTS=OFF -DTARVELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target Tarvell -j "$(nproc)"
exec "$root/build/release/ui/Tarvell"
