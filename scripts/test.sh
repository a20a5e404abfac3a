#!/usr/bin/env bash
# Everything CI runs, in order: the build with warnings as errors and every
# test; the format and lint checks; every test again under AddressSanitizer
# and UndefinedBehaviorSanitizer; a short run of every fuzz target. Any
# failure, sanitizer report or broken fuzz invariant ends it with a failure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"

steps="$root/scripts/test-steps"
echo "=== Build and tests"
"$steps/normal.sh"
echo "=== Format and lint"
"$steps/lint.sh"
echo "=== Sanitizer build and tests (build/asan)"
"$steps/sanitized.sh"
echo "=== Fuzz targets, short run (build/fuzz)"
"$steps/fuzz-smoke.sh"
