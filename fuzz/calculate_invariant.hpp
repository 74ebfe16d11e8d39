#pragma once

#include "fuzz/recording_form.hpp"

#include <string>
#include <string_view>
#include <vector>

// What every run of the Calculate command must come to, whatever the six
// texts hold. It ends in one of two ways:
// - one message box with one of the program's messages, then the focus
//   moved to the control that message names, and nothing written; or
// - no message and no focus move, and one text written: in ValueOut a
//   dimension ("20.0", "39.37", or feet/inches such as "5/6." for "ft/in"),
//   or, with "?" in ScaleOut, the found scale in ScaleOut ("1/96", "2.5/1").
// Never "inf", "nan", an exponent, a negative zero or an empty text.
namespace tavrel::fuzz {

// Empty when the calls fit the texts the run started from; otherwise what
// is wrong with them, for a person to read.
[[nodiscard]] std::string violationOf(const ControlTexts& before, const std::vector<Call>& calls);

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
