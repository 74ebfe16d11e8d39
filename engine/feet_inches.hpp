#pragma once

#include <optional>
#include <string>
#include <string_view>

// Lengths in the unit "ft/in": feet and inches around one "/", each with its
// own sign, so 5/6 is five feet six inches and -5/6 is -60 + 6 inches.
namespace tavrel::feet_inches {

// An entry split at its first "/", an empty side standing for "0":
// "5/6" -> 5 and 6, "/6" -> 0 and 6, "5/" -> 5 and 0, "/" -> 0 and 0.
// Without "/" the whole entry is the feet and the inches are 0.
struct Entry {
    std::string_view feet;
    std::string_view inches;
    bool hasSlash = false;

    // True for the entries that stand for "0/0": "/", "0/", "/0" and "0/0"
    // itself, but not "00/0" or "0.0/0".
    [[nodiscard]] bool isZeroOverZero() const noexcept;
};

[[nodiscard]] Entry split(std::string_view entry) noexcept;

// (feet x 12 + inches) x 25.4 millimetres; nullopt when the feet or the
// inches do not read as a number ("", "abc", "5/x", "5/6/7"). A length too
// large for a double comes out infinite.
// "5/6" -> 1676.4, "/6" -> 152.4, "5" -> 1524, "/" -> 0, "0/30" -> 762
[[nodiscard]] std::optional<double> millimetres(const Entry& entry) noexcept;

// The millimetres as whole feet (toward zero) and inches with at most two
// decimals and the decimal separator always shown; inches of exactly zero
// show as 0. The feet are not carried when the inches round to 12.
// 1524 -> "5/0", 1676.4 -> "5/6.", 12.7 -> "0/.5", 1828.75 -> "5/12.",
// -1371.6 -> "-4/-6.", -25.4 -> "0/-1."
// nullopt for a length of 2^53 inches or more, which a double cannot split
// into whole feet and the inches left over. The millimetres must be finite.
[[nodiscard]] std::optional<std::string> toText(double millimetres);

} // namespace tavrel::feet_inches
