# vexlo_add_pixel_icons(<list variable> SOURCE_DIR <dir> OUTPUT_DIR <dir> DENSITIES <n>... ICONS <name>...)
#
# Renders each icon's text pixel map <SOURCE_DIR>/<name>.txt at build time into <name>.png and,
# for every further density n, <name>@nx.png in OUTPUT_DIR, and appends the files to the list.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(vexlo_add_pixel_icons files)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SOURCE_DIR;OUTPUT_DIR" "DENSITIES;ICONS")
    set(rendered ${${files}})
    foreach(name IN LISTS ARG_ICONS)
        set(outputs)
        foreach(density IN LISTS ARG_DENSITIES)
            if(density EQUAL 1)
                list(APPEND outputs ${ARG_OUTPUT_DIR}/${name}.png)
            else()
                list(APPEND outputs ${ARG_OUTPUT_DIR}/${name}@${density}x.png)
            endif()
        endforeach()
        add_custom_command(
            OUTPUT ${outputs}
            COMMAND Python3::Interpreter ${ARG_SOURCE_DIR}/pixelmap.py ${ARG_SOURCE_DIR}/${name}.txt
                    --palette ${ARG_SOURCE_DIR}/palette.colours --output-dir ${ARG_OUTPUT_DIR}
                    --densities ${ARG_DENSITIES}
            DEPENDS ${ARG_SOURCE_DIR}/pixelmap.py ${ARG_SOURCE_DIR}/palette.colours ${ARG_SOURCE_DIR}/${name}.txt
            COMMENT "Rendering icon ${name}"
            VERBATIM
        )
        list(APPEND rendered ${outputs})
    endforeach()
    set(${files} ${rendered} PARENT_SCOPE)
endfunction()
