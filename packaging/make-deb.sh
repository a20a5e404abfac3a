#!/usr/bin/env bash
# Makes the .deb from a built tree: installs it into a staging folder, strips
# the program, and packs it with dpkg-deb the way Debian's own tools would.
# Every byte of the package follows from the sources and SOURCE_DATE_EPOCH:
# file times are that time, owners root, modes fixed, names sorted, and the
# compressor runs on one thread.
# Run as: SOURCE_DATE_EPOCH=... packaging/make-deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must be set}"
export SOURCE_DATE_EPOCH

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
stage="$build/deb-root"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

# As dh_strip strips a program: no symbols, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/Tarvell"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage/usr/bin/Tarvell"

# The libraries the program links, with the versions their shlibs files name.
shlibs_dir=$(mktemp -d)
trap 'rm -rf "$shlibs_dir"' EXIT
mkdir "$shlibs_dir/debian"
printf 'Source: tarvell\n\nPackage: tarvell\nArchitecture: any\n' >"$shlibs_dir/debian/control"
depends=$(cd "$shlibs_dir" && dpkg-shlibdeps -O "$stage/usr/bin/Tarvell" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')

# As dpkg-gencontrol counts it: each file its size in KiB rounded up, each
# folder and link one.
installed_size=$(find "$stage" -mindepth 1 -printf '%y %s\n' |
    awk '{ if ($1 == "f") total += int(($2 + 1023) / 1024); else total += 1 } END { print total }')

mkdir "$stage/DEBIAN"
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@INSTALLED_SIZE@/$installed_size/" \
    -e "s/@DEPENDS@/$depends/" "$here/control.in" >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

mkdir -p "$out"
deb="$out/tarvell_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$stage" "$deb" >/dev/null
echo "$deb"
