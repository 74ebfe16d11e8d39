cmake_minimum_required(VERSION 3.25)
# Fails unless the files under ROOT are exactly those an installation holds
# (installed_files.cmake): nothing missing, nothing left over.
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
set(missing ${TAVREL_INSTALLED_FILES})
list(REMOVE_ITEM missing ${found})
set(unexpected ${found})
list(REMOVE_ITEM unexpected ${TAVREL_INSTALLED_FILES})

if(missing OR unexpected)
    list(JOIN missing "\n  " missing)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "${ROOT} differs from an installation.\n"
        "Missing:\n  ${missing}\nNot expected:\n  ${unexpected}")
endif()
