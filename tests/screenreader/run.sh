#!/usr/bin/env bash
# The screen-reader roads: the real program read aloud by the real screen
# reader, Debian's Orca, on a desktop of its own (Xvfb, openbox, a private
# D-Bus session and accessibility bus), driven by X input; what Orca says is
# read from its debug log.
#
#   tests/screenreader/run.sh PROGRAM [LOG_DIR] [ROAD...]
#
# Orca speaks through speech-dispatcher with espeak-ng into ALSA's null
# device: speech-dispatcher's default output, PulseAudio, is absent on a
# build machine, and Orca then waits half a minute in its speech client.
# Everything runs under pt_BR.UTF-8, the user's language, generated here when
# the machine lacks it. A failed road leaves Orca's log and a screenshot in
# LOG_DIR (default: the program's folder). Leaves no process behind.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath "${1:?usage: run.sh PROGRAM [LOG_DIR] [ROAD...]}")
logs=${2:-$(dirname "$program")}
shift $(($# < 2 ? $# : 2))

# shellcheck source=scripts/lib/desktop-session.sh
source "$root/scripts/lib/desktop-session.sh"
orca_pid=""
# shellcheck disable=SC2317 # called by the trap
stop() {
    if [[ -n ${speech_log:-} && -f $speech_log ]]; then
        cp "$speech_log" "$logs/orca-debug.log" || true
    fi
    # Orca ignores TERM; asked once, its whole session goes with KILL.
    if [[ -n $orca_pid ]]; then
        kill -s TERM -- "-$orca_pid" 2>/dev/null || true
        sleep 0.3
        kill -s KILL -- "-$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    desktop_session_stop || { echo "the screen-reader roads left processes behind" >&2; exit 1; }
}
trap stop EXIT
trap 'exit 130' INT TERM

mkdir -p "$logs"
desktop_session_start --window-manager --accessibility
work=$desktop_session_dir

# The user's language. A locale generated into a folder of our own (LOCPATH)
# needs no root and changes nothing on the machine.
if ! locale -a 2>/dev/null | grep -qix 'pt_BR.utf-\?8'; then
    mkdir -p "$work/locale"
    localedef -i pt_BR -f UTF-8 "$work/locale/pt_BR.UTF-8"
    export LOCPATH=$work/locale
fi
# (This shell itself has no use for the locale; only what it starts speaks it.)
{ export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 LANGUAGE=pt_BR; } 2>/dev/null

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
LogLevel 2
LogDir "default"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
AudioALSADevice "null"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF

# Qt gives a screen reader 100 ms to claim a key before the program gets it;
# on a loaded machine Orca's own keys (Where Am I) would reach the program.
# So, where allowed, the reader and the roads run ahead of other work.
ahead=()
if [[ $(id -u) -eq 0 ]]; then
    ahead=(nice -n -10)
fi
desktop_session_track /usr/libexec/at-spi-bus-launcher --launch-immediately
desktop_session_track "${ahead[@]}" speech-dispatcher --run-single --timeout 0
speech_log=$work/orca.log
desktop_session_track "${ahead[@]}" /usr/bin/python3 "$here/orca_logged.py" "$speech_log" -u "$work/orca" \
    >"$work/orca.out" 2>&1
orca_pid=$desktop_session_pid

desktop_session_track "${ahead[@]}" /usr/bin/python3 "$here/screenreader_roads.py" "$program" "$logs" "$speech_log" "$@"
status=0
wait "$desktop_session_pid" || status=$?
exit "$status"
