# Starts the program wherever no platform can start, and checks that each
# time it names the cause in one line on the standard error and ends with
# status 1 instead of Qt's abort.
# Run as: cmake -DTARVELL=<path of Tarvell> -DQT_PLATFORMS=<Qt's platforms plugin folder>
#               -DWORK=<scratch folder> -P NoDisplayExit.cmake

# An X display number that no server holds, neither as a socket file nor in
# the abstract namespace.
file(READ /proc/net/unix sockets)
set(free 4000)
while(EXISTS /tmp/.X11-unix/X${free} OR EXISTS /tmp/.X${free}-lock OR sockets MATCHES "@/tmp/.X11-unix/X${free}\n")
    math(EXPR free "${free} + 1")
endwhile()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
set(gone_socket ${WORK}/runtime/wayland-gone)
if(EXISTS ${QT_PLATFORMS}/libqwayland-generic.so)
    set(wayland_cause "cannot connect to the Wayland display '${gone_socket}'")
else()
    set(wayland_cause "the Qt Wayland platform plugin is not installed (Debian package qt6-wayland)")
endif()

set(failures "")
# Runs the program with the environment changes and arguments given and
# compares its standard error with the one line expected.
function(expect_one_line name line)
    cmake_parse_arguments(PARSE_ARGV 2 run "" "" "SET;ARGS")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                --unset=XDG_SESSION_TYPE XDG_RUNTIME_DIR=${WORK}/runtime ${run_SET} ${TARVELL} ${run_ARGS}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT status STREQUAL "1" OR NOT err STREQUAL "${line}\n" OR NOT out STREQUAL "")
        string(APPEND failures "${name}: status '${status}', standard error:\n${err}expected status 1 and:\n${line}\n"
               "standard output:\n${out}\n\n")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

expect_one_line("no display named" "Tarvell: no display found (DISPLAY is not set)")
expect_one_line("an X display that no server holds" "Tarvell: no display found (cannot open the X display ':${free}')"
                SET DISPLAY=:${free})
expect_one_line("X11 forced without a display" "Tarvell: no display found (DISPLAY is not set)"
                SET QT_QPA_PLATFORM=xcb)
expect_one_line("X11 forced on the command line" "Tarvell: no display found (DISPLAY is not set)"
                ARGS -platform xcb)
expect_one_line("a forced platform that is not installed"
                "Tarvell: no display found (the Qt platform plugin 'nosuchplatform' is not installed)"
                SET QT_QPA_PLATFORM=nosuchplatform)
expect_one_line("a Wayland display that is gone" "Tarvell: no display found (${wayland_cause}; DISPLAY is not set)"
                SET WAYLAND_DISPLAY=${gone_socket})
file(REMOVE_RECURSE ${WORK})

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
