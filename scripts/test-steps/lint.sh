#!/usr/bin/env bash
# Fails on a formatting or lint regression: every C++ file as .clang-format
# wants it, every include in the direction of the layers (cmake/layers.txt),
# and clang-tidy (.clang-tidy) clean over the project's own translation units
# of the normal test build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build/test"

cd "$root"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
python3 "$root/scripts/check-layers.py"

# Each of the project's own sources, in units that share the headers' walk
# (scripts/lint-tidy.py says how).
python3 "$root/scripts/lint-tidy.py" "$build"
