#include "engine/calculate.hpp"

#include "engine/failures.hpp"
#include "engine/feet_inches.hpp"
#include "engine/length.hpp"
#include "engine/numeric_text.hpp"
#include "engine/scale_entry.hpp"
#include "engine/single_precision.hpp"
#include "engine/units.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace tavrel {
namespace {

// A value too large for its precision, or too small to differ from zero
// there, is reported against the control whose text brought it in.
Outcome outOfRange(Control control) { return fails(FailureKind::OutOfRange, control); }

// ValueIn at ScaleIn to ScaleOut, both in their units.
Outcome convertDimension(const Entries& entries, float sourceRatio) {
    if (sourceRatio == 0) {
        return fails(FailureKind::InvalidScaleFrom, Control::ScaleIn);
    }
    // 1/500 inverts to 499.99997 in single precision, not 500.
    const std::optional<float> sourceInverse = toSingle(1.0 / sourceRatio);
    if (!sourceInverse) {
        return outOfRange(Control::ScaleIn);
    }

    const auto scaleOut = scale_entry::read(entries[Control::ScaleOut]);
    if (!scaleOut || scaleOut->numerator == 0 || scaleOut->denominator == 0) {
        return fails(FailureKind::InvalidScaleTo, Control::ScaleOut);
    }
    const double targetRatio = scaleOut->numerator / scaleOut->denominator;
    if (targetRatio == 0 || !std::isfinite(targetRatio)) {
        return outOfRange(Control::ScaleOut);
    }
    const double targetInverse = 1.0 / targetRatio;
    if (!std::isfinite(targetInverse)) {
        return outOfRange(Control::ScaleOut);
    }
    // 1/700 to 1/48 is 14.583333 in single precision.
    const std::optional<float> scaleFactor = toSingle(*sourceInverse / targetInverse);
    if (!scaleFactor) {
        return outOfRange(Control::ScaleOut);
    }

    const length::Reading value = length::read(entries[Control::ValueIn], entries[Control::UnitsIn]);
    if (value.fault == length::Fault::NotANumber) {
        return fails(FailureKind::InvalidValueFrom, Control::ValueIn);
    }
    if (value.fault == length::Fault::OutOfRange) {
        return outOfRange(Control::ValueIn);
    }

    const double scaled = static_cast<double>(*scaleFactor) * value.millimetres;
    if (!std::isfinite(scaled)) {
        return outOfRange(Control::ValueIn);
    }
    // Only feet and inches have no text for a finite length: one too long
    // to split into whole feet and the inches left over.
    auto result = length::toText(scaled, entries[Control::UnitsOut]);
    if (!result) {
        return outOfRange(Control::ValueIn);
    }
    return writes(Control::ValueOut, std::move(*result));
}

// The scale at which ValueOut measures the feature that ValueIn measures at
// ScaleIn: 100 mm at 1/48 measured as 50 mm is 1/96.
Outcome findScale(const Entries& entries, float sourceRatio) {
    const length::Reading first = length::read(entries[Control::ValueIn], entries[Control::UnitsIn]);
    if (first.fault == length::Fault::NotANumber) {
        return fails(FailureKind::InvalidValueFrom, Control::ValueIn);
    }
    if (first.fault == length::Fault::OutOfRange) {
        return outOfRange(Control::ValueIn);
    }

    // "0", "0.0" and "000" are zero in every unit; in feet and inches so are
    // "/", "0/", "/0" and "0/0", though "00/0" is zero only once converted.
    if (const auto typed = numeric::toNumber(entries[Control::ValueOut]); typed && *typed == 0) {
        return fails(FailureKind::ZeroValueTo, Control::ValueOut);
    }
    if (entries[Control::UnitsOut] == units::FeetInches &&
        feet_inches::split(entries[Control::ValueOut]).isZeroOverZero()) {
        return fails(FailureKind::ZeroValueTo, Control::ValueOut);
    }
    const length::Reading second = length::read(entries[Control::ValueOut], entries[Control::UnitsOut]);
    if (second.fault == length::Fault::NotANumber) {
        return fails(FailureKind::InvalidValueTo, Control::ValueOut);
    }
    if (second.fault == length::Fault::OutOfRange) {
        return outOfRange(Control::ValueOut);
    }

    // A first dimension in millimetres too large to read is infinite until here.
    const std::optional<float> firstSingle = toSingle(first.millimetres);
    if (!firstSingle) {
        return outOfRange(Control::ValueIn);
    }
    if (*firstSingle == 0) {
        return fails(FailureKind::ZeroValueFrom, Control::ValueIn);
    }
    const std::optional<float> perMillimetre = toSingle(static_cast<double>(sourceRatio) / *firstSingle);
    if (!perMillimetre) {
        return outOfRange(Control::ValueIn);
    }
    const std::optional<float> secondSingle = toSingle(second.millimetres);
    if (!secondSingle) {
        return outOfRange(Control::ValueOut);
    }
    // A zero numerator in ScaleIn is refused once both dimensions have
    // passed their checks: it would make every found ratio zero.
    if (sourceRatio == 0) {
        return fails(FailureKind::InvalidScaleFrom, Control::ScaleIn);
    }
    const std::optional<float> found = toSingle(static_cast<double>(*secondSingle) * *perMillimetre);
    if (!found) {
        return outOfRange(Control::ValueOut);
    }
    // A second dimension such as 00/0 is zero only once converted.
    if (*found == 0) {
        return fails(FailureKind::ZeroValueTo, Control::ValueOut);
    }
    // No scale anyone could read: 1 over the ratio is beyond a single, or a
    // ratio below -200 makes a denominator between 0 and -0.005, which two
    // decimals show as "." alone.
    auto scale = scale_entry::toText(*found);
    if (!scale) {
        return outOfRange(Control::ValueOut);
    }
    return writes(Control::ScaleOut, std::move(*scale));
}

} // namespace

Outcome calculate(const Entries& entries) {
    const auto scaleIn = scale_entry::read(entries[Control::ScaleIn]);
    if (!scaleIn || scaleIn->denominator == 0) {
        return fails(FailureKind::InvalidScaleFrom, Control::ScaleIn);
    }
    // A zero numerator reads here, and each mode refuses it at its own
    // step: converting refuses it at once, since a zero ratio has no
    // inverse; finding a scale only after its checks of both dimensions,
    // whose messages come first.
    const std::optional<float> sourceRatio = toSingle(scaleIn->numerator / scaleIn->denominator);
    if (!sourceRatio) {
        return outOfRange(Control::ScaleIn);
    }
    if (entries[Control::ScaleOut] == scale_entry::FindScale) {
        return findScale(entries, *sourceRatio);
    }
    return convertDimension(entries, *sourceRatio);
}

} // namespace tavrel
