#pragma once

#include <QCoreApplication>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>
#include <stdexcept>

// Every engine test also runs under a German locale, whose decimal
// separator is a comma, because Qt hands the user's locale to the C
// library at start-up and the engine must read and write "." regardless.
#ifdef TAVREL_COMMA_LOCALE
#define TAVREL_ENGINE_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv) {                                                                  \
        QCoreApplication app(argc, argv);                                                              \
        constexpr const char* comma = "de_DE.UTF-8";                                                   \
        char probe[16];                                                                                \
        try {                                                                                          \
            std::locale::global(std::locale(comma));                                                   \
        } catch (const std::runtime_error&) {                                                          \
            std::fprintf(stderr, "locale %s is missing; scripts/install-deps generates it\n", comma);  \
            return 1;                                                                                  \
        }                                                                                              \
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);                                               \
        if (std::strcmp(probe, "0,5") != 0) {                                                          \
            std::fprintf(stderr, "locale %s does not write a decimal comma\n", comma);                \
            return 1;                                                                                  \
        }                                                                                              \
        TestClass test;                                                                                \
        return QTest::qExec(&test, argc, argv);                                                        \
    }
#else
#define TAVREL_ENGINE_TEST_MAIN(TestClass) QTEST_GUILESS_MAIN(TestClass)
#endif
