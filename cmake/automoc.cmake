# moc reads the headers that a source includes, wherever it finds them, for the macros they define.
# AUTOMOC hands it the compiler's own include directories too, and reading the C++ library's headers,
# which define nothing that moc needs, took over half of moc's time: the "Automatic MOC" steps were
# a tenth of a cold build. moc runs through a script that leaves the directories of the C++ library
# and the compiler out; it skips the headers that it then does not find.
block(SCOPE_FOR VARIABLES PROPAGATE CMAKE_AUTOMOC_EXECUTABLE)
    set(skipped ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(FILTER skipped INCLUDE REGEX "c\\+\\+|/gcc/|/clang/")
    list(TRANSFORM skipped PREPEND "\"-I")
    list(TRANSFORM skipped APPEND "\"")
    list(JOIN skipped "|" skipped)
    if(skipped)
        set(script ${CMAKE_BINARY_DIR}/moc-without-compiler-includes.sh)
        file(GENERATE OUTPUT ${script} CONTENT "#!/bin/sh
for argument do
    shift
    case $argument in
        ${skipped}) ;;
        *) set -- \"$@\" \"$argument\" ;;
    esac
done
exec \"$<TARGET_FILE:Qt6::moc>\" \"$@\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        set(CMAKE_AUTOMOC_EXECUTABLE ${script})
    endif()
endblock()
