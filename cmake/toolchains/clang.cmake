# clang of the LLVM release that cmake/llvm-version names, the one version
# of clang, its tools and its runtimes that the whole tree uses (the
# scripts read the same file): the sanitizers' and the fuzzer's builds
# (presets "sanitize" and "fuzz"), and the base of clang-libcxx.cmake and
# wasm32-wasi.cmake.
#   cmake -S . -B build-clang -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/clang.cmake
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../llvm-version TAVREL_LLVM_VERSION LIMIT_COUNT 1)
set(CMAKE_CXX_COMPILER clang++-${TAVREL_LLVM_VERSION})
