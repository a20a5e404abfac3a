#!/usr/bin/env bash
# Makes what Tarvell ships for Windows from a Windows build:
#   OUT/Tarvell/                           the program with exactly the libraries it needs
#   OUT/Tarvell-VERSION-windows-x64.zip    that folder, portable
#   OUT/Tarvell-VERSION-setup.exe          the installer (packaging/windows/Tarvell.nsi)
# Both are the same to the byte for the same SOURCE_DATE_EPOCH and build.
#
#   make-artefacts.sh BUILD_DIR QT_PREFIX OUT
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1 qt=$2 out=$3
: "${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH must be set}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

runtime_dir() {
    dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"
}

rm -rf "$out"
mkdir -p "$out"
dist=$out/Tarvell
zip=$out/Tarvell-$version-windows-x64.zip
setup=$out/Tarvell-$version-setup.exe
/usr/bin/python3 "$here/deploy.py" --program "$build/ui/Tarvell.exe" --qt "$qt" \
    --search "$qt/bin" "$(runtime_dir libstdc++-6.dll)" "$(runtime_dir libwinpthread-1.dll)" \
    --out "$dist" --zip "$zip"

# The installer's file lists, in name order, and its licence page: the
# program's licence and the compiled-in font's, with Windows line ends.
installs=$out/install-files.nsh removes=$out/remove-files.nsh
{
    echo '!macro InstallFiles'
    (cd "$dist" && find . -type f | LC_ALL=C sort) | while read -r file; do
        folder=$(dirname "${file#./}")
        [[ $folder == . ]] && folder="" || folder="\\${folder//\//\\}"
        echo "    SetOutPath \"\$INSTDIR$folder\""
        echo "    File \"$dist/${file#./}\""
    done
    echo "    SetOutPath \"\$INSTDIR\""
    echo '!macroend'
} >"$installs"
{
    echo '!macro RemoveFiles'
    (cd "$dist" && find . -type f | LC_ALL=C sort) | while read -r file; do
        relative=${file#./}
        echo "    Delete \"\$INSTDIR\\${relative//\//\\}\""
    done
    (cd "$dist" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r folder; do
        relative=${folder#./}
        echo "    RMDir \"\$INSTDIR\\${relative//\//\\}\""
    done
    echo '!macroend'
} >"$removes"
licence=$out/licence.txt
{
    cat "$root/LICENSE"
    printf '\n\nThe font compiled into the program, Liberation Sans:\n\n'
    cat "$root/ui/fonts/OFL.txt"
} | sed 's/$/\r/' >"$licence"

makensis -V2 -NOCD -DVERSION="$version" -DICON="$root/ui/pictures/images/tarvell.ico" -DLICENSE="$licence" \
    -DFILES="$installs" -DREMOVE="$removes" -DOUTFILE="$setup" "$here/Tarvell.nsi"
ls -l "$zip" "$setup"
