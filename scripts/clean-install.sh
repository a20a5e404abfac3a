#!/usr/bin/env bash
# The package on a clean Debian 12, as a new user gets it: a fresh
# `debootstrap --variant=minbase bookworm` from this machine's Debian mirror,
# `apt-get install ./tarvell_*.deb` inside it, the program started there on
# Xvfb (a screenshot in build/clean-install/), and then `apt-get purge
# --autoremove tarvell`, after which no file of the package is left and no
# file that was not there before names it. First the same with only the
# package's dependencies (no recommends, so no Qt Wayland plugin), where a
# Wayland socket must give the one line and status 1.
#
# With --build-in-fresh-system the package itself is built first in another
# fresh Debian 12 by scripts/package.sh from a clone of HEAD, which installs
# there only what building it takes; when the work tree has no changes, that
# package must be the same to the byte as this machine's build of HEAD.
#
# Not part of the test command: it downloads a whole system (about 300 MB,
# another 500 MB to build) and needs root.
# Run as: scripts/clean-install.sh [--build-in-fresh-system | path of the .deb]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $(id -u) -ne 0 ]]; then
    echo "scripts/clean-install.sh needs root (debootstrap, chroot)" >&2
    exit 1
fi
"$root/scripts/ensure-packages.sh" debootstrap imagemagick util-linux python3 git

work="$root/build/clean-install"
system="$work/system"
builder="$work/builder"
deb=${1:-}

# The first Debian mirror that this machine's apt uses for bookworm itself.
debian_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v RS= '/Suites:[^\n]*bookworm( |\n|$)/ && !/security/ {
            if (match($0, /URIs: *[^ \n]+/)) { split(substr($0, RSTART, RLENGTH), f, / +/); print f[2]; exit } }' "$file"
    done | head -n 1
    if [[ -f /etc/apt/sources.list ]]; then
        awk '$1 == "deb" && $3 == "bookworm" { print $2 }' /etc/apt/sources.list
    fi
}
mirror=${MIRROR:-$(debian_mirror | head -n 1)}

# Unmounts and removes a system folder; never while anything is mounted in it.
remove_system() {
    umount "$1/proc" 2>/dev/null || true
    if grep -q " $1/" /proc/mounts; then
        echo "something is still mounted under $1; not removing it" >&2
        return
    fi
    rm -rf --one-file-system "$1"
}
cleanup() {
    remove_system "$system"
    remove_system "$builder"
}
trap cleanup EXIT
cleanup
mkdir -p "$work"
rm -f "$work"/*.png "$work"/*.log "$work"/*.deb

# Runs a command with all its output into the log $1; when it fails, shows
# the end of the log and stops.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -n 30 "$log"
        exit 1
    }
}

# A fresh Debian 12 in the folder given, with /proc and the package lists.
new_system() {
    echo "--- debootstrap --variant=minbase bookworm $1 ($mirror)"
    logged "$work/debootstrap-$(basename "$1").log" debootstrap --variant=minbase bookworm "$1" "$mirror"
    mount -t proc proc "$1/proc"
    chroot "$1" apt-get update -qq
}

started=$SECONDS
if [[ $deb == --build-in-fresh-system ]]; then
    commit=$(git -C "$root" rev-parse HEAD)
    new_system "$builder"
    git clone -q --no-checkout "$root" "$builder/root/tarvell"
    git -C "$builder/root/tarvell" checkout -q --detach "$commit"
    echo "--- scripts/package.sh in the fresh system, from $commit"
    logged "$work/build-in-fresh-system.log" \
        chroot "$builder" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        /root/tarvell/scripts/package.sh
    grep '^Installing:' "$work/build-in-fresh-system.log"
    cp "$builder"/root/tarvell/build/package/tarvell_*.deb "$work/"
    remove_system "$builder"
    deb=$(echo "$work"/tarvell_*.deb)
    sha256sum "$deb"
    if [[ -z $(git -C "$root" status --porcelain --untracked-files=no) ]]; then
        here=$("$root/scripts/package.sh" | tail -n 1)
        if ! cmp "$deb" "$here"; then
            echo "the fresh system built other bytes than this machine ($here)" >&2
            exit 1
        fi
        echo "the same bytes as this machine's build of $commit"
    else
        echo "the work tree has changes, so this machine's build is not compared"
    fi
elif [[ -z $deb ]]; then
    deb=$("$root/scripts/package.sh" | tail -n 1)
fi
deb=$(realpath "$deb")

in_system() {
    unshare --net chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

new_system "$system"
# apt needs the network, which in_system takes away; the rest runs without it.
# What the check itself uses: a display server, window listing, a screenshot.
chroot "$system" /usr/bin/env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xvfb x11-utils x11-apps >"$work/tools.log" 2>&1

# The system's files, but for the package manager's own state, caches and logs.
system_files() {
    (cd "$system" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
        -o -path ./root -o -path ./var/cache -o -path ./var/log -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) \
        -prune -o -printf '%y %p\n' | LC_ALL=C sort)
}
system_files >"$work/files-before.txt"

# Purges the package with what it alone brought in, and checks that no file
# of it is left and that the system's files are those it had before.
purge_and_compare() {
    echo "--- apt-get purge --autoremove tarvell"
    in_system dpkg -L tarvell | LC_ALL=C sort >"$work/package-files.txt"
    logged "$work/purge.log" in_system apt-get purge -y --autoremove tarvell
    grep -E '^[0-9]+ upgraded, [0-9]+ newly installed, [0-9]+ to remove' "$work/purge.log"
    local left=0 path
    if in_system dpkg-query -W tarvell >/dev/null 2>&1; then
        echo "dpkg still knows tarvell" >&2
        left=1
    fi
    while read -r path; do
        [[ $path == /. ]] && continue
        if [[ -e $system$path || -L $system$path ]] && ! grep -qx "d .$path" "$work/files-before.txt"; then
            echo "left behind: $path" >&2
            left=1
        fi
    done <"$work/package-files.txt"
    # What else differs was made by the maintainer scripts of the libraries'
    # own dependencies (systemd, through the recommends, writes a machine-id
    # and its state folders, and adduser leaves backups of the user lists);
    # Debian keeps those after a purge, and none of them may be the program's.
    system_files >"$work/files-after.txt"
    if ! diff "$work/files-before.txt" "$work/files-after.txt" >"$work/files.diff"; then
        if grep -qi tarvell "$work/files.diff"; then
            echo "left behind:" >&2
            grep -i tarvell "$work/files.diff" >&2
            left=1
        else
            echo "left by the dependencies' maintainer scripts, not by the package:"
            grep '^[<>]' "$work/files.diff"
        fi
    fi
    if ((left != 0)); then
        exit 1
    fi
    echo "nothing of the package is left"
}

cp "$deb" "$system/tmp/"
deb_inside="/tmp/$(basename "$deb")"
echo "--- apt-get install --no-install-recommends ./$(basename "$deb")"
logged "$work/install-depends.log" \
    chroot "$system" /usr/bin/env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb_inside"
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/install-depends.log"

echo "--- a Wayland socket without Qt's Wayland plugin"
mkdir -m 0700 "$system/tmp/wayland"
python3 - "$system/tmp/wayland/wayland-test" <<'PY' &
import socket, sys, time
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(sys.argv[1])
listener.listen(4)
time.sleep(60)
PY
listener=$!
while [[ ! -S $system/tmp/wayland/wayland-test ]]; do sleep 0.1; done
status=0
line=$(in_system XDG_RUNTIME_DIR=/tmp/wayland WAYLAND_DISPLAY=wayland-test tarvell 2>&1) || status=$?
kill "$listener"
wait "$listener" 2>/dev/null || true
expected="Tarvell: no display found (the Qt Wayland platform plugin is not installed (Debian package qt6-wayland); DISPLAY is not set)"
echo "status $status: $line"
if [[ $status -ne 1 || $line != "$expected" ]]; then
    echo "expected status 1 and: $expected" >&2
    exit 1
fi
purge_and_compare

echo "--- apt-get install ./$(basename "$deb") (with its recommends)"
logged "$work/install.log" chroot "$system" /usr/bin/env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb_inside"
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/install.log"
# shellcheck disable=SC2016 # dpkg-query's format, not the shell's
in_system dpkg-query -W -f='${Package} ${Version} ${Status}\n' tarvell qt6-wayland | tee "$work/installed.txt"
if [[ $(grep -c 'install ok installed' "$work/installed.txt") -ne 2 ]]; then
    echo "the package and its recommended qt6-wayland are not both installed" >&2
    exit 1
fi

echo "--- the program on Xvfb"
cat >"$system/tmp/start-tarvell.sh" <<'SH'
#!/bin/sh
set -eu
export XDG_RUNTIME_DIR=/tmp/runtime
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 640x400x24 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log &
xvfb=$!
program=""
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
export DISPLAY=":$(cat /tmp/display)"
tarvell 2>/tmp/tarvell.err &
program=$!
for _ in $(seq 150); do
    xwininfo -root -tree 2>/dev/null | grep '"Tarvell"' | grep -qv ' 1x1+' && break
    sleep 0.1
done
sleep 1
xwininfo -root -tree | grep '"Tarvell"' | grep -v ' 1x1+' | head -n 1
xwd -root -silent >/tmp/screen.xwd
kill "$program"
wait "$program" 2>/dev/null || true
program=""
SH
chmod +x "$system/tmp/start-tarvell.sh"
in_system /tmp/start-tarvell.sh
convert "xwd:$system/tmp/screen.xwd" "$work/clean-system.png"
echo "screenshot: $work/clean-system.png"
if [[ -s $system/tmp/tarvell.err ]]; then
    echo "the program wrote to its standard error:" >&2
    cat "$system/tmp/tarvell.err" >&2
    exit 1
fi
rm -rf "$system/tmp/runtime" "$system/tmp/start-tarvell.sh" "$system/tmp/screen.xwd" "$system/tmp/display"

purge_and_compare
echo "=== clean install, start and purge: passed in $((SECONDS - started)) s"
