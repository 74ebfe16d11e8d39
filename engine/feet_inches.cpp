/*
 * Reads and writes lengths in feet and inches: split cuts an entry at its first slash, millimetres
 * reads both sides and combines them, and toText turns millimetres back into whole feet and the
 * inches left over.
 */
#include "engine/feet_inches.hpp"

#include "engine/numeric_text.hpp"
#include "engine/units.hpp"

#include <cmath>

namespace tavrel::feet_inches {
namespace {

std::string_view orZero(std::string_view side) noexcept { return side.empty() ? "0" : side; }

// Totals of inches from here on cannot be split into whole feet and the
// inches left over in a double.
constexpr double LargestInches = 0x1p53;

} // namespace

bool Entry::isZeroOverZero() const noexcept { return hasSlash && feet == "0" && inches == "0"; }

Entry split(std::string_view entry) noexcept {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) {
        return {entry, "0", false};
    }
    // Everything after the first slash is the inches, so in "5/6/7" the inches "6/7" fail to read.
    return {orZero(entry.substr(0, slash)), orZero(entry.substr(slash + 1)), true};
}

std::optional<double> millimetres(const Entry& entry) noexcept {
    const auto feet = numeric::toNumber(entry.feet);
    const auto inches = numeric::toNumber(entry.inches);
    if (!feet || !inches) {
        return std::nullopt;
    }
    return (*feet * units::InchesPerFoot + *inches) * units::MillimetresPerInch;
}

std::optional<std::string> toText(double millimetres) {
    const double totalInches = millimetres / units::MillimetresPerInch;
    if (std::fabs(totalInches) >= LargestInches) {
        return std::nullopt;
    }
    // Truncating toward zero gives both parts the same sign: -1371.6 mm is -54 inches, so -4 feet
    // and -6 inches.
    const double feet = std::trunc(totalInches / units::InchesPerFoot);
    const double inches = totalInches - units::InchesPerFoot * feet;
    return numeric::toText(feet) + "/" + (inches == 0 ? numeric::toText(inches) : numeric::format(inches, "#.##"));
}

} // namespace tavrel::feet_inches
