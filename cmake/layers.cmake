# The levels of the editor's native code. Code includes headers by folder ("projects/project.h");
# a level's library has an include directory holding one link per folder of its own, named after
# the folder, and passes it on to the levels above, so that a header of a higher level is not found
# and including it fails to compile.

# vexlo_add_layer(<target> LINK <library>... URI <uri> PLUGIN <plugin target>
#                 CLASS_NAME <plugin class> TYPEINFO <file> [IMPORTS <uri>...])
#
# Declares a level in the CMakeLists.txt of its first folder: a static library linking the levels
# below and the toolkit through LINK, whose QML types form the module URI.
function(vexlo_add_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "URI;PLUGIN;CLASS_NAME;TYPEINFO" "LINK;IMPORTS")
    add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${target})
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    vexlo_add_layer_folder(${target})

    # Registered statically: the registration runs when a document first imports the module.
    # The generated registration includes the headers by file name from the library's source
    # folder, the folder declaring it, which the module adds to the include path.
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        PLUGIN_TARGET ${ARG_PLUGIN}
        CLASS_NAME ${ARG_CLASS_NAME}
        TYPEINFO ${ARG_TYPEINFO}
        IMPORTS ${ARG_IMPORTS}
        DEPENDENCIES QtQuick
        NO_GENERATE_EXTRA_QMLDIRS
    )
endfunction()

# vexlo_add_layer_folder(<target>)
#
# Makes the current source folder part of the level: its link in the level's include directory,
# and the folder itself for the registration's includes by file name.
function(vexlo_add_layer_folder target)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include/${target})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/include/${target}/${folder} SYMBOLIC)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
