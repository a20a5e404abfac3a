# Writes the package's machine-readable copyright file: the stanzas of
# copyright.in followed by the full texts of the two licences, taken from the
# licence files themselves so that each text lives in one place.
# Run as: cmake -DHEADER=copyright.in -DLICENSE=LICENSE -DOFL=OFL.txt -DOUTPUT=... -P MakeCopyright.cmake

# One licence paragraph: its name, then the text from the line that starts
# with FIRST, each line indented by one blank and each empty line a " .".
function(license_paragraph name file first out)
    file(STRINGS ${file} lines)
    set(text "License: ${name}\n")
    set(started FALSE)
    foreach(line IN LISTS lines)
        if(NOT started AND line MATCHES "^${first}")
            set(started TRUE)
        endif()
        if(started)
            if(line STREQUAL "")
                string(APPEND text " .\n")
            else()
                string(APPEND text " ${line}\n")
            endif()
        endif()
    endforeach()
    if(NOT started)
        message(FATAL_ERROR "${file} has no line starting with '${first}'")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${HEADER} header)
license_paragraph(MIT ${LICENSE} "Permission is hereby granted" mit)
license_paragraph(OFL-1.1 ${OFL} "SIL OPEN FONT LICENSE" ofl)
file(WRITE ${OUTPUT} "${header}\n${mit}\n${ofl}")
