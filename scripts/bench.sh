#!/usr/bin/env bash
# Builds the benchmarks (release) in build/bench and runs them; arguments go to the benchmark program.
set -euo pipefail; root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd); "$root/scripts/ensure-packages.sh" && cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_UI=OFF -DTARVELL_BUILD_TESTS=OFF >/dev/null && cmake --build "$root/build/bench" --target tarvell_bench -j "$(nproc)" && exec "$root/build/bench/bench/tarvell_bench" "$@"
