#!/usr/bin/env bash
# Builds the Debian package of the program: build/package/tarvell_<version>_<arch>.deb.
# Install it with `sudo apt-get install ./build/package/tarvell_*.deb`, which
# also brings in the Qt libraries and the font it needs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cd "$root"
source "$root/scripts/preset.sh"
configure_preset package
cmake --build --preset package -j "$(nproc)"
(cd "$root/build/package" && cpack -G DEB)
