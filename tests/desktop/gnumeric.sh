#!/usr/bin/env bash
# The program and the real Gnumeric on a display of their own, both ways
# through the clipboard (gnumeric_roads.py), set up and ended by run.sh.
#
#   tests/desktop/gnumeric.sh PROGRAM [SCREENSHOT_DIR] [LOCALE...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/run.sh" --roads gnumeric_roads.py "$@"
