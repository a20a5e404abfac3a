#!/usr/bin/env bash
# The end-to-end roads: the real program on a desktop of its own, driven by
# the desktop's own input and read back over AT-SPI (and, in the
# screen-reader suite, read aloud by Orca).
#
#   tests/e2e/run.sh SUITE PROGRAM [DIR] [ROAD...]  # one session, the roads in it (default: all)
#
# and, for ctest (CMakeLists.txt here), the same split in three, so that each
# road is a test of its own while the suite still shares one session:
#
#   tests/e2e/run.sh --start SUITE PROGRAM DIR      # starts the session, left running
#   tests/e2e/run.sh --road SUITE DIR ROAD          # one road in it
#   tests/e2e/run.sh --stop SUITE DIR               # ends it
#
# SUITE is one of
#   desktop       test_desktop.py on Xvfb under openbox, driven by X input
#   wayland       the same roads with the program natively on Wayland under
#                 sway (headless), driven by a virtual keyboard and pointer;
#                 as root sway and the program run as a user of the suite's own
#   calc          test_calc.py: the program and the real LibreOffice Calc, both
#                 ways through the clipboard (roads pt-BR, en-US, de-DE)
#   screenreader  test_screenreader.py: Debian's Orca reads the window aloud;
#                 what it says is read from its debug log
#   screenreader-en  test_screenreader_en.py: the same Orca in an English
#                 (en_US.UTF-8) session, given the program's Portuguese
#   gnumeric      test_gnumeric.py: the program and the real Gnumeric, both
#                 ways through the clipboard (roads pt-BR, en-US)
#   firefox       test_firefox.py: a report table copied from a page in the
#                 real Firefox ESR, pasted into the program
# A road is a test method test_<name> of the suite's class; ROAD is its name,
# with dashes or underscores (pick-and-add-back, pt-BR). A failed road leaves
# a screenshot of the whole screen in DIR (default: the program's folder); the
# screen-reader suite leaves Orca's log (orca-debug.log) there too. Leaves no
# process behind, also on failure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage="usage: run.sh SUITE PROGRAM [DIR] [ROAD...] | --start SUITE PROGRAM DIR | --road SUITE DIR ROAD | --stop SUITE DIR"

mode=all
case ${1:-} in
    --start | --start-detached | --road | --stop) mode=${1#--}; shift ;;
    -*) echo "$usage" >&2; exit 2 ;;
esac
suite=${1:?$usage}
shift

case $suite in
    desktop | calc | screenreader | screenreader-en | gnumeric | firefox)
        # shellcheck source=tests/e2e/desktop-session.sh
        source "$here/desktop-session.sh" ;;
    wayland)
        # shellcheck source=tests/e2e/wayland-session.sh
        source "$here/wayland-session.sh" ;;
    *) echo "no such suite: $suite ($usage)" >&2; exit 2 ;;
esac
case $suite in
    desktop | wayland) module=test_desktop class=DesktopRoads screenshots=desktop- ;;
    calc) module=test_calc class=CalcRoads screenshots="" ;;
    gnumeric) module=test_gnumeric class=GnumericRoads screenshots=gnumeric- ;;
    firefox) module=test_firefox class=FirefoxRoads screenshots=firefox- ;;
    screenreader) module=test_screenreader class=ScreenReaderRoads screenshots=screenreader- ;;
    screenreader-en) module=test_screenreader_en class=EnglishScreenReaderRoads screenshots=screenreader-en- ;;
esac

# What a road needs of the session, saved by --start for --road and --stop.
session_variables=(
    DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR HOME
    QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON LANG LC_ALL LANGUAGE LOCPATH
    XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME TARVELL_E2E_PROGRAM TARVELL_E2E_OUTPUT TARVELL_E2E_ORCA_LOG
)
orca_pid="" roads_dir=$here ahead=()

# The roads of the suite, as its class defines them, in that order.
suite_roads() {
    sed -n 's/^    def test_\([A-Za-z0-9_]*\)(.*/\1/p' "$here/$module.py"
}

# unittest's names for roads named on the command line (all when none is).
road_ids() {
    local known name
    known=$(suite_roads)
    # shellcheck disable=SC2086 # one road per word
    (($# > 0)) || set -- $known
    for name in "$@"; do
        name=${name#test_}
        name=${name//-/_}
        if ! grep -qx -- "$name" <<<"$known"; then
            echo "no such road in $suite: $name (roads: ${known//$'\n'/ })" >&2
            return 2
        fi
        echo "$module.$class.test_$name"
    done
}

# The desktop of the suite, with its program and output folder in the environment.
start_session() {
    local program=$1 output=$2
    mkdir -p "$output"
    if [[ -n $screenshots ]]; then
        rm -f "$output/$screenshots"*.png
    fi
    export TARVELL_E2E_PROGRAM=$program TARVELL_E2E_OUTPUT=$output
    case $suite in
        desktop | calc | gnumeric | firefox) desktop_session_start --window-manager --accessibility ;;
        wayland) start_wayland ;;
        screenreader) start_screen_reader pt_BR ;;
        screenreader-en) start_screen_reader en_US ;;
    esac
}

start_wayland() {
    wayland_session_start
    # The desktop's user may not reach the build or the checkout (CI's clone can
    # sit in root's home): the program and the roads run from the session's folder.
    local session=$desktop_session_dir
    mkdir "$session/roads" "$session/screenshots"
    cp "$TARVELL_E2E_PROGRAM" "$session/roads/Tarvell"
    cp "$here"/*.py "$session/roads/"
    [[ $(id -u) -ne 0 ]] || chown -R "$wayland_session_user:" "$session/roads" "$session/screenshots"
    wayland_output=$TARVELL_E2E_OUTPUT
    export TARVELL_E2E_PROGRAM=$session/roads/Tarvell TARVELL_E2E_OUTPUT=$session/screenshots
}

# Orca speaks through speech-dispatcher with espeak-ng into ALSA's null
# device: speech-dispatcher's default output, PulseAudio, is absent on a
# build machine, and Orca then waits half a minute in its speech client.
# Everything runs under the session's language, $1 (pt_BR, the user's; en_US),
# in UTF-8, generated here when the machine lacks it.
start_screen_reader() {
    local language=$1
    desktop_session_start --window-manager --accessibility
    local work=$desktop_session_dir

    # The user's language. A locale generated into a folder of our own (LOCPATH)
    # needs no root and changes nothing on the machine.
    if ! locale -a 2>/dev/null | grep -qix "$language.utf-\\?8"; then
        mkdir -p "$work/locale"
        localedef -i "$language" -f UTF-8 "$work/locale/$language.UTF-8"
        export LOCPATH=$work/locale
    fi
    # (This shell itself has no use for the locale; only what it starts speaks it.)
    { export LANG=$language.UTF-8 LC_ALL=$language.UTF-8 LANGUAGE=$language; } 2>/dev/null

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

    set_ahead
    desktop_session_track /usr/libexec/at-spi-bus-launcher --launch-immediately
    desktop_session_track "${ahead[@]}" speech-dispatcher --run-single --timeout 0
    export TARVELL_E2E_ORCA_LOG=$work/orca.log
    desktop_session_track "${ahead[@]}" /usr/bin/python3 "$here/orca_logged.py" "$TARVELL_E2E_ORCA_LOG" -u "$work/orca" \
        >"$work/orca.out" 2>&1
    orca_pid=$desktop_session_pid
}

# Qt gives a screen reader 100 ms to claim a key before the program gets it;
# on a loaded machine Orca's own keys (Where Am I) would reach the program.
# So, where allowed, the reader and the roads run ahead of other work.
set_ahead() {
    ahead=()
    if [[ $suite == screenreader* && $(id -u) -eq 0 ]]; then
        ahead=(nice -n -10)
    fi
}

# Runs the roads (unittest names) in the session; their status. The road
# program runs in a session of its own, which goes with what it started.
run_roads() {
    local status=0 pid
    set_ahead
    # unittest finds the suites in its working folder. With a -W of ours it
    # keeps Python's own warning filters, as the roads have always run: it
    # would show every warning of pyatspi's otherwise.
    local python=(/usr/bin/python3 -B -W ignore::DeprecationWarning -m unittest -v "$@")
    cd "$roads_dir"
    if [[ $suite == wayland ]]; then
        cd "$desktop_session_dir/roads"
        wayland_session_track "${python[@]}"
    else
        desktop_session_track "${ahead[@]}" "${python[@]}"
    fi
    pid=$desktop_session_pid
    wait "$pid" || status=$?
    desktop_session_end "$pid" || status=1
    if [[ $suite == wayland ]]; then
        mkdir -p "$wayland_output"
        cp -r "$desktop_session_dir/screenshots/." "$wayland_output/"
        if compgen -G "$wayland_output/desktop-*.png" >/dev/null; then
            echo "the screenshots of the failed roads are in $wayland_output"
        fi
    fi
    return "$status"
}

stop_session() {
    if [[ -n ${TARVELL_E2E_ORCA_LOG:-} && -f $TARVELL_E2E_ORCA_LOG ]]; then
        cp "$TARVELL_E2E_ORCA_LOG" "$TARVELL_E2E_OUTPUT/orca-debug.log" || true
    fi
    # Orca ignores TERM; asked once, its whole session goes with KILL.
    if [[ -n $orca_pid ]]; then
        kill -s TERM -- "-$orca_pid" 2>/dev/null || true
        sleep 0.3
        kill -s KILL -- "-$orca_pid" 2>/dev/null || true
        wait "$orca_pid" 2>/dev/null || true
    fi
    desktop_session_stop || { echo "the $suite roads left processes behind" >&2; return 1; }
}

state_file() {
    echo "$1/.$suite-session"
}

save_session() {
    local name
    {
        printf 'desktop_session_dir=%q\n' "$desktop_session_dir"
        printf 'desktop_session_ids=(%s)\n' "${desktop_session_ids[*]}"
        printf 'orca_pid=%q wayland_output=%q\n' "$orca_pid" "${wayland_output:-}"
        for name in "${session_variables[@]}"; do
            if [[ -v $name ]]; then
                printf 'export %s=%q\n' "$name" "${!name}"
            else
                printf 'unset %s\n' "$name"
            fi
        done
    } >"$(state_file "$1")"
}

load_session() {
    local state
    state=$(state_file "$1")
    if [[ ! -f $state ]]; then
        echo "no $suite session runs for $1 (run.sh --start first)" >&2
        return 1
    fi
    # shellcheck source=/dev/null
    source "$state"
    if [[ $suite == wayland ]]; then
        wayland_session_choose_user
    fi
}

# shellcheck disable=SC2317 # called by the trap
stop_on_exit() {
    stop_session || exit 1
}

case $mode in
    all)
        program=$(realpath "${1:?$usage}")
        output=$(realpath -m "${2:-$(dirname "$program")}")
        shift $(($# < 2 ? $# : 2))
        ids=$(road_ids "$@")
        trap stop_on_exit EXIT
        trap 'exit 130' INT TERM
        start_session "$program" "$output"
        # shellcheck disable=SC2086 # one name per word
        run_roads $ids
        ;;
    start)
        # The session outlives this script: its processes must not hold
        # ctest's pipes, so it starts with its output in a log, shown here.
        output=$(realpath -m "${2:?$usage}")
        mkdir -p "$output"
        log=$output/.$suite-session.log
        status=0
        "$here/run.sh" --start-detached "$suite" "$@" </dev/null >"$log" 2>&1 || status=$?
        cat "$log"
        exit "$status"
        ;;
    start-detached)
        program=$(realpath "${1:?$usage}")
        output=$(realpath -m "${2:?$usage}")
        # A session that an interrupted run left behind goes first.
        if [[ -f $(state_file "$output") ]]; then
            (load_session "$output" && stop_session) || true
            rm -f "$(state_file "$output")"
        fi
        trap stop_on_exit EXIT
        trap 'exit 130' INT TERM
        start_session "$program" "$output"
        save_session "$output"
        trap - EXIT
        echo "the $suite session runs (display ${DISPLAY:-$WAYLAND_DISPLAY})"
        ;;
    road)
        output=$(realpath -m "${1:?$usage}")
        ids=$(road_ids "${2:?$usage}")
        load_session "$output"
        trap 'desktop_session_end "$desktop_session_pid"; exit 130' INT TERM
        # shellcheck disable=SC2086 # one name per word
        run_roads $ids
        ;;
    stop)
        output=$(realpath -m "${1:?$usage}")
        # A session that failed to start has ended already.
        if [[ ! -f $(state_file "$output") ]]; then
            echo "no $suite session runs for $output"
            exit 0
        fi
        load_session "$output"
        rm -f "$(state_file "$output")" "$output/.$suite-session.log"
        stop_session
        ;;
esac
