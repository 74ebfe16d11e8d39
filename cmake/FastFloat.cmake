# fast_float reads numbers in the engine: header-only, exact, and the same
# on every standard library, where std::from_chars for double is missing
# from libc++. Builds for another toolchain name the folder that holds its
# fast_float/ headers, and that folder alone: a cross compiler must never
# see the host's /usr/include.
set(TAVREL_FAST_FLOAT_INCLUDE "" CACHE PATH "A folder holding fast_float/fast_float.h, in place of find_package(FastFloat)")
# A cross build that names none gets a copy of the host's.
if(CMAKE_CROSSCOMPILING AND NOT TAVREL_FAST_FLOAT_INCLUDE)
    set(TAVREL_HOST_FAST_FLOAT_INCLUDE /usr/include CACHE PATH "The host's folder holding fast_float/, copied for a cross build")
    file(COPY "${TAVREL_HOST_FAST_FLOAT_INCLUDE}/fast_float" DESTINATION "${CMAKE_BINARY_DIR}/fast_float")
    set(TAVREL_FAST_FLOAT_INCLUDE "${CMAKE_BINARY_DIR}/fast_float")
endif()
if(TAVREL_FAST_FLOAT_INCLUDE)
    if(NOT EXISTS "${TAVREL_FAST_FLOAT_INCLUDE}/fast_float/fast_float.h")
        message(FATAL_ERROR "No fast_float/fast_float.h under TAVREL_FAST_FLOAT_INCLUDE=${TAVREL_FAST_FLOAT_INCLUDE}")
    endif()
    add_library(FastFloat::fast_float INTERFACE IMPORTED)
    set_target_properties(FastFloat::fast_float PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${TAVREL_FAST_FLOAT_INCLUDE}")
else()
    find_package(FastFloat REQUIRED)
endif()
