#include "engine/unknown_scale.hpp"

#include "engine/feet_inches.hpp"
#include "engine/messages.hpp"
#include "engine/numeric_text.hpp"
#include "engine/single_precision.hpp"
#include "engine/units.hpp"

#include <cmath>
#include <string>
#include <string_view>

namespace tavrel {
namespace {

constexpr Failure outOfRange(Control control) { return {messages::OutOfRange, control}; }

// A side above 100 is cut to a whole number (144.0014 -> "144", 143.9997 ->
// "143"); a side below 100 keeps at most two decimals (82.28571 -> "82.29",
// 71.99996 -> "72."); whole numbers up to 100 stay as they are.
std::string tidySide(std::string side) {
    if (const double value = *numeric::toNumber(side); value > 100.0) {
        side = numeric::toText(std::floor(value));
    }
    if (const double value = *numeric::toNumber(side); value < 100.0 && value != std::floor(value)) {
        side = numeric::format(value, "#.##");
    }
    return side;
}

bool showsADigit(std::string_view side) { return side.find_first_of("123456789") != std::string_view::npos; }

// The second dimension in millimetres, or why it cannot be had.
std::variant<double, Failure> secondMillimetres(const Form& form, const std::string& second) {
    if (form.text(Control::UnitsOut) == units::FeetInches) {
        const auto entry = feet_inches::split(second);
        if (entry.isZeroOverZero()) {
            return Failure{messages::ZeroValueTo, Control::ValueOut};
        }
        if (!entry.hasSlash && !numeric::isNumeric(second)) {
            return Failure{messages::InvalidValueTo, Control::ValueOut};
        }
        const auto millimetres = feet_inches::millimetres(entry);
        if (!millimetres) {
            return Failure{messages::InvalidValueTo, Control::ValueOut};
        }
        if (!std::isfinite(*millimetres)) {
            return outOfRange(Control::ValueOut);
        }
        return *millimetres;
    }
    const auto value = numeric::toNumber(second);
    if (!value) {
        return Failure{messages::InvalidValueTo, Control::ValueOut};
    }
    const auto factor = units::millimetresPer(form.text(Control::UnitsOut));
    if (!factor) {
        return *value; // a text too large to read is reported where it is used
    }
    const double millimetres = *value * *factor;
    if (!std::isfinite(millimetres)) {
        return outOfRange(Control::ValueOut);
    }
    return millimetres;
}

} // namespace

Outcome findUnknownScale(const Form& form, float sourceRatio, double firstMillimetres) {
    const std::string second = form.text(Control::ValueOut);

    // "0", "0.0" and "000" are zero in every unit; "0/0" is not a number here.
    if (const auto value = numeric::toNumber(second); value && *value == 0) {
        return Failure{messages::ZeroValueTo, Control::ValueOut};
    }

    const auto converted = secondMillimetres(form, second);
    if (const auto* failure = std::get_if<Failure>(&converted)) {
        return *failure;
    }

    const auto first = toSingle(firstMillimetres);
    if (!first) {
        return outOfRange(Control::ValueIn);
    }
    if (*first == 0) {
        return Failure{messages::ZeroValueFrom, Control::ValueIn};
    }
    const std::optional<float> perMillimetre = toSingle(static_cast<double>(sourceRatio) / *first);
    if (!perMillimetre) {
        return outOfRange(Control::ValueIn);
    }

    const auto secondSingle = toSingle(std::get<double>(converted));
    if (!secondSingle) {
        return outOfRange(Control::ValueOut);
    }
    const std::optional<float> found = toSingle(static_cast<double>(*secondSingle) * *perMillimetre);
    if (!found) {
        return outOfRange(Control::ValueOut);
    }

    std::string numerator = "1";
    std::string denominator = "1";
    if (*found > 1) {
        numerator = numeric::toText(*found);
    } else {
        // A found ratio of zero comes from a zero numerator in ScaleIn or a
        // second dimension such as 00/0 that is zero only once converted.
        if (*found == 0) {
            return sourceRatio == 0 ? Failure{messages::InvalidScaleFrom, Control::ScaleIn}
                                    : Failure{messages::ZeroValueTo, Control::ValueOut};
        }
        // 1 over a single is a single: 0.0069443751 -> 144.0014
        const std::optional<float> inverse = toSingle(1.0 / *found);
        if (!inverse) {
            return outOfRange(Control::ValueOut);
        }
        denominator = numeric::toText(*inverse);
    }

    numerator = tidySide(std::move(numerator));
    denominator = tidySide(std::move(denominator));
    // A found ratio below -200 makes a denominator between 0 and -0.005,
    // which two decimals show as "." alone: no scale anyone could read.
    if (!showsADigit(numerator) || !showsADigit(denominator)) {
        return outOfRange(Control::ValueOut);
    }
    return Write{Control::ScaleOut, numerator + "/" + denominator};
}

} // namespace tavrel
