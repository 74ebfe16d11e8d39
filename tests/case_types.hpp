#pragma once

// The rows of the cases of the Calculate command that the page's and the
// window's tests share (tests/cases.hpp, which the build writes from
// tests/data/cases.json): the six texts and what the run must come to.

#include "tests/shown_types.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace tavrel::cases {

// The text the run writes into a control, by the control's name.
struct Writes {
    std::string_view control;
    std::string_view text;
};

// The failure the run reports, by the engine's name for its kind, and the
// control at fault, which has the focus once the "Error" box is gone.
struct Fails {
    std::string_view kind;
    std::string_view focus;
};

using Outcome = std::variant<Writes, Fails>;

// The window's entry controls.
inline constexpr std::size_t EntryCount = 6;

struct Case {
    std::string_view name; // the engine's table's, where the row is one of its
    // Each entry control's text, by the control's name, in the window's order.
    std::array<shown::Named, EntryCount> entries;
    Outcome expected;
};

} // namespace tavrel::cases
