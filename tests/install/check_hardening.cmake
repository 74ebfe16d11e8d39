cmake_minimum_required(VERSION 3.25)
# Reads PROGRAM with READELF and fails unless it carries the hardening
# cmake/Hardening.cmake asks for:
#   - a position-independent executable: ELF type DYN with an interpreter
#     (a shared library is DYN too, but has none);
#   - a GNU_RELRO segment, and BIND_NOW so that all of it is made read-only
#     at start-up;
#   - stack canaries: a reference to __stack_chk_fail.
# When FORTIFIED is true (an optimised build without AddressSanitizer),
# PROBE, built with the same options, must call the C library's checked
# variants (__*_chk), and PROGRAM must call none of the printf family
# unchecked, since the checking headers send every such call to its __*_chk
# variant. PROGRAM's own code makes no call that could be checked, so it
# cannot show a __*_chk itself (see fortify_probe.cpp).

# readelf's headings are translated in some locales.
set(ENV{LC_ALL} C)

function(readelf out_var option file)
    execute_process(COMMAND "${READELF}" ${option} -W "${file}"
        OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(${out_var} "${output}" PARENT_SCOPE)
endfunction()

# The lines of TEXT that match REGEX, as one text.
function(lines_matching out_var regex text)
    string(REPLACE "\n" ";" lines "${text}")
    list(FILTER lines INCLUDE REGEX "${regex}")
    list(JOIN lines "\n" found)
    set(${out_var} "${found}" PARENT_SCOPE)
endfunction()

set(failures "")
set(evidence "")
function(expect what regex text)
    lines_matching(found "${regex}" "${text}")
    if(found STREQUAL "")
        string(APPEND failures "${what}\n")
        set(failures "${failures}" PARENT_SCOPE)
    else()
        string(APPEND evidence "${found}\n")
        set(evidence "${evidence}" PARENT_SCOPE)
    endif()
endfunction()

readelf(header --file-header "${PROGRAM}")
readelf(segments --program-headers "${PROGRAM}")
readelf(dynamic --dynamic "${PROGRAM}")
readelf(symbols --dyn-syms "${PROGRAM}")

expect("is not a position-independent executable (ELF type DYN)" "^ *Type: +DYN " "${header}")
expect("has no interpreter, so is no executable" "^ *INTERP " "${segments}")
expect("has no GNU_RELRO segment" "^ *GNU_RELRO " "${segments}")
expect("is not bound at start-up (no BIND_NOW)"
    "\\((FLAGS\\) .*BIND_NOW|FLAGS_1\\) .*Flags:.* NOW( |$)|BIND_NOW\\))" "${dynamic}")
expect("has no stack canaries (no __stack_chk_fail)" " __stack_chk_fail(@| |$)" "${symbols}")

if(FORTIFIED)
    lines_matching(unchecked " (printf|fprintf|vprintf|vfprintf|dprintf|vdprintf)(@| |$)" "${symbols}")
    if(NOT unchecked STREQUAL "")
        string(APPEND failures "calls the printf family unchecked:\n${unchecked}\n")
    endif()
    readelf(probe_symbols --dyn-syms "${PROBE}")
    lines_matching(checked " __[A-Za-z0-9_]+_chk(@| |$)" "${probe_symbols}")
    if(checked STREQUAL "")
        string(APPEND failures "was built without the C library's checks: ${PROBE}, built alike, calls no __*_chk\n")
    else()
        string(APPEND evidence "${PROBE}:\n${checked}\n")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${PROGRAM}\n${failures}")
endif()
message("${PROGRAM}:\n${evidence}")
