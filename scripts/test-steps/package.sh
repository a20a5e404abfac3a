#!/usr/bin/env bash
# The Debian package of the last commit, as a packager and a clean system
# take it: two fresh clones of HEAD in two different folders each build it
# with scripts/package.sh, and the two .deb files must be the same to the
# byte; lintian finds no error and no warning in it, and hardening-check
# passes on the program inside.
#
# hardening-check also looks for the x86 IBT/SHSTK marking, which no bookworm
# program can carry: the linker marks a program only when every object in it
# is marked, and Debian 12's glibc start files are not (its own /usr/bin/ls
# fails there too). So that one line is left to the compile commands, which
# must all carry -fcf-protection, with the rest of Debian's flags.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work="$root/build/package-check"
commit=$(git -C "$root" rev-parse HEAD)
rm -rf "$work"
mkdir -p "$work"

# The two folders differ in name and depth, so that a build path that leaked
# into the program would show.
builds=("$work/one/tarvell" "$work/second-clone/elsewhere/src")
for source in "${builds[@]}"; do
    git clone -q --no-checkout "$root" "$source"
    git -C "$source" checkout -q --detach "$commit"
    echo "--- building the package in $source"
    "$source/scripts/package.sh" >"$source.log" 2>&1 || {
        cat "$source.log"
        exit 1
    }
done
debs=("${builds[0]}"/build/package/tarvell_*.deb "${builds[1]}"/build/package/tarvell_*.deb)

echo "--- two builds of $commit"
if ! cmp "${debs[0]}" "${debs[1]}"; then
    for deb in "${debs[@]}"; do
        dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./md5sums >"$deb.md5sums"
    done
    diff "${debs[0]}.md5sums" "${debs[1]}.md5sums" || true
    echo "the two builds of the same commit differ" >&2
    exit 1
fi
sha256sum "${debs[0]}"

echo "--- lintian"
status=0
lintian --pedantic --info --display-info --fail-on error,warning "${debs[0]}" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.txt" || true
if ((status != 0)); then
    echo "lintian found errors or warnings" >&2
    exit 1
fi
echo "lintian: no error, no warning"

echo "--- hardening-check"
unpacked="$work/unpacked"
dpkg-deb -x "${debs[0]}" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/Tarvell"
python3 - "${builds[0]}/build/package/compile_commands.json" <<'PY'
import json, shlex, sys
flags = ["-fstack-protector-strong", "-fcf-protection", "-D_FORTIFY_SOURCE=2", "-O2"]
commands = json.load(open(sys.argv[1]))
for entry in commands:
    words = shlex.split(entry["command"])
    missing = [flag for flag in flags if flag not in words]
    if missing:
        sys.exit(f"{entry['file']} compiled without {' '.join(missing)}")
print(f"every one of {len(commands)} compile commands has {' '.join(flags)}")
PY
rm -rf "$work"
