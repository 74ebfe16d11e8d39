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
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/24", .valueIn = "10", .unitsIn = "mm", .valueOut = "0", .unitsOut = "mm"},
     "20.0"},
    {"typed_scale_to_in",
     NamedEntries{.scaleIn = "1/35", .scaleOut = "1/72", .valueIn = "100", .unitsIn = "mm", .valueOut = "0", .unitsOut = "in"},
     "1.91"},
    {"feet_inches_both_ways",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/35", .valueIn = "5/6", .unitsIn = "ft/in", .valueOut = "0", .unitsOut = "ft/in"},
     "7/6.51"},
    {"unknown_scale",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "?", .valueIn = "100", .unitsIn = "mm", .valueOut = "50", .unitsOut = "mm"},
     "1/96"},
    {"failure_message",
     NamedEntries{.scaleIn = "1/48", .scaleOut = "1/24", .valueIn = "abc", .unitsIn = "mm", .valueOut = "0", .unitsOut = "mm"},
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
    return messageOf(std::get<Failure>(outcome).kind) == engineCase.result;
}

} // namespace tavrel::bench
