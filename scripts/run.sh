#!/usr/bin/env bash
# Builds the program (release preset, build/release) and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Only what building and starting it takes, none of the test suites' clients.
"$root/scripts/ensure-packages.sh" --program
cd "$root"
source "$root/scripts/preset.sh"
configure_preset release
cmake --build --preset release -j "$(nproc)"
exec "$root/build/release/ui/Tarvell"
