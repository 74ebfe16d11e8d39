// Built like every other target here, this program makes a call that the
// C library checks when the build asks for it (_FORTIFY_SOURCE): formatted
// output into an array whose size the compiler knows, of a length it does
// not. Tavrel's own code makes no such call: its one memcpy copies exactly
// the size of its destination, its other copies are the standard library's
// own, which bypass the C library's checked entry points, and it prints
// nothing. So its binary cannot show whether the build asks for the checks;
// check_hardening.cmake looks for them in this one.
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    std::array<char, 32> line{};
    if (std::snprintf(line.data(), line.size(), "%d %s\n", argc, argv[0]) < 0) {
        return 1;
    }
    return std::fputs(line.data(), stdout) < 0 ? 1 : 0;
}
