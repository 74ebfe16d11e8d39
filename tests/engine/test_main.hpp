#pragma once

#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>

// Every engine test also runs under a German and a Turkish locale, whose
// decimal separator is a comma (and Turkish's upper case of "i" is "İ"),
// because Qt hands the user's locale to the C library at start-up and the
// engine must read and write "." and compare texts exactly regardless.
// Those runs name their locale in TAVREL_COMMA_LOCALE
// (tests/engine/CMakeLists.txt).
namespace tavrel::test {

// Makes the named locale the process's, C library included, and proves
// that it writes a decimal comma, so that the run cannot pass by testing
// the "C" locale again. False, with the reason on stderr, if it cannot.
inline bool useCommaLocale(const char* name) {
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
        std::fprintf(stderr, "locale %s is missing; scripts/install-deps --tests generates it\n", name);
        return false;
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    if (std::strcmp(probe, "0,5") != 0) {
        std::fprintf(stderr, "locale %s does not write a decimal comma\n", name);
        return false;
    }
    return true;
}

} // namespace tavrel::test

#define TAVREL_ENGINE_TEST_MAIN(TestClass)                              \
    int main(int argc, char** argv) {                                   \
        QCoreApplication app(argc, argv);                               \
        if (const char* comma = std::getenv("TAVREL_COMMA_LOCALE");     \
            comma != nullptr && !tavrel::test::useCommaLocale(comma)) { \
            return 1;                                                   \
        }                                                               \
        TestClass test;                                                 \
        return QTest::qExec(&test, argc, argv);                         \
    }
