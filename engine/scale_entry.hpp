#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Scales as the two scale lists show them: "a/b" for the ratio a / b.
namespace tavrel::scale_entry {

// What ScaleOut holds to have the scale found rather than converted to.
inline constexpr std::string_view FindScale = "?";

// The common scales both scale lists offer, in the lists' order; ScaleOut
// offers FindScale after them.
inline constexpr auto Listed =
    std::to_array<std::string_view>({"1/144", "1/96", "1/76", "1/72", "1/48", "1/32", "1/24", "1/12", "1/9", "1/8",
                                     "1/1", "1/1200", "1/720", "1/700", "1/600", "1/500", "1/350"});

struct Scale {
    double numerator;
    double denominator;
};

// An entry split at its first "/": "1/48" -> 1 and 48, "1.5/48" -> 1.5 and
// 48. nullopt unless both sides are numeric, so "48", "/48", "1/", "1/2/3"
// and "?" give none. Either side may be zero.
[[nodiscard]] std::optional<Scale> read(std::string_view entry) noexcept;

// A found ratio, not zero, as "n/1" when it is above 1 and "1/n" otherwise,
// each side tidied: above 100 cut to a whole number, below 100 at most two
// decimals, whole numbers up to 100 as they are.
// 2.5 -> "2.5/1", 0.010416667 -> "1/96", 0.0069443751 -> "1/144"
// (1/ratio is 144.0014), 0.0121527 -> "1/82.29", -2 -> "1/-.5".
// nullopt when the scale cannot be shown: 1/ratio is beyond a single, or
// a side shows no digit, as two decimals of a ratio below -200 do ("1/.").
[[nodiscard]] std::optional<std::string> toText(float ratio);

} // namespace tavrel::scale_entry
