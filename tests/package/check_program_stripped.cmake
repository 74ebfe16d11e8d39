cmake_minimum_required(VERSION 3.25)
# Fails unless PROGRAM, as the package carries it, is stripped as Debian
# strips the programs it packages: no symbol table, no debugging
# information and no .comment section of compiler version notes. READELF
# reads its sections.
set(ENV{LC_ALL} C)
execute_process(COMMAND "${READELF}" --section-headers -W "${PROGRAM}"
    OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
# [Nr] Name              Type            Address          Off    Size ...
string(REGEX MATCHALL "\\] (\\.symtab|\\.debug_[a-z_]+|\\.comment) " unwanted "${sections}")
if(unwanted)
    string(REGEX REPLACE "[] ]" "" unwanted "${unwanted}")
    list(JOIN unwanted ", " unwanted)
    message(FATAL_ERROR "${PROGRAM} is not stripped; it has ${unwanted}")
endif()
