#include "engine/numeric_text.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <fast_float/fast_float.h>

namespace tavrel::numeric {
namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// A finite value as sign, significant digits and the place of the decimal
// point: 6.255 at 15 digits is "625500000000000" with the point after 1
// digit; 0.0375 at 3 digits is "375" with the point at -1.
struct Decimal {
    bool negative = false;
    std::array<char, 17> digits{};
    int count = 0;
    int pointAt = 0; // digits before the decimal point; may be <= 0 or > count
};

Decimal decimalOf(double value, int significantDigits) {
    // "-d.ddddde+XX": to_chars rounds correctly and never looks at the locale.
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significantDigits - 1);
    assert(written.ec == std::errc{});
    Decimal decimal;
    const char* p = buffer.data();
    if (*p == '-') {
        decimal.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (isDigit(*p)) {
            decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
        }
    }
    ++p; // 'e'
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, written.ptr, exponent);
    decimal.pointAt = exponent + 1;
    while (decimal.count > 1 && decimal.digits[static_cast<std::size_t>(decimal.count - 1)] == '0') {
        --decimal.count;
    }
    return decimal;
}

// The digit of a decimal at a place counted from the decimal point:
// place 0 is the first digit after the point, -1 the units digit.
char digitAt(const Decimal& decimal, int place) {
    const int index = decimal.pointAt + place;
    return index >= 0 && index < decimal.count ? decimal.digits[static_cast<std::size_t>(index)] : '0';
}

std::string plainText(const Decimal& decimal) {
    if (decimal.count == 1 && decimal.digits[0] == '0') {
        return "0";
    }
    std::string text;
    if (decimal.negative) {
        text += '-';
    }
    const int wholeDigits = std::max(decimal.pointAt, 1);
    for (int place = -wholeDigits; place < 0; ++place) {
        text += digitAt(decimal, place);
    }
    const int fractionDigits = decimal.count - decimal.pointAt;
    if (fractionDigits > 0) {
        text += '.';
        for (int place = 0; place < fractionDigits; ++place) {
            text += digitAt(decimal, place);
        }
    }
    return text;
}

struct Pattern {
    int minWholeDigits = 0;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern parsed;
    const auto point = pattern.find('.');
    const auto whole = pattern.substr(0, point);
    parsed.minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0'));
    if (point != std::string_view::npos) {
        const auto fraction = pattern.substr(point + 1);
        parsed.minFractionDigits = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
        parsed.maxFractionDigits = static_cast<int>(fraction.size());
    }
    return parsed;
}

} // namespace

bool isNumeric(std::string_view text) noexcept {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    bool sawDigit = false;
    bool sawPoint = false;
    for (const char c : text) {
        if (isDigit(c)) {
            sawDigit = true;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            return false;
        }
    }
    return sawDigit;
}

std::optional<double> toNumber(std::string_view text) noexcept {
    if (!isNumeric(text)) {
        return std::nullopt;
    }
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') {
        text.remove_prefix(1);
    }
    // fast_float rounds to nearest like std::from_chars, and unlike it is
    // there for doubles in every standard library (libc++ has none).
    double magnitude = 0.0;
    const auto read =
        fast_float::from_chars(text.data(), text.data() + text.size(), magnitude, fast_float::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Releases that report the range leave the value to us: a non-zero
        // digit before the point means too large, anything else too small.
        const auto whole = text.substr(0, text.find('.'));
        const bool tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
        magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string toText(double value) {
    assert(std::isfinite(value));
    return plainText(decimalOf(value, 15));
}

std::string toText(float value) {
    assert(std::isfinite(value));
    return plainText(decimalOf(static_cast<double>(value), 7));
}

std::string format(double value, std::string_view pattern) {
    assert(std::isfinite(value));
    const Pattern shape = parsePattern(pattern);
    const Decimal decimal = decimalOf(value, 15);

    // Whole digits, then the pattern's fraction digits, with one spare digit
    // in front for a carry out of the rounding (9.996 -> 10.00).
    const int wholeDigits = std::max(decimal.pointAt, 1);
    std::string digits(static_cast<std::size_t>(1 + wholeDigits + shape.maxFractionDigits), '0');
    for (int place = -wholeDigits; place < shape.maxFractionDigits; ++place) {
        const int index = 1 + wholeDigits + place;
        digits[static_cast<std::size_t>(index)] = digitAt(decimal, place);
    }
    if (digitAt(decimal, shape.maxFractionDigits) >= '5') {
        // The trailing nines turn to zeros and the digit before them takes
        // the carry; the spare leading digit is there to take it at last.
        const auto carry = std::find_if(digits.rbegin(), digits.rend(), [](char digit) { return digit != '9'; });
        assert(carry != digits.rend());
        std::fill(digits.rbegin(), carry, '0');
        ++*carry;
    }

    const auto pointIndex = digits.size() - static_cast<std::size_t>(shape.maxFractionDigits);
    auto whole = std::string_view(digits).substr(0, pointIndex);
    auto fraction = std::string_view(digits).substr(pointIndex);
    while (whole.size() > static_cast<std::size_t>(shape.minWholeDigits) && whole.front() == '0') {
        whole.remove_prefix(1);
    }
    while (fraction.size() > static_cast<std::size_t>(shape.minFractionDigits) && fraction.back() == '0') {
        fraction.remove_suffix(1);
    }

    const bool showsNonZero = digits.find_first_not_of('0') != std::string::npos;
    std::string text;
    text.reserve(whole.size() + fraction.size() + 2);
    if (decimal.negative && showsNonZero) {
        text += '-';
    }
    text += whole;
    text += '.';
    text += fraction;
    return text;
}

} // namespace tavrel::numeric
