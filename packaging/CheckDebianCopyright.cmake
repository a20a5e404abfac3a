# Checks that debian/copyright carries the two licences word for word as the
# licence files have them, so that a change to one is not missed in the other.
# Run as: cmake -DCOPYRIGHT=debian/copyright -DLICENSE=LICENSE -DOFL=OFL.txt -P CheckDebianCopyright.cmake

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

file(READ ${COPYRIGHT} copyright)
license_paragraph(MIT ${LICENSE} "Permission is hereby granted" mit)
license_paragraph(OFL-1.1 ${OFL} "SIL OPEN FONT LICENSE" ofl)
foreach(paragraph mit ofl)
    string(FIND "${copyright}" "${${paragraph}}" at)
    if(at EQUAL -1)
        string(REGEX MATCH "^[^\n]*" name "${${paragraph}}")
        message(FATAL_ERROR "${COPYRIGHT} does not carry '${name}' as the licence file has it")
    endif()
endforeach()
