#!/usr/bin/env bash
# The program and the real LibreOffice Calc on a display of their own, both
# ways through the clipboard (calc_roads.py), set up and ended by run.sh: every
# soffice started goes with the session.
#
#   tests/desktop/calc.sh PROGRAM [SCREENSHOT_DIR] [LOCALE...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/run.sh" --roads calc_roads.py "$@"
