#!/usr/bin/env bash
# The Windows build (build/windows): Qt and GoogleTest for Windows from their
# cache, built on a fresh machine's first run; the program with warnings as
# errors and every test under Wine, the program file's resources among them;
# the program folder, the portable zip and the installer, each made twice
# alike.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
"$root/scripts/windows.sh" --test --package
dist=$root/build/windows/dist
again=$root/build/windows/dist-again
first=$(cd "$dist" && sha256sum ./*.zip ./*-setup.exe)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct) "$root/packaging/windows/make-artefacts.sh" \
    "$root/build/windows" "$(cat "$root/build/windows/qt-prefix")" "$again" >/dev/null
second=$(cd "$again" && sha256sum ./*.zip ./*-setup.exe)
rm -rf "$again"
if [[ $first != "$second" ]]; then
    printf 'The Windows artefacts differ between two makings:\n%s\n%s\n' "$first" "$second" >&2
    exit 1
fi
echo "The Windows artefacts, made twice alike:"
(cd "$dist" && ls -l ./*.zip ./*-setup.exe && du -sh Tarvell)
