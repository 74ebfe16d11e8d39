#pragma once

#include <optional>
#include <string_view>

namespace tavrel::units {

inline constexpr std::string_view Millimetres = "mm";
inline constexpr std::string_view Centimetres = "cm";
inline constexpr std::string_view Metres = "m";
inline constexpr std::string_view Inches = "in";
inline constexpr std::string_view FeetInches = "ft/in";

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
    for (const auto& factor : Factors) {
        if (unit == factor.unit) {
            return factor.millimetres;
        }
    }
    return std::nullopt;
}

} // namespace tavrel::units
