#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string_view>

namespace tavrel::units {

inline constexpr std::string_view Millimetres = "mm";
inline constexpr std::string_view Centimetres = "cm";
inline constexpr std::string_view Metres = "m";
inline constexpr std::string_view Inches = "in";
inline constexpr std::string_view FeetInches = "ft/in";

// The units both unit lists offer, in the lists' order.
inline constexpr auto Listed = std::to_array({Millimetres, Centimetres, Metres, Inches, FeetInches});

inline constexpr double MillimetresPerInch = 25.4;
inline constexpr int InchesPerFoot = 12;

// The plain units and how many millimetres one of each holds. Any other
// unit text, "mm" among them, leaves a value in millimetres; "ft/in" has
// a notation of its own.
struct Factor {
    std::string_view unit;
    double millimetres;
};
inline constexpr Factor Factors[] = {
    {Centimetres, 10},
    {Metres, 1000},
    {Inches, MillimetresPerInch},
};

// How many millimetres one of the unit holds; nullopt for "mm" and any text
// that names no unit, whose values are taken as they stand.
[[nodiscard]] constexpr std::optional<double> millimetresPer(std::string_view unit) noexcept {
    const auto* const found = std::find_if(std::begin(Factors), std::end(Factors),
                                           [unit](const Factor& factor) { return factor.unit == unit; });
    if (found == std::end(Factors)) {
        return std::nullopt;
    }
    return found->millimetres;
}

} // namespace tavrel::units
