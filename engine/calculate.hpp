#pragma once

#include "engine/outcome.hpp"

namespace tavrel {

class Form;

// The Calculate command. Converts ValueIn, taken at ScaleIn in UnitsIn, to
// ScaleOut in UnitsOut and writes it into ValueOut ("1/48" to "1/24": 10 mm
// gives "20.0"); with "?" in ScaleOut finds the unknown scale instead and
// writes it into ScaleOut. The first failed check shows its message, then
// moves the focus to the control at fault; a failed run writes nothing.
void Run_Click(Form& form);

// The same run without its effects on the form but for reading the texts
// and unlocking ValueOut: what Run_Click would write or report.
[[nodiscard]] Outcome calculate(Form& form);

} // namespace tavrel
