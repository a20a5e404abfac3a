#!/usr/bin/env bash
# Everything CI runs: the build with warnings as errors and every test; the
# format and lint checks; the Release program; the Debian package of the
# last commit, built twice alike and checked by lintian and hardening-check;
# every test again under AddressSanitizer and UndefinedBehaviorSanitizer; a
# short run of every fuzz target; the Windows build with every test under
# Wine, its zip and installer made twice alike (the first run on a machine
# builds Qt for Windows into ~/.cache/tarvell); the desktop roads through the
# Release program on a display of its own, on X11 and again on Wayland, the
# roads between it and the real LibreOffice Calc, Gnumeric and Firefox, the
# screen-reader roads, the same program read aloud by Orca, and the Windows
# program under Wine: its window against the Linux one, its roads and its
# installer. Any failure, sanitizer report or broken fuzz invariant ends it
# with a failure.
#
# The lint step reads only the test build's compile database and generated
# sources, and is the longest step, so it runs beside the builds and tests
# that follow the test build, which leave a core idle much of the time (the
# sanitized 20,000-interval test runs on one). Its output follows when it
# ends. The desktop and screen-reader roads come last, on a machine with
# nothing else running, so that no other step's load stands between their
# keys and the window (or the screen reader).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
started_all=$SECONDS

step() {
    local title=$1 script=$2 started=$SECONDS
    echo "=== $title"
    "$root/scripts/test-steps/$script"
    echo "=== $title: done in $((SECONDS - started)) s"
}

beside_pid="" beside_title="" beside_log="" beside_started=0

# shellcheck disable=SC2317 # called by the trap
stop_beside() {
    if [[ -n $beside_pid ]]; then
        kill -- "-$beside_pid" 2>/dev/null || true
        wait "$beside_pid" 2>/dev/null || true
    fi
}
trap stop_beside EXIT

# Starts a step in a process group of its own, its output into a log.
start_beside() {
    beside_title=$1 beside_started=$SECONDS
    beside_log="$root/build/$2.log"
    mkdir -p "$root/build"
    echo "=== $beside_title: runs beside the next steps; its output follows when it ends"
    set -m
    "$root/scripts/test-steps/$2" >"$beside_log" 2>&1 &
    beside_pid=$!
    set +m
}

finish_beside() {
    local status=0
    wait "$beside_pid" || status=$?
    beside_pid=""
    echo "=== $beside_title"
    cat "$beside_log"
    if ((status != 0)); then
        echo "=== $beside_title: FAILED after $((SECONDS - beside_started)) s"
        exit "$status"
    fi
    echo "=== $beside_title: done in $((SECONDS - beside_started)) s"
}

step "Build and tests (build/test)" normal.sh
start_beside "Format and lint" lint.sh
step "Release program (build/release)" release.sh
step "Debian package: two clones alike, lintian, hardening-check (build/package-check)" package.sh
step "Sanitizer build and tests (build/asan)" sanitized.sh
step "Fuzz targets, short run (build/fuzz)" fuzz-smoke.sh
finish_beside
step "Windows build, its tests under Wine, zip and installer (build/windows)" windows.sh
step "Desktop roads, Release program (build/release)" desktop.sh
step "Desktop roads on Wayland, Release program (build/release)" desktop-wayland.sh
step "LibreOffice Calc roads, Release program (build/release)" calc.sh
step "Gnumeric and Firefox ESR roads, Release program (build/release)" clients.sh
step "Screen-reader roads, Release program (build/release)" screenreader.sh
step "Windows program under Wine: window, roads, installer (build/windows)" windows-desktop.sh
echo "=== All steps passed in $((SECONDS - started_all)) s"
