#include "engine/calculate.hpp"

#include "engine/feet_inches.hpp"
#include "engine/form.hpp"
#include "engine/messages.hpp"
#include "engine/numeric_text.hpp"
#include "engine/single_precision.hpp"
#include "engine/unknown_scale.hpp"
#include "engine/units.hpp"

#include <cmath>
#include <optional>

namespace tavrel {
namespace {

constexpr Failure outOfRange(Control control) { return {messages::OutOfRange, control}; }

// A scale entry split at its first "/": "1/48" -> 1 and 48. nullopt unless
// both sides are numeric, so "48", "/48", "1/" and "1/2/3" give none.
struct Scale {
    double numerator;
    double denominator;
};

std::optional<Scale> readScale(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto numerator = numeric::toNumber(entry.substr(0, slash));
    const auto denominator = numeric::toNumber(entry.substr(slash + 1));
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return Scale{*numerator, *denominator};
}

// ValueIn in millimetres, or why it cannot be had. A value in millimetres
// stays as read; one too large to read is reported where it is used.
std::variant<double, Failure> firstMillimetres(const Form& form) {
    const std::string value = form.text(Control::ValueIn);
    const std::string unit = form.text(Control::UnitsIn);
    if (unit == units::FeetInches) {
        const auto millimetres = feet_inches::millimetres(feet_inches::split(value));
        if (!millimetres) {
            return Failure{messages::InvalidValueFrom, Control::ValueIn};
        }
        if (!std::isfinite(*millimetres)) {
            return outOfRange(Control::ValueIn);
        }
        return *millimetres;
    }
    const auto number = numeric::toNumber(value);
    if (!number) {
        return Failure{messages::InvalidValueFrom, Control::ValueIn};
    }
    const auto factor = units::millimetresPer(unit);
    if (!factor) {
        return *number;
    }
    const double millimetres = *number * *factor;
    if (!std::isfinite(millimetres)) {
        return outOfRange(Control::ValueIn);
    }
    return millimetres;
}

// The scaled dimension in UnitsOut, as ValueOut shows it: "0.0#" for the
// plain units (20 -> "20.0", 39.3700787 -> "39.37"), feet/inches text for
// "ft/in".
Outcome resultText(const Form& form, double millimetres) {
    const std::string unit = form.text(Control::UnitsOut);
    if (unit == units::FeetInches) {
        if (std::fabs(millimetres / units::MillimetresPerInch) >= feet_inches::LargestInches) {
            return outOfRange(Control::ValueIn);
        }
        return Write{Control::ValueOut, feet_inches::text(millimetres)};
    }
    const double result = millimetres / units::millimetresPer(unit).value_or(1);
    return Write{Control::ValueOut, numeric::format(result, "0.0#")};
}

} // namespace

Outcome calculate(Form& form) {
    const auto scaleIn = readScale(form.text(Control::ScaleIn));
    if (!scaleIn || scaleIn->denominator == 0) {
        return Failure{messages::InvalidScaleFrom, Control::ScaleIn};
    }
    std::optional<float> sourceRatio = toSingle(scaleIn->numerator / scaleIn->denominator);
    if (!sourceRatio) {
        return outOfRange(Control::ScaleIn);
    }

    const bool findingScale = form.text(Control::ScaleOut) == "?";
    std::optional<float> scaleFactor;
    if (findingScale) {
        form.unlockValueOut();
    } else {
        // 1/500 inverts to 499.99997 in single precision, not 500.
        if (*sourceRatio == 0) {
            return Failure{messages::InvalidScaleFrom, Control::ScaleIn};
        }
        sourceRatio = toSingle(1.0 / *sourceRatio);
        if (!sourceRatio) {
            return outOfRange(Control::ScaleIn);
        }

        const auto scaleOut = readScale(form.text(Control::ScaleOut));
        if (!scaleOut || scaleOut->numerator == 0 || scaleOut->denominator == 0) {
            return Failure{messages::InvalidScaleTo, Control::ScaleOut};
        }
        const double targetRatio = scaleOut->numerator / scaleOut->denominator;
        if (targetRatio == 0 || !std::isfinite(targetRatio)) {
            return outOfRange(Control::ScaleOut);
        }
        const double targetReciprocal = 1.0 / targetRatio;
        if (!std::isfinite(targetReciprocal)) {
            return outOfRange(Control::ScaleOut);
        }
        // 1/700 to 1/48 is 14.583333 in single precision.
        scaleFactor = toSingle(*sourceRatio / targetReciprocal);
        if (!scaleFactor) {
            return outOfRange(Control::ScaleOut);
        }
    }

    const auto first = firstMillimetres(form);
    if (const auto* failure = std::get_if<Failure>(&first)) {
        return *failure;
    }
    if (findingScale) {
        return findUnknownScale(form, *sourceRatio, std::get<double>(first));
    }

    const double scaled = static_cast<double>(*scaleFactor) * std::get<double>(first);
    if (!std::isfinite(scaled)) {
        return outOfRange(Control::ValueIn);
    }
    return resultText(form, scaled);
}

void Run_Click(Form& form) {
    auto outcome = calculate(form);
    if (auto* write = std::get_if<Write>(&outcome)) {
        form.setText(write->control, write->text);
    } else {
        const auto& failure = std::get<Failure>(outcome);
        form.showMessage(failure.message);
        form.setFocus(failure.focus);
    }
}

} // namespace tavrel
