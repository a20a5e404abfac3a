# Starts the program with no display and no platform named, and checks that
# it says so in one line and ends with status 1 instead of aborting.
# Run as: cmake -DTARVELL=<path of Tarvell> -P NoDisplayExit.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            ${TARVELL}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
set(expected "Tarvell: no display found (DISPLAY is not set)\n")
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status '${status}', expected 1; standard error:\n${err}")
endif()
if(NOT err STREQUAL expected)
    message(FATAL_ERROR "standard error was:\n${err}\nexpected:\n${expected}")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "standard output was not empty:\n${out}")
endif()
