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

# Each of the project's own source files once (scripts/lint-database.py).
python3 "$root/scripts/lint-database.py" "$build"
run-clang-tidy -p "$build/lint" -quiet -j "$(nproc)" >"$build/clang-tidy.log" 2>&1 || {
    grep -E "error:|warning:" "$build/clang-tidy.log" | sort -u | head -50
    echo "clang-tidy found problems; the whole log is in $build/clang-tidy.log"
    exit 1
}
