#!/usr/bin/env bash
# The program alone, optimised (release preset, build/release), as
# scripts/run.sh builds it; the desktop roads drive it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=scripts/preset.sh
source "$root/scripts/preset.sh"
configure_preset release
cmake --build --preset release -j "$(nproc)"
