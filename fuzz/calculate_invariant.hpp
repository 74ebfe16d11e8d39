#pragma once

#include "engine/calculate.hpp"

#include <string>
#include <string_view>

// What every run of the Calculate command must come to, whatever the six
// texts hold. Its outcome is one of two:
// - a failure with one of the program's messages and the focus on the
//   control that message names (any control but a unit list for "Value out
//   of range"); the messages about ValueOut and a zero ValueIn only while
//   finding a scale, and never "?" reported as an invalid scale; or
// - one text written: in ValueOut a dimension ("20.0", "39.37", or
//   feet/inches such as "5/6." for "ft/in"), or, with "?" in ScaleOut, the
//   found scale in ScaleOut ("1/96", "2.5/1").
// Never "inf", "nan", an exponent, a negative zero or an empty text.
namespace tavrel::fuzz {

// Empty when the outcome fits the texts of the run; otherwise what is wrong
// with it, for a person to read.
[[nodiscard]] std::string violationOf(const Entries& entries, const Outcome& outcome);

// The shapes of the texts a run may write, each with examples it accepts.

// A dimension with the pattern "0.0#": "20.0", "-0.5", "39.37", "0.01".
[[nodiscard]] bool isDimensionText(std::string_view text);

// Whole feet, "/", and inches that are "0" or with the pattern "#.##" and at
// most 12: "5/0", "5/6.", "0/.5", "-4/-6.", "5/12.", "1/.".
[[nodiscard]] bool isFeetInchesText(std::string_view text);

// "1/n" or "n/1", n not zero: "1/96", "1/82.29", "1/72.", "2.5/1",
// "150/1", "1/-96", "1/-.5".
[[nodiscard]] bool isScaleText(std::string_view text);

} // namespace tavrel::fuzz
