#!/usr/bin/env bash
# Builds the Debian package of the program: build/package/tarvell_<version>_<arch>.deb.
# Install it with `sudo apt-get install ./build/package/tarvell_*.deb`, which
# also brings in the Qt libraries and the font it needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"

build="$root/build/package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVELL_BUILD_TESTS=OFF -DTARVELL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
