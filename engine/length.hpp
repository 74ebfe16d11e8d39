#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dimensions as the two value fields show them: a text in the unit that its
// unit list holds, to millimetres and back.
namespace tavrel::length {

enum class Fault {
    None,
    NotANumber, // the text does not read in its unit
    OutOfRange, // the unit takes the value beyond a double
};

struct Reading {
    double millimetres; // meaningful only without a fault
    Fault fault;
};

// "10" in "cm" -> 100, "1" in "in" -> 25.4, "5/6" in "ft/in" -> 1676.4;
// "7" in "mm", or in any text that names no unit, -> 7.
// NotANumber: "abc", "1,5", "5/6" in "mm", "5/x" or "5/6/7" in "ft/in".
// OutOfRange: a value times 10, 1000 or 25.4, or a feet/inches total, too
// large for a double.
// A value in millimetres too large to read comes out infinite without a
// fault, so that it is reported where it is used, after the checks that
// come before that.
[[nodiscard]] Reading read(std::string_view text, std::string_view unit) noexcept;

// How the result field shows a length: "0.0#" in the plain units (20 mm ->
// "20.0", 1000 mm in "in" -> "39.37"), feet and inches in "ft/in" (1676.4 ->
// "5/6."). nullopt for a length in "ft/in" too long to split into feet and
// inches. The millimetres must be finite.
[[nodiscard]] std::optional<std::string> toText(double millimetres, std::string_view unit);

} // namespace tavrel::length
