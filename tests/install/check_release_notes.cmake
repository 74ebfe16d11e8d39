cmake_minimum_required(VERSION 3.25)
# Fails unless both installed release histories begin with VERSION, the
# version this build carries: the first release in the AppStream file
# METAINFO, which software centres show, and the first entry of the Debian
# changelog CHANGELOG (gzip-compressed), which apt's tools read.
set(failures "")

file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release[ \t\n]+version=\"([^\"]*)\"")
    string(APPEND failures "${METAINFO} lists no release\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${METAINFO} names release ${CMAKE_MATCH_1} first\n")
endif()

execute_process(COMMAND gzip -dc "${CHANGELOG}" OUTPUT_VARIABLE changelog COMMAND_ERROR_IS_FATAL ANY)
# tavrel (1.0.0) unstable; urgency=medium
if(NOT changelog MATCHES "^tavrel \\(([^)]*)\\) ")
    string(APPEND failures "${CHANGELOG} does not begin with an entry for tavrel\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${CHANGELOG} names release ${CMAKE_MATCH_1} first\n")
endif()

if(failures)
    message(FATAL_ERROR "The build is version ${VERSION}, but\n${failures}")
endif()
