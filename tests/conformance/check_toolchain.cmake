# Builds the engine and its conformance runner with one toolchain of
# cmake/toolchains/, runs it and the reference runner, and fails on the
# first line where the two differ:
#   cmake -DTOOLCHAIN=mingw-w64 -DSOURCE_DIR=. -DWORK_DIR=build/conformance/mingw-w64
#         -DREFERENCE=build/tests/conformance/conformance_runner
#         -DFAST_FLOAT_INCLUDE=/usr/include -DGENERATOR=Ninja -P check_toolchain.cmake
foreach(variable IN ITEMS TOOLCHAIN SOURCE_DIR WORK_DIR REFERENCE FAST_FLOAT_INCLUDE GENERATOR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "check_toolchain.cmake needs -D${variable}=...")
    endif()
endforeach()

# The other compilers get fast_float's headers and nothing else of the
# host's include folder.
file(REMOVE_RECURSE "${WORK_DIR}/fast_float")
file(COPY "${FAST_FLOAT_INCLUDE}/fast_float" DESTINATION "${WORK_DIR}/fast_float")

# Configured afresh each time, so that a changed toolchain file takes
# effect; ninja still rebuilds only what changed. The build type and its
# flags are the toolchain file's own, those its builds ship with: for
# wasm32-wasi, the page's.
set(build_dir "${WORK_DIR}/build")
file(REMOVE "${build_dir}/CMakeCache.txt")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build_dir} -G ${GENERATOR}
            -DCMAKE_TOOLCHAIN_FILE=${SOURCE_DIR}/cmake/toolchains/${TOOLCHAIN}.cmake
            -DTAVREL_ENGINE_ONLY=ON
            -DTAVREL_FAST_FLOAT_INCLUDE=${WORK_DIR}/fast_float
    OUTPUT_VARIABLE configure_output ERROR_VARIABLE configure_output
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${TOOLCHAIN}: configuring failed:\n${configure_output}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build_dir}
    OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${TOOLCHAIN}: building failed:\n${build_output}")
endif()

include(${build_dir}/conformance_runner_command.cmake)
foreach(side IN ITEMS reference toolchain)
    if(side STREQUAL "reference")
        set(command ${REFERENCE})
    else()
        set(command ${RUNNER_COMMAND})
    endif()
    execute_process(COMMAND ${command}
        OUTPUT_FILE ${WORK_DIR}/${side}.txt ERROR_VARIABLE errors
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${TOOLCHAIN}: ${side} runner ${command} failed (${failed}):\n${errors}")
    endif()
endforeach()

# Windows ends its lines with CR LF.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files --ignore-eol ${WORK_DIR}/reference.txt ${WORK_DIR}/toolchain.txt
    RESULT_VARIABLE differ)
file(STRINGS ${WORK_DIR}/reference.txt reference_lines)
list(LENGTH reference_lines reference_count)
if(reference_count LESS 1000)
    message(FATAL_ERROR "The reference runner printed ${reference_count} lines; expected the corpus and thousands of random cases")
endif()
if(NOT differ)
    message(STATUS "${TOOLCHAIN}: ${reference_count} cases, each with the reference's outcome")
    return()
endif()

# The lines hold no ";" or bracket, so that each is one element of a list.
file(STRINGS ${WORK_DIR}/toolchain.txt toolchain_lines)
list(TRANSFORM toolchain_lines REPLACE "\r$" "")
list(LENGTH toolchain_lines toolchain_count)
math(EXPR last "${reference_count} - 1")
foreach(index RANGE ${last})
    list(GET reference_lines ${index} expected)
    if(index LESS toolchain_count)
        list(GET toolchain_lines ${index} actual)
    else()
        set(actual "(no line)")
    endif()
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${TOOLCHAIN} differs from the reference at case ${index}:\n"
                            "  reference: ${expected}\n  ${TOOLCHAIN}: ${actual}")
    endif()
endforeach()
message(FATAL_ERROR "${TOOLCHAIN} printed ${toolchain_count} lines, the reference ${reference_count}")
