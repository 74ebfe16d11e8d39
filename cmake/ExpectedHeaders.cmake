# What the tests expect, written once in tests/data/*.json, as the C++
# headers that the C++ tests and the benchmark include. The module
# tests.expected.headers writes them at build time into the build's
# generated/ folder, which is on the include path of every target that
# links the library made here:
#   tavrel_expected_headers(tavrel_expected tests/shown.hpp tests/cases.hpp)
# and the target's sources include them by those names
# (#include "tests/shown.hpp"), as if they lay in the source tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tavrel_expected_headers library)
    set(generated ${CMAKE_BINARY_DIR}/generated)
    list(TRANSFORM ARGN PREPEND ${generated}/ OUTPUT_VARIABLE headers)
    list(JOIN ARGN ", " names)
    file(GLOB readers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/expected/*.py)
    file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/data/*.json)
    # -B: the readers, imported from the source tree, leave no compiled
    # copy there.
    add_custom_command(
        OUTPUT ${headers}
        COMMAND ${Python3_EXECUTABLE} -B -m tests.expected.headers ${generated} ${ARGN}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DEPENDS ${readers} ${tables}
        COMMENT "Writing what the tests expect into ${names}"
        VERBATIM)
    add_custom_target(${library}_headers DEPENDS ${headers})
    # A target that links the library waits for its headers.
    add_library(${library} INTERFACE)
    target_include_directories(${library} INTERFACE ${generated})
    add_dependencies(${library} ${library}_headers)
endfunction()
