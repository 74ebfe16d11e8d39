# Runs PROGRAM in WORK_DIR for SECONDS, with the environment already set.
# A program still running then has built its window and waits in its event
# loop; one that crashed, found no platform plugin or a missing library, or
# ended by itself, has not.

# ended_var gets how the program ended within SECONDS, or nothing if it was
# still running then; out_var gets its output.
function(run_program ended_var out_var)
    execute_process(
        COMMAND "${PROGRAM}"
        WORKING_DIRECTORY "${WORK_DIR}"
        TIMEOUT ${SECONDS}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(result STREQUAL "Process terminated due to timeout")
        set(${ended_var} "" PARENT_SCOPE)
    else()
        set(${ended_var} "${PROGRAM} ended within ${SECONDS} s (${result})" PARENT_SCOPE)
    endif()
    set(${out_var} "${output}${errors}" PARENT_SCOPE)
endfunction()

# Fails unless the program is still running after SECONDS.
function(expect_still_running out_var)
    run_program(ended said)
    if(ended)
        message(FATAL_ERROR "${ended}:\n${said}")
    endif()
    set(${out_var} "${said}" PARENT_SCOPE)
endfunction()
