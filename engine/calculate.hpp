#pragma once

#include "engine/controls.hpp"
#include "engine/outcome.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrel {

// The six texts spelled out one by one, in the window's order, for a caller
// that writes them by name rather than by Control; calculate takes them as
// they are:
//   calculate({.scaleIn = "1/48", .scaleOut = "1/24", .valueIn = "10", ...})
struct NamedEntries {
    std::string_view scaleIn;
    std::string_view scaleOut;
    std::string_view valueIn;
    std::string_view unitsIn;
    std::string_view valueOut;
    std::string_view unitsOut;
};

// The six texts as a window or a test holds them, each at its control's
// index, while the engine reads them.
using EntryTexts = std::array<std::string, ControlCount>;

// The texts of the main window's six entry controls, UTF-8, as shown, each
// at its control's index. A pick-only unit list gives its selected item,
// or the empty text while none is selected.
class Entries {
public:
    constexpr Entries() noexcept = default;

    // Converts, so that named texts serve wherever entries are asked for.
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    constexpr Entries(const NamedEntries& named) noexcept { // cppcheck-suppress noExplicitConstructor
        (*this)[Control::ScaleIn] = named.scaleIn;
        (*this)[Control::ScaleOut] = named.scaleOut;
        (*this)[Control::ValueIn] = named.valueIn;
        (*this)[Control::UnitsIn] = named.unitsIn;
        (*this)[Control::ValueOut] = named.valueOut;
        (*this)[Control::UnitsOut] = named.unitsOut;
    }

    // Views the texts, which must outlive the entries.
    explicit Entries(const EntryTexts& texts) noexcept {
        for (std::size_t i = 0; i < ControlCount; ++i) {
            texts_.at(i) = texts.at(i);
        }
    }

    [[nodiscard]] constexpr std::string_view& operator[](Control control) noexcept { return texts_[indexOf(control)]; }
    [[nodiscard]] constexpr std::string_view operator[](Control control) const noexcept {
        return texts_[indexOf(control)];
    }

private:
    std::array<std::string_view, ControlCount> texts_{};
};

// The Calculate command. Converts ValueIn, taken at ScaleIn in UnitsIn, to
// ScaleOut in UnitsOut, and writes it into ValueOut; with "?" in ScaleOut,
// takes ValueOut as the same feature measured at an unknown scale and
// writes that scale into ScaleOut instead. The first check that fails
// gives the message to show and the control to focus once it is read.
//
//   calculate({.scaleIn = "1/48", .scaleOut = "1/24", .valueIn = "10", .unitsIn = "mm",
//              .valueOut = "0", .unitsOut = "mm"})
//       == writes(Control::ValueOut, "20.0")
//   calculate({.scaleIn = "1/48", .scaleOut = "?", .valueIn = "100", .unitsIn = "mm",
//              .valueOut = "50", .unitsOut = "mm"})
//       == writes(Control::ScaleOut, "1/96")
//   calculate({.scaleIn = "1/48", .scaleOut = "1/24", .valueIn = "abc", .unitsIn = "mm",
//              .valueOut = "0", .unitsOut = "mm"})
//       == fails(FailureKind::InvalidValueFrom, Control::ValueIn)
[[nodiscard]] Outcome calculate(const Entries& entries);

// The same, for texts given by name as in the examples above.
[[nodiscard]] inline Outcome calculate(const NamedEntries& named) { return calculate(Entries(named)); }

} // namespace tavrel
