#!/usr/bin/env bash
# Builds the Debian package of the program: build/package/tarvell_<version>_<arch>.deb.
# Install it with `sudo apt-get install ./build/package/tarvell_*.deb`, which
# also brings in the Qt libraries it links (the font is compiled into the
# program, so it needs none installed).
#
# The package is the same to the byte for the same commit, wherever it is
# built: SOURCE_DATE_EPOCH is the last commit's time unless it is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Only what building the package takes: what building the program takes,
# dpkg-dev for dpkg-shlibdeps and dpkg-deb, and git for the commit's time.
"$root/scripts/ensure-packages.sh" --build dpkg-dev git
cd "$root"
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
source "$root/scripts/preset.sh"
configure_preset package
renew_resources_for_epoch "$root/build/package"
cmake --build --preset package -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
"$root/packaging/make-deb.sh" "$root/build/package" "$root/build/package"
