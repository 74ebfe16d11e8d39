#pragma once

#include <array>
#include <cstddef>
#include <string>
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

// Marks an English text that a window shows in the user's language: the
// text is also the key its translations are found by, under the context
// given. The identity here; the catalogues' tool (lupdate) reads it as it
// reads QT_TRANSLATE_NOOP.
constexpr std::string_view translatable(std::string_view /*context*/, std::string_view english) noexcept {
    return english;
}

// The context the failures' messages are translated under.
inline constexpr const char* FailureContext = "Failure";

struct FailureText {
    FailureKind kind;
    std::string_view name;    // the kind's, as the web edition's module names it to the page
    std::string_view message; // English, as the "Error" box shows it in English
};

// Every message the "Error" box can show, one per kind, in the kinds' order.
inline constexpr std::array FailureTexts{
    FailureText{FailureKind::InvalidScaleFrom, "InvalidScaleFrom",
                translatable("Failure", "Invalid Scale to Convert From")},
    FailureText{FailureKind::InvalidScaleTo, "InvalidScaleTo", translatable("Failure", "Invalid Scale to Convert To")},
    FailureText{FailureKind::InvalidValueFrom, "InvalidValueFrom",
                translatable("Failure", "Invalid Value to Convert From")},
    FailureText{FailureKind::InvalidValueTo, "InvalidValueTo", translatable("Failure", "Invalid Value to Convert To")},
    FailureText{FailureKind::ZeroValueFrom, "ZeroValueFrom", translatable("Failure", "Zero is Invalid Value From")},
    FailureText{FailureKind::ZeroValueTo, "ZeroValueTo", translatable("Failure", "Zero is Invalid Value To")},
    FailureText{FailureKind::OutOfRange, "OutOfRange", translatable("Failure", "Value out of range")},
};

inline constexpr std::size_t FailureKindCount = FailureTexts.size();

// Each row stands at its kind's index, so a lookup is an index. Each
// message views a whole literal, so its data() is a C string as well: the
// window hands it on as one, as the key of its translation.
static_assert([] {
    for (std::size_t i = 0; i < FailureKindCount; ++i) {
        const FailureText& row = FailureTexts.at(i);
        if (static_cast<std::size_t>(row.kind) != i ||
            std::char_traits<char>::length(row.message.data()) != row.message.size()) {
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
