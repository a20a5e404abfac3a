#!/usr/bin/env bash
# Everything CI runs, in order: the build with warnings as errors and every
# test; the desktop roads through the Release program on a display of its
# own; the format and lint checks; every test again under AddressSanitizer
# and UndefinedBehaviorSanitizer; a short run of every fuzz target. Any
# failure, sanitizer report or broken fuzz invariant ends it with a failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"

step() {
    local title=$1 script=$2 started=$SECONDS
    echo "=== $title"
    "$root/scripts/test-steps/$script"
    echo "=== $title: done in $((SECONDS - started)) s"
}

step "Build and tests (build/test)" normal.sh
step "Desktop roads, Release program (build/release)" desktop.sh
step "Format and lint" lint.sh
step "Sanitizer build and tests (build/asan)" sanitized.sh
step "Fuzz targets, short run (build/fuzz)" fuzz-smoke.sh
