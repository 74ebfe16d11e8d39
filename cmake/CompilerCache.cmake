# ccache, where the machine has it: the test command's three builds, and a
# fresh clone's builds on a machine that built Tavrel before, compile only
# what they have not compiled already. Paths are taken from the project's
# root, so that a clone elsewhere finds the same entries; the debug
# information then names the folder of the build that filled the cache.
find_program(TAVREL_CCACHE ccache)
if(TAVREL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(TAVREL_ENV env REQUIRED)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${TAVREL_ENV} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true ${TAVREL_CCACHE})
endif()
