cmake_minimum_required(VERSION 3.25)
# Starts PROGRAM natively on Wayland, under a headless Weston of its own, and
# gives it SECONDS. Passes when the program is still running then, has said
# nothing but the Wayland protocol trace it was asked for (WAYLAND_DEBUG),
# and that trace shows a window made through xdg-shell, configured by the
# compositor and drawn, whose app id is the id of the installed desktop
# entry DESKTOP_ENTRY: the name a Wayland desktop finds the entry's name and
# icon under for the running window.
#
# Nothing is taken from the session the tests run in: the runtime directory
# (which holds the compositor's socket) is a private one, there is no X
# display to fall back to and no session bus.
get_filename_component(entry_name "${DESKTOP_ENTRY}" NAME)
string(REGEX REPLACE "\\.desktop$" "" app_id "${entry_name}")
if(NOT EXISTS "${DESKTOP_ENTRY}" OR app_id STREQUAL entry_name)
    message(FATAL_ERROR "${DESKTOP_ENTRY} is not an installed desktop entry")
endif()

set(runtime_dir "${WORK_DIR}/runtime")
set(socket tavrel-test)
set(weston_log "${WORK_DIR}/weston.log")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${runtime_dir}")
file(CHMOD "${runtime_dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

foreach(variable IN ITEMS DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET DBUS_SESSION_BUS_ADDRESS
        QT_WAYLAND_SHELL_INTEGRATION QT_DEBUG_PLUGINS QT_LOGGING_RULES QT_FATAL_WARNINGS)
    unset(ENV{${variable}})
endforeach()
set(ENV{XDG_RUNTIME_DIR} "${runtime_dir}")

# Weston in a process group of its own, so that stopping it stops whatever
# it started too, and under timeout(1), so that it goes even if this script
# is killed before it can stop it. The kiosk shell starts no helper
# programs (panel, on-screen keyboard) and shows the window full screen.
# As root, Weston 10 needs nothing more.
math(EXPR weston_lifetime "${SECONDS} + 30")
execute_process(
    COMMAND sh -c [[setsid timeout "$0" weston --backend=headless-backend.so --shell=kiosk-shell.so \
            --no-config --idle-time=0 --socket="$1" </dev/null >"$2" 2>&1 &
        echo $!]]
        ${weston_lifetime} ${socket} "${weston_log}"
    OUTPUT_VARIABLE weston_group OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

# The shell's own kill: procps, which has kill(1), may not be installed.
function(stop_weston)
    execute_process(COMMAND sh -c [[kill -TERM -"$0"]] ${weston_group} ERROR_QUIET)
    # Weston removes its socket as it ends.
    foreach(try RANGE 50)
        if(NOT EXISTS "${runtime_dir}/${socket}")
            return()
        endif()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.1)
    endforeach()
    execute_process(COMMAND sh -c [[kill -KILL -"$0"]] ${weston_group} ERROR_QUIET)
endfunction()

function(fail why)
    stop_weston()
    file(READ "${weston_log}" weston_said)
    message(FATAL_ERROR "${why}\nWeston (${weston_log}):\n${weston_said}")
endfunction()

foreach(try RANGE 100)
    if(EXISTS "${runtime_dir}/${socket}")
        break()
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 0.1)
endforeach()
if(NOT EXISTS "${runtime_dir}/${socket}")
    fail("Weston made no socket in 10 s; is weston installed?")
endif()

set(ENV{WAYLAND_DISPLAY} ${socket})
set(ENV{QT_QPA_PLATFORM} wayland)
set(ENV{WAYLAND_DEBUG} 1)
include("${CMAKE_CURRENT_LIST_DIR}/start_program.cmake")
run_program(ended said)
stop_weston()
if(ended)
    fail("${ended}:\n${said}")
endif()

# [3186907.752]  -> xdg_toplevel@13.set_app_id("io.github.tavrel.Tavrel")
# The requests the program sends carry "->"; the compositor's events do not.
set(failures "")
foreach(step IN ITEMS
        " -> wl_display@1\\.get_registry\\("
        " wl_registry@[0-9]+\\.global\\([0-9]+, \"xdg_wm_base\""
        " -> xdg_wm_base@[0-9]+\\.get_xdg_surface\\("
        " -> xdg_surface@[0-9]+\\.get_toplevel\\("
        "] xdg_surface@[0-9]+\\.configure\\("
        " -> wl_surface@[0-9]+\\.attach\\(wl_buffer@")
    if(NOT said MATCHES "${step}")
        string(APPEND failures "The Wayland trace has no line matching '${step}'\n")
    endif()
endforeach()

string(REGEX MATCHALL " -> xdg_toplevel@[0-9]+\\.set_app_id\\([^\n]*" app_id_requests "${said}")
if(NOT app_id_requests)
    string(APPEND failures "The program set no app id on its window\n")
endif()
foreach(request IN LISTS app_id_requests)
    if(NOT request MATCHES "set_app_id\\(\"([^\"]*)\"\\)$" OR NOT CMAKE_MATCH_1 STREQUAL app_id)
        string(APPEND failures "The window's app id is not ${app_id}:${request}\n")
    endif()
endforeach()

# Every line of the trace starts with its time stamp in brackets, in
# seconds padded to seven places ("[ 169763.874]"); anything else is
# the program speaking.
string(REGEX REPLACE "(^|\n)\\[ *[0-9]+\\.[0-9]+\\][^\n]*" "" other "${said}")
string(STRIP "${other}" other)
if(NOT other STREQUAL "")
    string(APPEND failures "The program wrote while starting:\n${other}\n")
endif()

if(failures)
    message(FATAL_ERROR "${PROGRAM} on Wayland:\n${failures}")
endif()
message("${PROGRAM} ran on Wayland (Weston, ${WORK_DIR}):${app_id_requests}")
