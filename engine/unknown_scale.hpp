#pragma once

#include "engine/outcome.hpp"

namespace tavrel {

class Form;

// The unknown-scale half of the Calculate command, chosen by "?" in
// ScaleOut. Given ScaleIn's ratio (numerator / denominator, not inverted)
// and the first dimension in millimetres, reads the same feature's
// dimension at the unknown scale from ValueOut and finds that scale as
// "1/n" or "n/1": 100 mm at 1/48 measured as 50 mm gives "1/96".
//
// firstMillimetres may be infinite when ValueIn's text was too large to
// read; it is reported where the value is first used.
[[nodiscard]] Outcome findUnknownScale(const Form& form, float sourceRatio, double firstMillimetres);

} // namespace tavrel
