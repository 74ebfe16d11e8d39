# What the tests expect, written once in tests/data/shown.json and
# tests/data/cases.json, as the C++ headers that the C++ tests and the
# benchmark include. tests/expected_headers.py writes them at build time
# into the build's generated/ folder, which is on the include path of every
# target that links the library made here:
#   tavrel_expected_headers(tavrel_expected tests/shown.hpp tests/cases.hpp)
# and the target's sources include them by those names
# (#include "tests/shown.hpp"), as if they lay in the source tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tavrel_expected_headers library)
    set(generated ${CMAKE_BINARY_DIR}/generated)
    list(TRANSFORM ARGN PREPEND ${generated}/ OUTPUT_VARIABLE headers)
    list(JOIN ARGN ", " names)
    add_custom_command(
        OUTPUT ${headers}
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/expected_headers.py ${generated} ${ARGN}
        DEPENDS
            ${PROJECT_SOURCE_DIR}/tests/expected_headers.py
            ${PROJECT_SOURCE_DIR}/tests/data/shown.json
            ${PROJECT_SOURCE_DIR}/tests/data/cases.json
            ${PROJECT_SOURCE_DIR}/tests/web/shown.py
            ${PROJECT_SOURCE_DIR}/tests/web/cases.py
        COMMENT "Writing what the tests expect into ${names}"
        VERBATIM)
    add_custom_target(${library}_headers DEPENDS ${headers})
    # A target that links the library waits for its headers.
    add_library(${library} INTERFACE)
    target_include_directories(${library} INTERFACE ${generated})
    add_dependencies(${library} ${library}_headers)
endfunction()
