#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrel {

// The main window's six entry controls, in the order the window shows them:
// the two scales, then each value followed by its unit. Every list of the
// six, in the engine, the window, the page, the tests and the fuzzer, comes
// from EntryControls below. NamedEntries (calculate.hpp) spells the six out
// in the same order, for callers that give the texts by name.
enum class Control { ScaleIn, ScaleOut, ValueIn, UnitsIn, ValueOut, UnitsOut };

// What a control takes: any typed text, a typed text or a picked item, or
// only one of its items.
enum class ControlKind { TextField, EditableList, PickOnlyList };

struct EntryControl {
    Control control;
    std::string_view name; // the design's, and the widget's object name
    ControlKind kind;
};

inline constexpr std::array<EntryControl, 6> EntryControls{{
    {Control::ScaleIn, "ScaleIn", ControlKind::EditableList},
    {Control::ScaleOut, "ScaleOut", ControlKind::EditableList},
    {Control::ValueIn, "ValueIn", ControlKind::TextField},
    {Control::UnitsIn, "UnitsIn", ControlKind::PickOnlyList},
    {Control::ValueOut, "ValueOut", ControlKind::TextField},
    {Control::UnitsOut, "UnitsOut", ControlKind::PickOnlyList},
}};

inline constexpr std::size_t ControlCount = EntryControls.size();

// Where a control stands in EntryControls, and in every array indexed by it.
[[nodiscard]] constexpr std::size_t indexOf(Control control) noexcept { return static_cast<std::size_t>(control); }

// Each row stands at its control's index, so a lookup is an index. Each
// name views a whole literal, so its data() is a C string as well, for the
// interfaces that take one.
static_assert([] {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const EntryControl& row = EntryControls.at(i);
        if (indexOf(row.control) != i || std::char_traits<char>::length(row.name.data()) != row.name.size()) {
            return false;
        }
    }
    return true;
}());

// "ScaleIn" for Control::ScaleIn, and so on; "?" for a value that names no
// control.
[[nodiscard]] constexpr std::string_view nameOf(Control control) noexcept {
    return indexOf(control) < ControlCount ? EntryControls.at(indexOf(control)).name : "?";
}

[[nodiscard]] constexpr ControlKind kindOf(Control control) noexcept { return EntryControls.at(indexOf(control)).kind; }

} // namespace tavrel
