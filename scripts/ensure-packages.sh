#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are
# missing:
#
#   scripts/ensure-packages.sh                      # everything: the tests, their clients, the tools
#   scripts/ensure-packages.sh --build [PACKAGE...] # what building the program takes, and those named
#   scripts/ensure-packages.sh --program            # what building and starting it takes
#   scripts/ensure-packages.sh PACKAGE...           # only those named
set -euo pipefail

# The compiler and CMake, and Qt's development files (which bring in Qt's
# X11 platform plugin).
build=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev)
# A Wayland session needs Qt's Wayland platform plugin as well.
program=("${build[@]}" qt6-wayland)

packages=(
    "${build[@]}" make python3 dpkg-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format clang-tidy
    desktop-file-utils appstream
    # The lint step over every shell and Python script.
    shellcheck flake8
    # The real program on a display of its own (tests/e2e/desktop-session.sh):
    # the desktop roads, the start-up benchmark and the screenshot.
    xvfb openbox x11-utils dbus-daemon xdotool imagemagick xclip
    at-spi2-core python3-pyatspi
    # The same roads on Wayland (tests/e2e/wayland-session.sh): the sway
    # compositor on its headless backend, the program's Wayland platform
    # plugin, keys through wtype, screenshots through grim, the clipboard read
    # back through wl-paste. The pointer is spoken over the Wayland socket by
    # tests/e2e/wayland_pointer.py, as no Debian package offers one.
    sway qt6-wayland wtype grim wl-clipboard
    # The copy and the paste against the real spreadsheet (tests/e2e/test_calc.py):
    # Calc itself, and its UNO bridge for the system python to read its cells.
    libreoffice-calc python3-uno
    # The screen-reader roads (tests/e2e/test_screenreader.py): the screen reader Debian
    # ships, speaking through speech-dispatcher with espeak-ng, and the
    # locale sources for pt_BR.UTF-8, the user's language, which the roads
    # generate when the machine lacks it.
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
    # Start-up in instructions (bench/startup/measure.sh --instructions):
    # callgrind's count hardly moves from run to run, where the clock does.
    valgrind
    # The packaging check: lintian, and hardening-check from devscripts.
    lintian devscripts
)
case ${1:-} in
    --build) packages=("${build[@]}" "${@:2}") ;;
    --program) packages=("${program[@]}") ;;
    "") ;;
    *) packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
