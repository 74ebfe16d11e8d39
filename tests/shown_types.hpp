#pragma once

// The rows of what the windows must show (tests/shown.hpp, which the build
// writes from tests/data/shown.json): a text by the name of what shows it,
// and the few texts of a window in one language.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tavrel::shown {

// A text by the name of what shows it: a widget of a design, a kind of
// failure, a language.
struct Named {
    std::string_view name;
    std::string_view text;
};

// The text named name in table; "" where it has none.
template <std::size_t N>
[[nodiscard]] constexpr std::string_view textNamed(const std::array<Named, N>& table, std::string_view name) {
    const auto* found = std::find_if(table.begin(), table.end(), [name](const Named& row) { return row.name == name; });
    return found != table.end() ? found->text : std::string_view{};
}

// The same few texts in one language the windows are tried in: English's
// as the English window shows them, the others as their translators wrote
// them.
struct InLanguage {
    std::string_view language;
    std::string_view scaleInCaption;
    std::string_view scaleInName; // ScaleIn's accessible name
    std::string_view run;
    std::string_view errorTitle;
    std::string_view invalidValueFrom;
    std::string_view helpTitle;
    std::string_view firstHeading;
    std::string_view ok; // the "Error" box's button, in Qt's own words
    // The face the "Error" box draws its message and button in, where the
    // language has one of its own; "" where the desktop's font draws them.
    std::string_view face;
    // The way the windows read: "ltr" from the left, "rtl" from the right,
    // their designs mirrored.
    std::string_view direction;

    [[nodiscard]] constexpr bool readsRightToLeft() const { return direction == "rtl"; }
};

} // namespace tavrel::shown
