# The tests of the Windows build run under Wine through wine-run.sh, which
# every test program gets as its emulator. It finds Qt's and MinGW's runtime
# libraries on WINEPATH and starts each program through wine_environment,
# which sets the variables named QT_* that Wine drops.
set(qt_bin "")
if(TARVELL_BUILD_UI)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
    set(qt_bin ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()

add_executable(wine_environment ${CMAKE_CURRENT_LIST_DIR}/WineEnvironment.cpp)
set_target_properties(wine_environment PROPERTIES OUTPUT_NAME wine-environment RUNTIME_OUTPUT_DIRECTORY
                                                                               ${PROJECT_BINARY_DIR}/wine)
tarvell_warnings(wine_environment)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll OUTPUT_VARIABLE libstdcxx
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll OUTPUT_VARIABLE winpthread
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(libstdcxx_dir ${libstdcxx} DIRECTORY)
get_filename_component(winpthread_dir ${winpthread} DIRECTORY)

set(TARVELL_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine/prefix)
set(TARVELL_WINE_LAUNCHER ${PROJECT_BINARY_DIR}/wine/wine-environment.exe)
set(wine_path "")
foreach(dir ${qt_bin} ${libstdcxx_dir} ${winpthread_dir})
    string(REPLACE "/" "\\" dir "Z:${dir}")
    list(APPEND wine_path ${dir})
endforeach()
list(JOIN wine_path ";" TARVELL_WINE_PATH)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine/wine-run.sh)
