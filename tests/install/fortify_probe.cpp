// Built like every other target here, this program makes calls that the C
// library checks when the build asks for it (_FORTIFY_SOURCE): writes into
// an array whose size the compiler knows, of a length it does not. Tavrel's
// own code makes no such call: its one memcpy copies exactly the size of
// its destination, its other copies are the standard library's own, which
// bypass the C library's checked entry points, and it prints nothing. So
// its binary cannot show whether the build asks for the checks;
// check_hardening.cmake looks for them in this one.
//
// Two calls, as the compilers differ: glibc checks formatted output for
// GCC only, through a builtin that clang lacks, and clang keeps the checked
// copy where GCC proves the clamped length safe and calls the plain one.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    std::array<char, 32> line{};
    if (std::snprintf(line.data(), line.size(), "%d %s\n", argc, argv[0]) < 0) {
        return 1;
    }
    std::array<char, 32> name{};
    std::memcpy(name.data(), argv[0], std::min(std::strlen(argv[0]), name.size() - 1));
    return std::fputs(line.data(), stdout) < 0 || std::puts(name.data()) < 0 ? 1 : 0;
}
