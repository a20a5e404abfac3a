#!/usr/bin/env bash
# Instructions from the launch to the first paint, of the Release program and
# of the bare window, counted by callgrind: unlike the clock, the count is the
# same on every run, whatever else the machine does, so one run of each is
# enough and two counts can be compared however small their difference.
#
#   bench/startup/instructions.sh
#
# Each program runs once under callgrind on a display of its own (Xvfb, no
# window manager) and quits at its first paint (TARVELL_FIRST_PAINT_PROBE).
# Callgrind dumps its count when the probe reports the paint, so what the
# program does after it (quitting, destroying the window) is counted apart.
# The profiles stay in build/bench/startup-instructions/ for callgrind_annotate:
# NAME.callgrind.1 up to the first paint, NAME.callgrind from there to the exit.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
"$root/scripts/ensure-packages.sh"

build="$root/build/bench"
# shellcheck source=scripts/preset.sh
source "$root/scripts/preset.sh"
configure_preset bench
cmake --build "$build" --target Tarvell tarvell_bare_window -j "$(nproc)"
profiles="$build/startup-instructions"
mkdir -p "$profiles"

# shellcheck source=scripts/lib/desktop-session.sh
source "$root/scripts/lib/desktop-session.sh"
trap desktop_session_stop EXIT
desktop_session_start --no-window-manager

# Prints, for one run of program $2, the instructions up to its first paint
# and those of the whole run, keeping its profiles as $profiles/$1.callgrind*.
count() {
    local name=$1 program=$2 out="$profiles/$1.callgrind"
    rm -f "$out" "$out".*
    TARVELL_FIRST_PAINT_PROBE=1 valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-before='tarvell::ui::FirstPaintProbe::report*' "$program" >/dev/null 2>"$profiles/$name.log"
    if [[ ! -f $out.1 ]]; then
        echo "$program did not report its first paint:" >&2
        cat "$profiles/$name.log" >&2
        return 1
    fi
    local painted after
    painted=$(sed -n 's/^totals: //p' "$out.1")
    after=$(sed -n 's/^totals: //p' "$out")
    echo "$painted $((painted + after))"
}

read -r program program_run < <(count program "$build/ui/Tarvell")
read -r bare bare_run < <(count bare-window "$build/bench/startup/tarvell_bare_window")
awk -v program="$program" -v bare="$bare" -v program_run="$program_run" -v bare_run="$bare_run" 'BEGIN {
    printf "instructions (callgrind, one run each), millions: to the first paint, and the whole run\n"
    printf "  program      %7.2f  %7.2f\n", program / 1e6, program_run / 1e6
    printf "  bare window  %7.2f  %7.2f\n", bare / 1e6, bare_run / 1e6
    printf "  ratio program/bare: to the first paint %.3f (goal: at most 1.10), whole run %.3f\n",
        program / bare, program_run / bare_run
}'
