# clang with LLVM's own standard library, libc++, as macOS builds with.
#   cmake -S . -B build-libcxx -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/clang-libcxx.cmake -DTAVREL_ENGINE_ONLY=ON
# (Debian: clang, libc++-dev and libc++abi-dev of cmake/llvm-version's
# release.) Qt from Debian is built against libstdc++, so only the engine
# builds this way here.
include(${CMAKE_CURRENT_LIST_DIR}/clang.cmake)
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-stdlib=libc++")
# Release unless a build names another type, as the conformance check builds it.
set(CMAKE_BUILD_TYPE_INIT Release)
