#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrel {

// Why a run of the Calculate command stopped. The engine reports the kind;
// a window says it, through messageOf, in its "Error" box.
enum class FailureKind {
    InvalidScaleFrom,
    InvalidScaleTo,
    InvalidValueFrom,
    InvalidValueTo,
    ZeroValueFrom,
    ZeroValueTo,
    OutOfRange, // a value too large for its precision, or too small to differ from zero
};

struct FailureText {
    FailureKind kind;
    std::string_view name;    // the kind's, as the web edition's module names it to the page
    std::string_view message; // English, as the "Error" box shows it
};

// Every message the "Error" box can show, one per kind, in the kinds' order.
inline constexpr std::array FailureTexts{
    FailureText{FailureKind::InvalidScaleFrom, "InvalidScaleFrom", "Invalid Scale to Convert From"},
    FailureText{FailureKind::InvalidScaleTo, "InvalidScaleTo", "Invalid Scale to Convert To"},
    FailureText{FailureKind::InvalidValueFrom, "InvalidValueFrom", "Invalid Value to Convert From"},
    FailureText{FailureKind::InvalidValueTo, "InvalidValueTo", "Invalid Value to Convert To"},
    FailureText{FailureKind::ZeroValueFrom, "ZeroValueFrom", "Zero is Invalid Value From"},
    FailureText{FailureKind::ZeroValueTo, "ZeroValueTo", "Zero is Invalid Value To"},
    FailureText{FailureKind::OutOfRange, "OutOfRange", "Value out of range"},
};

inline constexpr std::size_t FailureKindCount = FailureTexts.size();

static_assert([] {
    for (std::size_t i = 0; i < FailureKindCount; ++i) {
        if (static_cast<std::size_t>(FailureTexts.at(i).kind) != i) {
            return false;
        }
    }
    return true;
}());

// FailureKind::InvalidValueFrom -> "Invalid Value to Convert From"; ""
// for a value that names no kind.
[[nodiscard]] constexpr std::string_view messageOf(FailureKind kind) noexcept {
    const auto index = static_cast<std::size_t>(kind);
    return index < FailureKindCount ? FailureTexts.at(index).message : std::string_view{};
}

} // namespace tavrel
