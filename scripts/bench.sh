#!/usr/bin/env bash
# Builds the benchmarks (bench preset, Release, build/bench) and runs them:
# the table's recalculation and insertion, then the grid and the real window
# on the offscreen platform. Arguments go to every benchmark program (for
# instance --benchmark_filter=Recalc).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cd "$root"
source "$root/scripts/preset.sh"
configure_preset bench
cmake --build --preset bench -j "$(nproc)"
"$root/build/bench/bench/tarvell_bench" "$@"
export QT_QPA_PLATFORM=offscreen
"$root/build/bench/bench/grid/tarvell_grid_bench" "$@"
"$root/build/bench/bench/window/tarvell_window_bench" "$@"
