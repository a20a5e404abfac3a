#!/usr/bin/env bash
# Builds the benchmarks (Release) in build/bench and runs them: the table's
# recalculation and insertion, then the grid and the real window on the
# offscreen platform. Arguments go to every benchmark program (for instance
# --benchmark_filter=Recalc).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" --target tarvell_bench tarvell_grid_bench tarvell_window_bench -j "$(nproc)"
"$root/build/bench/bench/tarvell_bench" "$@"
export QT_QPA_PLATFORM=offscreen
"$root/build/bench/bench/grid/tarvell_grid_bench" "$@"
"$root/build/bench/bench/window/tarvell_window_bench" "$@"
