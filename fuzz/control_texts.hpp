#pragma once

#include "engine/calculate.hpp"
#include "engine/controls.hpp"

#include <string_view>

namespace tavrel::fuzz {

// Turns a fuzzer input into the six control texts. The input is read as
// lines, one per control, in the order of EntryControls, which is the
// order the window shows them:
//   ScaleIn, ScaleOut, ValueIn, UnitsIn, ValueOut, UnitsOut
// so "1/48\n1/24\n10\nmm\n0\nmm" converts 10 mm from 1/48 to 1/24.
// A missing line is the empty text; lines after the sixth are ignored.
//
// The unit lists only ever hold one of their five items, so a line for a
// pick-only list mostly picks one: the item itself ("ft/in"); "mm" for an
// empty line; for any other line the item that its first byte gives modulo
// five, in list order ("2" picks "mm", "3" "cm", "4" "m", "5" "in", "6"
// "ft/in"). A unit line that starts with "~" is the rest of the line as it
// stands, for the rare text that no list holds ("~inch" is "inch").
[[nodiscard]] EntryTexts controlTexts(std::string_view input);

} // namespace tavrel::fuzz
