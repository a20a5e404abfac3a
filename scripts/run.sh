#!/usr/bin/env bash
# Builds the program (release preset, build/release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cd "$root"
source "$root/scripts/preset.sh"
configure_preset release
cmake --build --preset release -j "$(nproc)"
exec "$root/build/release/ui/Tarvell"
