# Runs PROGRAM in WORK_DIR for SECONDS, with the environment already set,
# and fails unless it is still running then: a program that crashed, found
# no platform plugin or a missing library, or ended by itself, has not built
# its window and waited in its event loop. Its output goes to out_var.
function(expect_still_running out_var)
    execute_process(
        COMMAND "${PROGRAM}"
        WORKING_DIRECTORY "${WORK_DIR}"
        TIMEOUT ${SECONDS}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT result STREQUAL "Process terminated due to timeout")
        message(FATAL_ERROR "${PROGRAM} ended within ${SECONDS} s (${result}):\n${output}${errors}")
    endif()
    set(${out_var} "${output}${errors}" PARENT_SCOPE)
endfunction()
