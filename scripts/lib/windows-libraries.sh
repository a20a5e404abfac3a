# shellcheck shell=bash
# The libraries of the Windows build, sourced by scripts/windows.sh. Qt for
# Windows is cross-built from Debian's own qt6-base source with MinGW-w64 into
# a cache outside the work tree (~/.cache/tarvell/qt-windows/KEY), kept while
# its key matches: the source version, the options below, the toolchain file
# and the compiler's version. The build takes about 2,800 s of processor
# time (28 minutes on 2 cores), so it runs at most once per key.
#
# Only what the program uses is built: Core, Gui, Widgets and Test, the
# windows platform plugin, the offscreen one for the tests and the windows
# vista style. The build tools are Debian's own (moc, rcc, uic of the same
# 6.4.2, through QT_HOST_PATH).

windows_qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # The Windows libraries Qt carries itself, never the host's.
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
    # Modules and plugins the program does not use.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
    # Qt's -no-opengl: FEATURE_opengl=OFF alone leaves dynamicgl on, and the
    # windows plugin then fails to compile (QOpenGLStaticContext undeclared).
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    # Its pictures are all PNG, which Qt Gui reads itself.
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    # The source package lacks src/3rdparty/wintab, and MinGW has no wintab.h.
    -DFEATURE_tabletevent=OFF
    # direct2d stays on: in 6.4 the DirectWrite font database of the windows
    # platform plugin is only compiled with it.
)

# Platform plugins the program never loads, left out of the source before
# it is configured: the direct2d plugin (a second build of the windows one's
# sources, 58 of the 932 objects) and the minimal one. Part of the cache key.
windows_qt_unused_plugins=(direct2d minimal)

windows_qt_drop_unused_plugins() {
    local platforms=$1/src/plugins/platforms/CMakeLists.txt plugin
    for plugin in "${windows_qt_unused_plugins[@]}"; do
        grep -q "add_subdirectory($plugin)" "$platforms" || {
            echo "windows-qt: no add_subdirectory($plugin) in $platforms" >&2
            return 1
        }
        sed -i "/add_subdirectory($plugin)/d" "$platforms"
    done
}

# Prints the version of qt6-base to build: that of Debian's Qt build tools
# on this machine, which the cross build uses. apt-get source needs a deb-src
# entry for the system's own Debian archive and suites: it is added where the
# machine has none.
windows_qt_source_version() {
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
        windows_qt_add_deb_src >&2
    fi
    dpkg-query -W -f='${Version}' qt6-base-dev-tools
}

windows_as_root() {
    if [[ $(id -u) -ne 0 ]]; then
        sudo "$@"
    else
        "$@"
    fi
}

windows_qt_add_deb_src() {
    local lists=/etc/apt/sources.list.d
    echo "Adding source entries for the system's Debian archive to $lists"
    if [[ -f $lists/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' "$lists/debian.sources" |
            windows_as_root tee "$lists/tarvell-deb-src.sources" >/dev/null
    fi
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | windows_as_root tee "$lists/tarvell-deb-src.list" >/dev/null
    fi
    windows_as_root apt-get update -qq
}

# Sets windows_qt_prefix to the cached Qt for Windows, building it first if
# the cache has none for the current key.
windows_qt() {
    local root=$1 jobs=${2:-4}
    local version toolchain_sum key cache
    version=$(windows_qt_source_version)
    [[ -n $version ]] || {
        echo "windows-qt: no qt6-base source version" >&2
        return 1
    }
    toolchain_sum=$(sha256sum "$root/cmake/windows-toolchain.cmake" | cut -c1-64)
    key=$({
        echo "$version"
        printf '%s\n' "${windows_qt_options[@]}"
        printf 'without %s\n' "${windows_qt_unused_plugins[@]}"
        echo "$toolchain_sum"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
    } | sha256sum | cut -c1-16)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarvell/qt-windows
    windows_qt_prefix=$cache/$version-$key
    if [[ -f $windows_qt_prefix/.complete ]]; then
        return 0
    fi
    echo "Building Qt $version for Windows into $windows_qt_prefix (once per key)"
    local work=$cache/work-$key
    rm -rf "$work" "$windows_qt_prefix"
    mkdir -p "$work/source"
    (cd "$work/source" && apt-get source -qq --download-only "qt6-base=$version" &&
        dpkg-source -x ./*.dsc qtbase >/dev/null) || return 1
    windows_qt_drop_unused_plugins "$work/source/qtbase" || return 1
    # The toolchain file is copied, so that the cached Qt names none of the
    # work tree's paths.
    cp "$root/cmake/windows-toolchain.cmake" "$work/toolchain.cmake"
    local started=$SECONDS
    cmake -S "$work/source/qtbase" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$windows_qt_prefix" \
        "${windows_qt_options[@]}" >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        return 1
    }
    cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        return 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || {
        tail -n 20 "$work/install.log" >&2
        return 1
    }
    echo "Qt for Windows built in $((SECONDS - started)) s"
    touch "$windows_qt_prefix/.complete"
    rm -rf "$work"
}

# Sets windows_gtest_prefix to GoogleTest built for Windows from Debian's own
# source (/usr/src/googletest, package googletest), cached like Qt.
windows_gtest() {
    local root=$1 jobs=${2:-4}
    local key cache
    key=$({
        dpkg-query -W -f='${Version}\n' googletest
        sha256sum "$root/cmake/windows-toolchain.cmake" | cut -c1-64
        x86_64-w64-mingw32-g++-posix --version | head -n 1
    } | sha256sum | cut -c1-16)
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarvell/gtest-windows
    windows_gtest_prefix=$cache/$key
    if [[ -f $windows_gtest_prefix/.complete ]]; then
        return 0
    fi
    echo "Building GoogleTest for Windows into $windows_gtest_prefix (once per key)"
    local work=$cache/work-$key
    rm -rf "$work" "$windows_gtest_prefix"
    mkdir -p "$work"
    cp "$root/cmake/windows-toolchain.cmake" "$work/toolchain.cmake"
    {
        cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$windows_gtest_prefix" -DBUILD_SHARED_LIBS=OFF &&
            cmake --build "$work/build" -j "$jobs" &&
            cmake --install "$work/build"
    } >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        return 1
    }
    touch "$windows_gtest_prefix/.complete"
    rm -rf "$work"
}
