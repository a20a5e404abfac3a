#!/usr/bin/env bash
# A short run of every fuzz target from its seed corpus (15 s each).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec "$root/scripts/fuzz.sh" 15
