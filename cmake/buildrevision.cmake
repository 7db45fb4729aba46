# Writes the short source revision into a header, touching it only when the revision changed so
# that an unchanged tree rebuilds nothing.
execute_process(
    COMMAND git rev-parse --short=7 HEAD
    WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE revision
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
)
if(NOT revision MATCHES "^[0-9a-f]+$")
    set(revision "0000000")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "#define VEXLO_SOURCE_REVISION \"${revision}\"\n")
