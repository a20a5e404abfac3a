# The layers of cmake/layers.txt, enforced by the compiler. A library made a
# layer with tarvell_layer(target folder) finds on its include path only its
# own folder and the folders below it: an include root of symbolic links into
# the source tree, build/layers/<target>/, instead of the source root. An
# include that runs the wrong way names a header that is not there, and the
# build of that library fails.
#
# The tests, benchmarks and fuzz targets stand above every layer and include
# from the source root.

function(tarvell_read_layers)
    set(rule ${PROJECT_SOURCE_DIR}/cmake/layers.txt)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rule})
    file(STRINGS ${rule} lines REGEX "^[^#]")
    set(layers "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([^: ]+):(.*)$")
            message(FATAL_ERROR "cmake/layers.txt: cannot read '${line}'")
        endif()
        set(folder ${CMAKE_MATCH_1})
        separate_arguments(builds_on UNIX_COMMAND "${CMAKE_MATCH_2}")
        set(below "")
        foreach(lower IN LISTS builds_on)
            if(NOT lower IN_LIST layers)
                message(FATAL_ERROR "cmake/layers.txt: ${folder} builds on ${lower}, which is not named above it")
            endif()
            get_property(lower_below GLOBAL PROPERTY TARVELL_LAYER_BELOW_${lower})
            list(APPEND below ${lower} ${lower_below})
        endforeach()
        list(REMOVE_DUPLICATES below)
        set_property(GLOBAL PROPERTY TARVELL_LAYER_BELOW_${folder} ${below})
        list(APPEND layers ${folder})
    endforeach()
    set_property(GLOBAL PROPERTY TARVELL_LAYERS ${layers})
endfunction()
tarvell_read_layers()

function(tarvell_layer target folder)
    get_property(layers GLOBAL PROPERTY TARVELL_LAYERS)
    if(NOT folder IN_LIST layers)
        message(FATAL_ERROR "${target}: ${folder} is not a layer of cmake/layers.txt")
    endif()
    get_property(shown GLOBAL PROPERTY TARVELL_LAYER_BELOW_${folder})
    list(APPEND shown ${folder})
    list(SORT shown)

    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    foreach(layer IN LISTS shown)
        # A folder that holds other layers (ui/ with the program entry,
        # ui/startup/ with each system's start) shows its own files, not the
        # layers inside it: those are shown only where they lie below.
        set(holds_layers FALSE)
        foreach(other IN LISTS layers)
            string(FIND "${other}" "${layer}/" at)
            if(at EQUAL 0)
                set(holds_layers TRUE)
            endif()
        endforeach()
        # Its .clang-tidy goes along, for the checks of its headers where
        # they are included.
        if(holds_layers)
            file(MAKE_DIRECTORY ${root}/${layer})
            file(GLOB own LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}/${layer}
                 ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/.clang-tidy)
            foreach(header IN LISTS own)
                file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer}/${header} ${root}/${layer}/${header} SYMBOLIC)
            endforeach()
        else()
            get_filename_component(parent ${root}/${layer} DIRECTORY)
            file(MAKE_DIRECTORY ${parent})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${root}/${layer} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${root})
    set_target_properties(${target} PROPERTIES TARVELL_LAYER ${folder})
    set_property(GLOBAL APPEND PROPERTY TARVELL_LAYER_TARGETS ${target})
endfunction()

# Called once all targets exist: a layer links only libraries of its own
# folder and of the folders below it, so that the declared dependencies tell
# the same story as the includes.
function(tarvell_check_layer_links)
    get_property(targets GLOBAL PROPERTY TARVELL_LAYER_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(folder ${target} TARVELL_LAYER)
        get_property(below GLOBAL PROPERTY TARVELL_LAYER_BELOW_${folder})
        get_target_property(links ${target} LINK_LIBRARIES)
        foreach(linked IN LISTS links)
            if(NOT TARGET ${linked})
                continue()
            endif()
            get_target_property(linked_folder ${linked} TARVELL_LAYER)
            if(linked_folder AND NOT linked_folder STREQUAL folder AND NOT linked_folder IN_LIST below)
                message(FATAL_ERROR "${target} (${folder}/) links ${linked} (${linked_folder}/), "
                                    "which cmake/layers.txt does not put below it")
            endif()
        endforeach()
    endforeach()
endfunction()
