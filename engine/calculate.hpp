#pragma once

#include "engine/outcome.hpp"

#include <string_view>

namespace tavrel {

// The texts of the main window's six entry controls, UTF-8, as shown. A
// pick-only unit list gives its selected item, or the empty text while
// none is selected.
struct Entries {
    std::string_view scaleIn;
    std::string_view scaleOut;
    std::string_view unitsIn;
    std::string_view unitsOut;
    std::string_view valueIn;
    std::string_view valueOut;
};

// The Calculate command. Converts valueIn, taken at scaleIn in unitsIn, to
// scaleOut in unitsOut, and writes it into ValueOut; with "?" in scaleOut,
// takes valueOut as the same feature measured at an unknown scale and
// writes that scale into ScaleOut instead. The first check that fails
// gives the message to show and the control to focus once it is read.
//
//   calculate({.scaleIn = "1/48", .scaleOut = "1/24", .unitsIn = "mm", .unitsOut = "mm",
//              .valueIn = "10", .valueOut = "0"})
//       == writes(Control::ValueOut, "20.0")
//   calculate({.scaleIn = "1/48", .scaleOut = "?", .unitsIn = "mm", .unitsOut = "mm",
//              .valueIn = "100", .valueOut = "50"})
//       == writes(Control::ScaleOut, "1/96")
//   calculate({.scaleIn = "1/48", .scaleOut = "1/24", .unitsIn = "mm", .unitsOut = "mm",
//              .valueIn = "abc", .valueOut = "0"})
//       == fails(messages::InvalidValueFrom, Control::ValueIn)
[[nodiscard]] Outcome calculate(const Entries& entries);

} // namespace tavrel
