/*
 * Converts a value field's text in its unit to millimetres and back, sending "ft/in" through the
 * feet-and-inches reader and writer and every other unit through a plain number and its
 * millimetres factor.
 */
#include "engine/length.hpp"

#include "engine/feet_inches.hpp"
#include "engine/numeric_text.hpp"
#include "engine/units.hpp"

#include <cmath>

namespace tavrel::length {
namespace {

Reading finiteOrOutOfRange(double millimetres) {
    return {millimetres, std::isfinite(millimetres) ? Fault::None : Fault::OutOfRange};
}

} // namespace

Reading read(std::string_view text, std::string_view unit) noexcept {
    if (unit == units::FeetInches) {
        const auto millimetres = feet_inches::millimetres(feet_inches::split(text));
        if (!millimetres) {
            return {0, Fault::NotANumber};
        }
        return finiteOrOutOfRange(*millimetres);
    }
    const auto value = numeric::toNumber(text);
    if (!value) {
        return {0, Fault::NotANumber};
    }
    const auto factor = units::millimetresPer(unit);
    // A unit with no factor leaves the number as millimetres, and even an infinite one passes
    // without a fault.
    if (!factor) {
        return {*value, Fault::None};
    }
    return finiteOrOutOfRange(*value * *factor);
}

std::optional<std::string> toText(double millimetres, std::string_view unit) {
    if (unit == units::FeetInches) {
        return feet_inches::toText(millimetres);
    }
    // With no factor the divisor is 1, matching read.
    return numeric::format(millimetres / units::millimetresPer(unit).value_or(1), "0.0#");
}

} // namespace tavrel::length
