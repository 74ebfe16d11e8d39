#pragma once

#include "engine/calculate.hpp"

#include <array>
#include <string_view>
#include <variant>

namespace tavrel::bench {

struct EngineCase {
    const char* name;
    Entries entries;
    std::string_view result; // the text written, or the message shown
};

// clang-format off
inline constexpr std::array<EngineCase, 5> EngineCases{{
    {"list_scale_mm",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/24", .unitsIn = "mm", .unitsOut = "mm", .valueIn = "10", .valueOut = "0"},
     "20.0"},
    {"typed_scale_to_in",
     NamedEntries{.scaleIn = "1/35", .scaleOut = "1/72", .unitsIn = "mm", .unitsOut = "in", .valueIn = "100", .valueOut = "0"},
     "1.91"},
    {"feet_inches_both_ways",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/35", .unitsIn = "ft/in", .unitsOut = "ft/in", .valueIn = "5/6", .valueOut = "0"},
     "7/6.51"},
    {"unknown_scale",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "?", .unitsIn = "mm", .unitsOut = "mm", .valueIn = "100", .valueOut = "50"},
     "1/96"},
    {"failure_message",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/24", .unitsIn = "mm", .unitsOut = "mm", .valueIn = "abc", .valueOut = "0"},
     "Invalid Value to Convert From"},
}};
// clang-format on

// What the case's run writes or reports; checked once before any timing,
// so that a benchmark never times a run that went another way.
inline bool givesItsResult(const EngineCase& engineCase) {
    const Outcome outcome = calculate(engineCase.entries);
    if (const auto* write = std::get_if<Write>(&outcome)) {
        return write->text == engineCase.result;
    }
    return std::get<Failure>(outcome).message == engineCase.result;
}

} // namespace tavrel::bench
