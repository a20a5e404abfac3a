#!/usr/bin/env bash
# Fails on a formatting or lint regression: every C++ file as .clang-format
# wants it, every include in the direction of the layers (cmake/layers.txt),
# every shell script clean for shellcheck and every Python script for flake8
# (.flake8), and clang-tidy (.clang-tidy) clean over the project's own
# translation units of the normal test build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build/test"

cd "$root"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
python3 "$root/scripts/check-layers.py"

# The scripts by their names, and those without one by their first line.
shell_scripts=() python_scripts=()
while IFS= read -r -d '' file; do
    first=""
    case $file in
        *.sh | *.bash) shell_scripts+=("$file") ;;
        *.py) python_scripts+=("$file") ;;
        *)
            IFS= read -r first <"$file" || true
            case $first in
                '#!'*bash* | '#!'*/sh) shell_scripts+=("$file") ;;
                '#!'*python*) python_scripts+=("$file") ;;
            esac ;;
    esac
done < <(git ls-files -z)
shellcheck --external-sources "${shell_scripts[@]}"
flake8 "${python_scripts[@]}"

# Each of the project's own sources, in units that share the headers' walk
# (scripts/lint-tidy.py says how).
python3 "$root/scripts/lint-tidy.py" "$build"
