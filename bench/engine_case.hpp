#pragma once

// A case the benchmark times. The cases themselves are the benchmarked rows
// of tests/data/cases.json, which the build writes into
// bench/engine_cases.hpp (tests/expected/headers.py).

#include "engine/calculate.hpp"

#include <string_view>
#include <variant>

namespace tavrel::bench {

struct EngineCase {
    const char* name;
    Entries entries;
    Control control;         // where the text is written, or the control at fault
    std::string_view result; // the text written, or the message shown
};

// Whether the case's run writes or reports what its row says; checked once
// before any timing, so that a benchmark never times a run that went
// another way.
inline bool givesItsResult(const EngineCase& engineCase) {
    const Outcome outcome = calculate(engineCase.entries);
    if (const auto* write = std::get_if<Write>(&outcome)) {
        return write->control == engineCase.control && write->text == engineCase.result;
    }
    const Failure& failure = std::get<Failure>(outcome);
    return failure.focus == engineCase.control && messageOf(failure.kind) == engineCase.result;
}

} // namespace tavrel::bench
