cmake_minimum_required(VERSION 3.25)
# Starts PROGRAM on Qt's offscreen platform and gives it SECONDS to fail.
# A program still running then has built its window and waits in its event
# loop; one that crashed, found no platform plugin or a missing library, or
# ended by itself, has not. It must also have said nothing: the runtime
# directory it gets is a private one, so even Qt's notice about a missing
# XDG_RUNTIME_DIR cannot appear.
set(runtime_dir "${WORK_DIR}/runtime")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")
unset(ENV{QT_DEBUG_PLUGINS})
unset(ENV{QT_LOGGING_RULES})
unset(ENV{QT_FATAL_WARNINGS})

include("${CMAKE_CURRENT_LIST_DIR}/start_program.cmake")
expect_still_running(said)
if(NOT "${said}" STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} wrote while starting:\n${said}")
endif()
