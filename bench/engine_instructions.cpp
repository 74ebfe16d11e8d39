// Runs one case of the Calculate command a given number of times, for
// counting instructions under callgrind:
//   tavrel_engine_instructions CASE RUNS
// Two counts with different RUNS cancel start-up and tear-down; their
// difference over the difference of RUNS is the cost of one run.
#include "bench/engine_cases.hpp"

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tavrel_engine_instructions CASE RUNS\n", stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    const std::string_view runsText = argv[2];
    long runs = 0;
    if (std::from_chars(runsText.data(), runsText.data() + runsText.size(), runs).ec != std::errc{} || runs < 0) {
        std::fputs("RUNS is a whole number\n", stderr);
        return 2;
    }
    for (const auto& engineCase : tavrel::bench::EngineCases) {
        if (name != engineCase.name) {
            continue;
        }
        if (!tavrel::bench::givesItsResult(engineCase)) {
            std::fprintf(stderr, "%s does not give its expected result\n", engineCase.name);
            return 1;
        }
        for (long run = 0; run < runs; ++run) {
            // calculate lies in another translation unit, so every call stays.
            static_cast<void>(tavrel::calculate(engineCase.entries));
        }
        return 0;
    }
    std::fprintf(stderr, "no case named %s\n", argv[1]);
    return 2;
}
