#include <cstdio>

int main() {
    std::puts("Tavrel: the conversion engine is built and tested; the main window is not there yet.");
    return 0;
}
