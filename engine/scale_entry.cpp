/*
 * Converts scale texts "a/b" to number pairs and found ratios back to text. read parses each side
 * of the first slash with numeric::toNumber; toText prints the ratio or its single-precision
 * inverse opposite a "1", tidies both sides and refuses a side without a non-zero digit.
 */
#include "engine/scale_entry.hpp"

#include "engine/numeric_text.hpp"
#include "engine/single_precision.hpp"

#include <cassert>
#include <cmath>
#include <utility>

namespace tavrel::scale_entry {
namespace {

// A side above 100 is cut to a whole number (144.0014 -> "144", 143.9997 ->
// "143"); a side below 100 keeps at most two decimals (82.28571 -> "82.29",
// 71.99996 -> "72.").
std::string tidySide(std::string side) {
    // Sides come from numeric::toText, so toNumber always succeeds; once floored, the side is
    // whole and the next test leaves it alone.
    if (const double value = *numeric::toNumber(side); value > 100.0) {
        side = numeric::toText(std::floor(value));
    }
    if (const double value = *numeric::toNumber(side); value < 100.0 && value != std::floor(value)) {
        side = numeric::format(value, "#.##");
    }
    return side;
}

// Whether the side shows a digit other than 0: "1/." and "1/0" do not.
bool hasNonZeroDigit(std::string_view side) { return side.find_first_of("123456789") != std::string_view::npos; }

} // namespace

std::optional<Scale> read(std::string_view entry) noexcept {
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

std::optional<std::string> toText(float ratio) {
    assert(ratio != 0);
    std::string numerator = "1";
    std::string denominator = "1";
    if (ratio > 1) {
        numerator = numeric::toText(ratio);
    } else {
        // 1 over a single is a single: 0.0069443751 -> 144.0014
        const std::optional<float> inverse = toSingle(1.0 / ratio);
        if (!inverse) {
            return std::nullopt;
        }
        denominator = numeric::toText(*inverse);
    }
    numerator = tidySide(std::move(numerator));
    denominator = tidySide(std::move(denominator));
    // Ratio -300 gives an inverse of -0.00333, which "#.##" rounds to zero and prints as "."
    // without a sign, so no scale.
    if (!hasNonZeroDigit(numerator) || !hasNonZeroDigit(denominator)) {
        return std::nullopt;
    }
    return numerator + "/" + denominator;
}

} // namespace tavrel::scale_entry
