#!/usr/bin/env bash
# The ordinary build with warnings as errors, and every test (test preset,
# build/test).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
source "$root/scripts/preset.sh"
configure_preset test
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"
