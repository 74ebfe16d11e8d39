# The hardening Debian gives the programs it builds, given here to every
# target of every build, so that the program scripts/run starts, the one the
# tests exercise and the one in the package are the same program:
#   - a position-independent executable, so that address space layout
#     randomisation moves the program's own code and data too;
#   - stack canaries in every function that holds an array or hands out the
#     address of a local, so that a smashed stack ends the program before
#     it returns through the overwritten address;
#   - the C library's checked copies of memcpy, snprintf and their kin,
#     wherever the compiler knows the size of the destination;
#   - every symbol bound at start-up (BIND_NOW) and the relocated data made
#     read-only then (RELRO), so that no function pointer the dynamic linker
#     filled in can be overwritten later;
#   - printf-style calls whose format is not a literal refused at compile
#     time.
# tests/install/check_hardening.cmake reads each off the installed and the
# packaged program.

# PIE through CMake's own property: the compile flag for every object of an
# executable, and the link flag once the linker is known to take it. Only
# ELF systems are expected to: Windows executables relocate without it.
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED AND UNIX AND NOT APPLE)
    message(WARNING "The linker cannot make a position-independent executable:\n${pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The rest is what GCC and Clang do for ELF systems; MSVC's /GS stack checks
# and its randomised base address are on without asking. TAVREL_FORTIFIED
# says, as a generator expression, whether a configuration gets the C
# library's checks; the tests read it to know what to expect.
set(TAVREL_FORTIFIED 0)
if(UNIX AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_link_options(LINKER:-z,relro LINKER:-z,now)

    # The checked copies need the optimiser to know sizes, and glibc's
    # headers warn (an error here) when asked for them without it: Debug,
    # the unoptimised build, goes without. So do builds under
    # AddressSanitizer (the sanitize and fuzz presets): a checked copy runs
    # inside the C library, out of sight of the sanitizer's own check of the
    # same call, which finds more (reads too, and overflows of heap blocks
    # whose size the compiler cannot know) and says where. Any definition
    # the compiler makes by itself is dropped first, so that the level is
    # ours and is not reported as redefined.
    if(NOT TAVREL_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
        set(TAVREL_FORTIFIED "$<NOT:$<CONFIG:Debug>>")
        add_compile_options("$<${TAVREL_FORTIFIED}:-U_FORTIFY_SOURCE>" "$<${TAVREL_FORTIFIED}:-D_FORTIFY_SOURCE=2>")
    endif()
endif()
