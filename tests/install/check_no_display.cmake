cmake_minimum_required(VERSION 3.25)
# Starts PROGRAM where there is nothing to show a window on: neither an X
# display nor a Wayland compositor, and no platform named. It must say so
# in one line on its standard error, naming what it needs, and end with
# status 1, not abort.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND "${PROGRAM}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "${PROGRAM} without a display ended with '${status}', not 1; it said:\n${err}")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} wrote on its standard output:\n${out}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "graphical session" OR NOT err MATCHES "DISPLAY" OR NOT err MATCHES "Xvfb|xvfb-run")
    message(FATAL_ERROR "${PROGRAM} without a display should say in one line that it needs a graphical session "
                        "and how to give it one; it said:\n${err}")
endif()
