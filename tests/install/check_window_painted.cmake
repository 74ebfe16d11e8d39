cmake_minimum_required(VERSION 3.25)
# Starts PROGRAM on Qt's minimal platform, which saves every frame a window
# puts on its screen as outputNNNN.png in the working directory when
# QT_DEBUG_BACKINGSTORE is set, and gives it SECONDS. Passes when the
# program is still running and its first frame is a picture of the size of
# the main window in REFERENCE (the README's picture of it).
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

set(ENV{QT_QPA_PLATFORM} minimal)
set(ENV{QT_DEBUG_BACKINGSTORE} 1)
unset(ENV{QT_DEBUG_PLUGINS})

include("${CMAKE_CURRENT_LIST_DIR}/start_program.cmake")
expect_still_running(said)

# The width and height of a PNG picture, from its header chunk.
function(png_size file out_var)
    file(READ "${file}" header HEX LIMIT 24)
    if(NOT header MATCHES "^89504e470d0a1a0a........49484452(........)(........)$")
        message(FATAL_ERROR "${file} is not a PNG picture")
    endif()
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${out_var} "${width}x${height}" PARENT_SCOPE)
endfunction()

set(first_frame "${WORK_DIR}/output0000.png")
if(NOT EXISTS "${first_frame}")
    message(FATAL_ERROR "${PROGRAM} put no window on the screen in ${SECONDS} s:\n${said}")
endif()
png_size("${first_frame}" painted)
png_size("${REFERENCE}" main_window)
if(NOT painted STREQUAL main_window)
    message(FATAL_ERROR "The first window shown is ${painted}, the main window ${main_window}")
endif()
