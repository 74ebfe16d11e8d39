#pragma once

#include <optional>
#include <string>
#include <string_view>

// How texts and numbers turn into each other. The decimal separator is "."
// whatever the process locale says, and no text ever uses exponent form.
namespace tavrel::numeric {

// Optional "+" or "-", then digits with at most one "."; at least one digit.
// "6.", ".5", "-0" pass; "", ".", "1/2", " 1", "1e3", "0x1", "1,5" fail.
[[nodiscard]] bool isNumeric(std::string_view text) noexcept;

// The double nearest to a numeric text, nullopt for any other text.
// Like a store into a double, a magnitude beyond its range reads as
// infinity and one below its smallest value as zero.
// "6." -> 6, ".5" -> 0.5, "-.5" -> -0.5
[[nodiscard]] std::optional<double> toNumber(std::string_view text) noexcept;

// Shortest plain decimal of at most 15 significant digits; zero of either
// sign is "0". 0.1 + 0.2 -> "0.3", 12.000000000000002 -> "12",
// 1e20 -> "100000000000000000000". The value must be finite.
[[nodiscard]] std::string toText(double value);

// The same for a single, with at most 7 significant digits:
// 1/3 -> "0.3333333", 499.99997 -> "500".
[[nodiscard]] std::string toText(float value);

// Formats a finite value with a pattern of "0" (digit always shown), "#"
// (digit shown when significant) and one "." (always shown). The value is
// rounded at the pattern's last place, half away from zero, from its
// decimal form of 15 significant digits; a value that rounds to zero has
// no minus sign.
//   "0.0#": 0 -> "0.0", 6 -> "6.0", 0.5 -> "0.5", 6.255 -> "6.26", 11.996 -> "12.0"
//   "#.##": 0 -> ".",   6 -> "6.",  0.5 -> ".5",  6.255 -> "6.26", 11.996 -> "12."
[[nodiscard]] std::string format(double value, std::string_view pattern);

} // namespace tavrel::numeric
