#!/usr/bin/env bash
# Builds the Debian package of the program from debian/, as Debian would:
# dpkg-buildpackage -us -uc -b on a copy of the sources in
# build/package/source/tarvell, and leaves build/package/tarvell_<version>_<arch>.deb
# (its path the last line of the output). Install it with
# `sudo apt install ./build/package/tarvell_*.deb`.
#
# The package is the same to the byte for the same sources, wherever they
# lie, under any umask, from a git clone or an export without git: the time
# of every file is SOURCE_DATE_EPOCH, which dpkg-buildpackage takes from
# debian/changelog unless it is set.
#
# DEB_BUILD_OPTIONS goes through to the build: with nocheck the tests are
# neither built nor run (dh_auto_test runs them otherwise).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh" --build dpkg-dev
profiles=()
if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
    profiles=(-Pnocheck)
fi
# What debian/control's Build-Depends names and the machine lacks.
unmet=$(cd "$root" && dpkg-checkbuilddeps "${profiles[@]}" 2>&1 | sed -n 's/.*Unmet build dependencies: //p' |
    sed -E 's/ \([^)]*\)//g; s/ \| [^ ]+//g')
if [[ -n $unmet ]]; then
    # shellcheck disable=SC2086 # one package name a word
    "$root/scripts/ensure-packages.sh" $unmet
fi

work="$root/build/package"
source="$work/source/tarvell"
rm -rf "$work"
mkdir -p "$source"
# The sources as they stand, without the builds and the history. Files keep
# their modes, whatever the umask.
tar -C "$root" --exclude=./build --exclude=./.git --exclude=./obj-\* -cf - . |
    tar -C "$source" --preserve-permissions -xf -
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
(cd "$source" && dpkg-buildpackage -us -uc -b "-j$jobs" "${profiles[@]}" >&2)
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
deb="$work/tarvell_${version}_$(dpkg --print-architecture).deb"
mv "$work/source/$(basename "$deb")" "$deb"
# The compile commands, for the package check's look at every flag.
cp "$source"/obj-*/compile_commands.json "$work/" 2>/dev/null || true
echo "$deb"
