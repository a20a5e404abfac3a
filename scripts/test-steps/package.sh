#!/usr/bin/env bash
# The Debian package of the last commit, as a packager and a clean system
# take it: scripts/package.sh (dpkg-buildpackage on debian/) builds it twice,
# once in a fresh clone of HEAD with the tests run by dh_auto_test, once in a
# `git archive` export of HEAD (no git, no SOURCE_DATE_EPOCH: dpkg takes the
# time from debian/changelog) in another folder under umask 077 with
# DEB_BUILD_OPTIONS=nocheck. The two .deb files must be the same to the byte;
# lintian (pedantic) finds no error and no warning in it, and hardening-check
# passes on the program inside.
#
# The tests run in one of the two builds only: the test build has run them
# already, and the second run shows just that dh_auto_test runs them (about
# 85 s of the step's time on 8 cores); the second build shows that leaving
# them out changes no byte of the package.
#
# hardening-check also looks for the x86 IBT/SHSTK marking, which no bookworm
# program can carry: the linker marks a program only when every object in it
# is marked, and Debian 12's glibc start files are not (its own /usr/bin/ls
# fails there too). So that one line is left to the compile commands, which
# must all carry -fcf-protection, with the rest of Debian's flags. Its
# stack-clash line says "unknown" for a program without large stack frames,
# where the compiler has nothing to probe, so the compile commands must carry
# -fstack-clash-protection too.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work="$root/build/package-check"
commit=$(git -C "$root" rev-parse HEAD)
rm -rf "$work"
mkdir -p "$work"

# The two folders differ in name and depth, so that a build path that leaked
# into the program would show.
clone="$work/one/tarvell"
export_dir="$work/second-export/elsewhere/src"
git clone -q --no-checkout "$root" "$clone"
git -C "$clone" checkout -q --detach "$commit"
mkdir -p "$export_dir"
git -C "$root" archive "$commit" | tar -C "$export_dir" -xf -

echo "--- building the package in $clone, with the tests"
"$clone/scripts/package.sh" >"$clone.log" 2>&1 || {
    cat "$clone.log"
    exit 1
}
grep -E '^[0-9]+% tests passed' "$clone.log"
echo "--- building the package in $export_dir, a git archive export, umask 077, nocheck"
(umask 077 && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck "$export_dir/scripts/package.sh") >"$export_dir.log" 2>&1 || {
    cat "$export_dir.log"
    exit 1
}
builds=("$clone" "$export_dir")
debs=("$clone"/build/package/tarvell_*.deb "$export_dir"/build/package/tarvell_*.deb)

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
flags = ["-fstack-protector-strong", "-fstack-clash-protection", "-fcf-protection", "-D_FORTIFY_SOURCE=2", "-O2"]
commands = json.load(open(sys.argv[1]))
for entry in commands:
    words = shlex.split(entry["command"])
    missing = [flag for flag in flags if flag not in words]
    if missing:
        sys.exit(f"{entry['file']} compiled without {' '.join(missing)}")
print(f"every one of {len(commands)} compile commands has {' '.join(flags)}")
PY
rm -rf "$work"
