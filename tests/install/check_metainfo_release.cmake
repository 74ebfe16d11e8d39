cmake_minimum_required(VERSION 3.25)
# Fails unless the newest release in the AppStream file METAINFO (the first
# one listed) is VERSION, the version this build carries: software centres
# show that entry as the installed version.
file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release[ \t\n]+version=\"([^\"]*)\"")
    message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${METAINFO} names release ${CMAKE_MATCH_1} first, the build is ${VERSION}")
endif()
