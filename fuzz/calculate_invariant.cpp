#include "fuzz/calculate_invariant.hpp"

#include "engine/failures.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

namespace tavrel::fuzz {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

bool hasNonZeroDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

std::string_view withoutMinus(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    return text;
}

// A minus sign only in front of a number that is not zero: no "-0", "-0.0"
// or "-.".
bool signIsSound(std::string_view text) { return text.empty() || text.front() != '-' || hasNonZeroDigit(text); }

// Digits before a point: "0" alone or no leading zero.
bool isWholePart(std::string_view digits) {
    return !digits.empty() && allDigits(digits) && (digits == "0" || digits.front() != '0');
}

// The digits that "#" places show: none, or up to two without a trailing zero.
bool isOptionalFraction(std::string_view digits) {
    return digits.size() <= 2 && allDigits(digits) && (digits.empty() || digits.back() != '0');
}

// "#.##": "6.", ".5", "6.26", "12.", "-1.", "." (a value that rounds to 0).
bool isHashPattern(std::string_view text) {
    const auto unsignedText = withoutMinus(text);
    const auto point = unsignedText.find('.');
    if (point == std::string_view::npos) {
        return false;
    }
    const auto whole = unsignedText.substr(0, point);
    return (whole.empty() || isWholePart(whole)) && whole != "0" &&
           isOptionalFraction(unsignedText.substr(point + 1)) && signIsSound(text);
}

// The value of a text already known to be digits with one optional point and
// sign; only compared against small bounds, so a double's precision suffices.
double valueOf(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    text = withoutMinus(text);
    double value = 0;
    double scale = 0;
    for (const char c : text) {
        if (c == '.') {
            scale = 1;
        } else {
            if (scale != 0) {
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        }
    }
    return negative ? -value : value;
}

bool isNegative(std::string_view text) { return !text.empty() && text.front() == '-'; }

// A side of a found scale: a whole number (above 100 cut down, or one up to
// 100 as it is) or "#.##" for the rest; never zero and never without a digit.
bool isScaleSide(std::string_view side) {
    const auto digits = withoutMinus(side);
    const bool whole = isWholePart(digits) && signIsSound(side);
    const bool decimals = isHashPattern(side) && digits != ".";
    if (!whole && !decimals) {
        return false;
    }
    // Positive sides above 100 are whole; "100." can only come from rounding.
    return hasNonZeroDigit(side) && (isNegative(side) || whole || valueOf(side) <= 100);
}

// The control each kind of failure puts the focus on; a value out of range
// puts it on whichever control brought that value in.
std::optional<Control> focusOf(FailureKind kind) {
    switch (kind) {
    case FailureKind::InvalidScaleFrom: return Control::ScaleIn;
    case FailureKind::InvalidScaleTo: return Control::ScaleOut;
    case FailureKind::InvalidValueFrom:
    case FailureKind::ZeroValueFrom: return Control::ValueIn;
    case FailureKind::InvalidValueTo:
    case FailureKind::ZeroValueTo: return Control::ValueOut;
    case FailureKind::OutOfRange: return std::nullopt;
    }
    return std::nullopt;
}

// Failures that only the unknown-scale mode reports.
bool onlyWhenFindingScale(FailureKind kind) {
    return kind == FailureKind::InvalidValueTo || kind == FailureKind::ZeroValueTo ||
           kind == FailureKind::ZeroValueFrom;
}

bool takesFocus(Control control) {
    return control == Control::ScaleIn || control == Control::ScaleOut || control == Control::ValueIn ||
           control == Control::ValueOut;
}

std::string failureViolation(bool findingScale, const Failure& failure) {
    if (!takesFocus(failure.focus)) {
        return "the focus went to a unit list";
    }
    const std::string_view message = messageOf(failure.kind);
    if (message.empty()) {
        return "a failure of no known kind";
    }
    const std::string quoted = "message \"" + std::string(message) + "\"";
    if (const auto fixed = focusOf(failure.kind); fixed && *fixed != failure.focus) {
        return quoted + " moved the focus to the wrong control";
    }
    if (onlyWhenFindingScale(failure.kind) && !findingScale) {
        return quoted + " while converting a dimension";
    }
    if (failure.kind == FailureKind::InvalidScaleTo && findingScale) {
        return "\"?\" in ScaleOut reported as an invalid scale";
    }
    return {};
}

std::string writeViolation(const Entries& entries, bool findingScale, const Write& write) {
    if (findingScale) {
        if (write.control != Control::ScaleOut) {
            return "finding a scale wrote a control other than ScaleOut";
        }
        return isScaleText(write.text) ? std::string{} : "found scale \"" + write.text + "\" is not 1/n or n/1";
    }
    if (write.control != Control::ValueOut) {
        return "converting a dimension wrote a control other than ValueOut";
    }
    if (entries[Control::UnitsOut] == units::FeetInches) {
        return isFeetInchesText(write.text) ? std::string{} : "result \"" + write.text + "\" is not feet/inches";
    }
    return isDimensionText(write.text) ? std::string{} : "result \"" + write.text + "\" is not a plain 0.0# number";
}

} // namespace

bool isDimensionText(std::string_view text) {
    const auto unsignedText = withoutMinus(text);
    const auto point = unsignedText.find('.');
    if (point == std::string_view::npos) {
        return false;
    }
    const auto fraction = unsignedText.substr(point + 1);
    return isWholePart(unsignedText.substr(0, point)) && !fraction.empty() && fraction.size() <= 2 &&
           allDigits(fraction) && (fraction.size() == 1 || fraction.back() != '0') && signIsSound(text);
}

bool isFeetInchesText(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const auto feet = text.substr(0, slash);
    const auto inches = text.substr(slash + 1);
    if (!isWholePart(withoutMinus(feet)) || !signIsSound(feet)) {
        return false;
    }
    if (inches != "0" && (!isHashPattern(inches) || valueOf(inches) > 12 || valueOf(inches) < -12)) {
        return false;
    }
    // Both parts carry the sign of the length.
    const bool feetSigned = feet != "0";
    const bool inchesSigned = hasNonZeroDigit(inches);
    return !feetSigned || !inchesSigned || isNegative(feet) == isNegative(inches);
}

bool isScaleText(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const auto numerator = text.substr(0, slash);
    const auto denominator = text.substr(slash + 1);
    if (numerator == "1") {
        return isScaleSide(denominator);
    }
    // An enlargement: its ratio is above 1.
    return denominator == "1" && isScaleSide(numerator) && !isNegative(numerator) && valueOf(numerator) >= 1;
}

std::string violationOf(const Entries& entries, const Outcome& outcome) {
    const bool findingScale = entries[Control::ScaleOut] == scale_entry::FindScale;
    if (const auto* failure = std::get_if<Failure>(&outcome)) {
        return failureViolation(findingScale, *failure);
    }
    return writeViolation(entries, findingScale, std::get<Write>(outcome));
}

} // namespace tavrel::fuzz
