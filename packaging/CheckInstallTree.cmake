# Installs the build into PREFIX and has appstreamcli check the tree whole:
# the metainfo, the menu entry it launches and the icon that entry names.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P CheckInstallTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${installed})")
endif()

foreach(file bin/Tarvell bin/tarvell share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/icons/hicolor/32x32/apps/${APP_ID}.png share/icons/hicolor/48x48/apps/${APP_ID}.png
             share/icons/hicolor/scalable/apps/${APP_ID}.svg share/man/man1/tarvell.1 share/man/man1/Tarvell.1)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The entry must start an installed command and name the installed icon.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${PREFIX}/bin/${exec})
    message(FATAL_ERROR "the menu entry starts '${exec}', which is not installed")
endif()
if(NOT EXISTS ${PREFIX}/share/icons/hicolor/48x48/apps/${icon}.png)
    message(FATAL_ERROR "the menu entry names the icon '${icon}', which is not installed")
endif()

execute_process(COMMAND appstreamcli validate-tree --no-net ${PREFIX} RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree found faults (${valid})")
endif()
