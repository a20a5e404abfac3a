# shellcheck shell=bash
# A private Wayland desktop for scripts that drive the real window: sway on
# its headless backend, a private D-Bus session bus and one virtual keyboard
# kept for the whole run. Source this file, then:
#
#   wayland_session_start              # sway, the bus and the keyboard
#   wayland_session_track COMMAND...   # runs COMMAND as the desktop's user, ended by stop
#   desktop_session_stop               # ends everything started here
#
# sway refuses to run as root, so as root everything runs as a system user of
# the suite's own (wayland_session_user, made on first use); otherwise as the
# caller. The session's folder (desktop_session_dir) belongs to that user: it
# holds the runtime folder (the Wayland, sway and accessibility sockets), the
# configuration and whatever the commands need to read or write there. start
# exports WAYLAND_DISPLAY, SWAYSOCK, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS
# and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, so Qt publishes its widgets to
# AT-SPI. It unsets DISPLAY and QT_QPA_PLATFORM, as in a Wayland-only session:
# the program has to choose Wayland by itself.
# Processes are tracked and ended as in desktop-session.sh, whose stop this
# uses. Callers should `trap desktop_session_stop EXIT`.

wayland_session_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/desktop-session.sh
source "$wayland_session_lib/desktop-session.sh"

wayland_session_user=tarvell-desktop
wayland_session_as_user=()

# Makes the suite's own user when run as root; the same user on later runs.
wayland_session_choose_user() {
    if [[ $(id -u) -ne 0 ]]; then
        wayland_session_user=$(id -un)
        wayland_session_as_user=()
        return 0
    fi
    if ! id -u "$wayland_session_user" >/dev/null 2>&1; then
        # No home and no login: the user only runs the desktop's processes.
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$wayland_session_user" 2>/dev/null ||
            id -u "$wayland_session_user" >/dev/null # made meanwhile by a parallel run
    fi
    wayland_session_as_user=(setpriv --reuid="$wayland_session_user" --regid="$wayland_session_user" --init-groups)
}

# Runs a command as the desktop's user, tracked like desktop_session_track.
wayland_session_track() {
    desktop_session_track "${wayland_session_as_user[@]}" "$@"
}

wayland_session_has_keyboard() {
    swaymsg -t get_inputs --raw | grep -q '"type": "keyboard"'
}

wayland_session_start() {
    wayland_session_choose_user
    # The desktop's user must reach the folder: as root not under a TMPDIR of root's.
    local parent=${TMPDIR:-/tmp}
    [[ $(id -u) -ne 0 ]] || parent=/tmp
    desktop_session_dir=$(mktemp -d "$parent/tarvell-wayland.XXXXXX")
    local dir=$desktop_session_dir
    mkdir -m 700 "$dir/runtime"
    # Floating windows: sway would tile them otherwise, and the window must
    # keep the size it asks for, as under a stacking window manager. No X
    # server: the program must run on Wayland itself. Once sway runs its first
    # command it names its sockets.
    cat >"$dir/sway.config" <<EOF
output HEADLESS-1 resolution 1280x1024 position 0 0
for_window [app_id=".*"] floating enable
xwayland disable
exec printenv WAYLAND_DISPLAY SWAYSOCK >$dir/sway-ready
EOF
    [[ $(id -u) -ne 0 ]] || chown -R "$wayland_session_user:" "$dir"
    export HOME=$dir XDG_RUNTIME_DIR=$dir/runtime
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK

    desktop_session_start_bus wayland_session_track || return 1

    # No devices of the machine's: input comes only from virtual devices.
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        wayland_session_track sway --config "$dir/sway.config" >"$dir/sway.log" 2>&1
    desktop_session_wait_line "$dir/sway-ready" 100 && [[ $(wc -l <"$dir/sway-ready") -eq 2 ]] ||
        desktop_session_fail sway "$dir/sway.log" || return 1
    WAYLAND_DISPLAY=$(sed -n 1p "$dir/sway-ready")
    SWAYSOCK=$(sed -n 2p "$dir/sway-ready")
    export WAYLAND_DISPLAY SWAYSOCK
    unset QT_QPA_PLATFORM
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    # Every wtype call adds a virtual keyboard and removes it when it ends;
    # with no keyboard left on the seat, Qt drops its keyboard focus and later
    # keys go nowhere. This one stays (it only sleeps) until stop ends it.
    wayland_session_track wtype -s 86400000 -k F24 2>"$dir/wtype.log"
    desktop_session_wait_for 100 wayland_session_has_keyboard ||
        desktop_session_fail "the virtual keyboard" "$dir/wtype.log" || return 1
}
