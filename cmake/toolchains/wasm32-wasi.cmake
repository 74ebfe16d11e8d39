# WebAssembly through clang for wasm32-wasi, with wasi-libc and LLVM's
# libc++, run under Node.js's WASI.
#   cmake --preset web    (or -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-wasi.cmake -DTAVREL_ENGINE_ONLY=ON)
# (Debian: wasi-libc, nodejs, and clang, lld, llvm, libc++-dev-wasm32,
# libc++abi-dev-wasm32 and libclang-rt-dev-wasm32 of cmake/llvm-version's
# release.)
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
include(${CMAKE_CURRENT_LIST_DIR}/clang.cmake)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# The linker needs an archive's symbol index, which only LLVM's archiver
# writes for wasm objects: GNU ar leaves it out.
find_program(CMAKE_AR NAMES llvm-ar-${TAVREL_LLVM_VERSION} llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-${TAVREL_LLVM_VERSION} llvm-ranlib REQUIRED)
# wasi-libc's libc++ is built without exceptions, as browsers long ran wasm.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# The page ships the engine at its smallest, and the conformance check
# (tests/conformance) compares that same build: MinSizeRel at -Oz, unless
# a build names another type. CMake's own MinSizeRel flags would come
# after an -Oz of ours and override it, hence the cache entry.
set(CMAKE_BUILD_TYPE_INIT MinSizeRel)
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of the MinSizeRel build, the one the page ships")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
# wasm-ld knows neither -rdynamic nor a shared library.
set(CMAKE_SHARED_LIBRARY_LINK_CXX_FLAGS "")

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TAVREL_NODE NAMES node nodejs NO_CMAKE_FIND_ROOT_PATH)
if(TAVREL_NODE)
    # Node.js before 20 keeps WASI behind a flag.
    execute_process(COMMAND ${TAVREL_NODE} --version OUTPUT_VARIABLE node_version OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(node_flags --no-warnings)
    if(node_version MATCHES "^v([0-9]+)" AND CMAKE_MATCH_1 LESS 20)
        list(APPEND node_flags --experimental-wasi-unstable-preview1)
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVREL_NODE} ${node_flags} ${CMAKE_CURRENT_LIST_DIR}/run-wasi.mjs)
endif()
