#!/usr/bin/env bash
# A timesheet table copied from a page in the real Firefox ESR and pasted into
# the program (firefox_roads.py), on a display of their own set up and ended by
# run.sh.
#
#   tests/desktop/firefox.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/run.sh" --roads firefox_roads.py "$@"
