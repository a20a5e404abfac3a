# shellcheck shell=bash
# A private X desktop for scripts that drive the real window: an Xvfb display
# of its own, a private D-Bus session bus and, when asked, the openbox window
# manager. Source this file, then:
#
#   desktop_session_start [--window-manager | --no-window-manager] [--accessibility]
#   desktop_session_track COMMAND...   # runs COMMAND in the background, ended by stop
#   desktop_session_stop               # ends everything started here
#
# start exports DISPLAY, DBUS_SESSION_BUS_ADDRESS and QT_QPA_PLATFORM=xcb; with
# --accessibility also QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, so Qt publishes its
# widgets to AT-SPI. Every process is started in a session (setsid) of its
# own, and stop ends every process of those sessions, including the ones that
# D-Bus starts on demand (the accessibility bus and its registry). Callers
# should `trap desktop_session_stop EXIT`.

desktop_session_dir=""
desktop_session_ids=()
desktop_session_pid=""

# Waits up to $2 tenths of a second for file $1 to hold a whole line.
desktop_session_wait_line() {
    local file=$1 tenths=$2
    while ((tenths-- > 0)); do
        if [[ -s $file ]] && [[ $(tail -c 1 "$file" | od -An -c) == *'\n'* ]]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to $1 tenths of a second for command $2... to succeed.
desktop_session_wait_for() {
    local tenths=$1
    shift
    until "$@" >/dev/null 2>&1; do
        ((tenths-- > 0)) || return 1
        sleep 0.1
    done
}

# Says that $1 did not start, with its log $2; fails.
desktop_session_fail() {
    echo "$1 did not start:" >&2
    cat "$2" >&2
    return 1
}

# A bus of the session's own, so nothing reaches the user's desktop session
# and no bus is started on demand behind our back: started through the
# tracking command $1... (desktop_session_track, or one that runs it as
# another user), its address exported.
desktop_session_start_bus() {
    local dir=$desktop_session_dir
    "$@" dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$dir/bus" 2>"$dir/dbus.log"
    desktop_session_wait_line "$dir/bus" 100 || desktop_session_fail dbus-daemon "$dir/dbus.log" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# A window manager announces itself on the root window once it manages.
desktop_session_has_window_manager() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Runs a command in a session of its own, remembered for desktop_session_stop.
# Its pid (which is also its session id) is left in desktop_session_pid.
desktop_session_track() {
    setsid "$@" &
    desktop_session_pid=$!
    desktop_session_ids+=("$desktop_session_pid")
}

desktop_session_start() {
    local window_manager=0 accessibility=0
    while (($# > 0)); do
        case $1 in
            --window-manager) window_manager=1 ;;
            --no-window-manager) window_manager=0 ;;
            --accessibility) accessibility=1 ;;
            *) echo "desktop_session_start: unknown option $1" >&2; return 2 ;;
        esac
        shift
    done
    desktop_session_dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvell-desktop.XXXXXX")
    # A runtime folder of our own: the accessibility bus puts its socket there.
    mkdir -m 700 "$desktop_session_dir/runtime"
    export XDG_RUNTIME_DIR=$desktop_session_dir/runtime

    # -displayfd: the server picks a free display itself and names it once it
    # accepts connections. -noreset: it must not reset whenever its last
    # client goes, or the next one fails to connect during the reset.
    desktop_session_track Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$desktop_session_dir/display" 2>"$desktop_session_dir/xvfb.log"
    desktop_session_wait_line "$desktop_session_dir/display" 100 ||
        desktop_session_fail Xvfb "$desktop_session_dir/xvfb.log" || return 1
    DISPLAY=":$(head -n 1 "$desktop_session_dir/display")"
    export DISPLAY

    desktop_session_start_bus desktop_session_track || return 1
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    if ((accessibility)); then
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi

    if ((window_manager)); then
        desktop_session_track openbox --sm-disable >"$desktop_session_dir/openbox.log" 2>&1
        desktop_session_wait_for 100 desktop_session_has_window_manager ||
            desktop_session_fail openbox "$desktop_session_dir/openbox.log" || return 1
    fi
}

# Ends the sessions in the reverse order of their start, so that the programs
# go before the window manager, the bus and finally the display they use.
desktop_session_stop() {
    local status=0 index
    for ((index = ${#desktop_session_ids[@]} - 1; index >= 0; index--)); do
        desktop_session_end "${desktop_session_ids[index]}" || status=1
    done
    wait 2>/dev/null || true
    desktop_session_ids=()
    if [[ -n $desktop_session_dir ]]; then
        rm -rf "$desktop_session_dir"
        desktop_session_dir=""
    fi
    return "$status"
}

# The pids of the processes still alive in session $1. A zombie has ended:
# a session left running by run.sh --start is no child of the shell that
# ends it, and its processes wait for init to reap them.
desktop_session_members() {
    ps -eo pid=,sid=,stat= | awk -v sid="$1" '$2 == sid && $3 !~ /^Z/ { print $1 }'
}

# Ends every process of session $1: TERM, and KILL for what is left after 3 s.
desktop_session_end() {
    local sid=$1 signal tries members
    for signal in TERM KILL; do
        members=$(desktop_session_members "$sid")
        [[ -z $members ]] && return 0
        # shellcheck disable=SC2086 # one pid per word
        kill -s "$signal" $members 2>/dev/null || true
        for ((tries = 0; tries < 30; tries++)); do
            [[ -z $(desktop_session_members "$sid") ]] && return 0
            sleep 0.1
        done
    done
    echo "desktop session: processes left behind:" >&2
    ps -o pid,sid,args -s "$sid" >&2 || true
    return 1
}
