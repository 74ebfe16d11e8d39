#include "tests/conformance/random_cases.hpp"

#include "engine/controls.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <array>
#include <string_view>

namespace tavrel::conformance {
namespace {

// clang-format off
// Texts that are no number here, though some are elsewhere.
constexpr std::array<std::string_view, 16> OddTexts{
    "",     "abc", ".",   "-",    "+",       "1e3",          "1,5",          " 1",
    "1 ",   "0x1", "inf", "nan",  "1/2/3",   "\xe2\x88\x92" "5", "\xef\xbc\x95", "5\xc2\xa0"};
// clang-format on

} // namespace

std::string RandomCases::digits(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += static_cast<char>('0' + below(10));
    }
    return text;
}

// Every draw is a statement of its own: the order in which the operands of
// one expression are evaluated is up to the compiler, and so would be the
// texts.
std::string RandomCases::number() {
    std::string text;
    if (percent(15)) {
        text += percent(70) ? "-" : "+";
    }
    switch (below(12)) {
    case 0:
    case 1:
    case 2: // a whole number a modeller types
        text += digits(1 + below(4));
        break;
    case 3:
    case 4:
    case 5: // a measurement with decimals
        text += digits(1 + below(4));
        text += '.';
        text += digits(1 + below(3));
        break;
    case 6: // the forms without a digit on one side
        if (percent(50)) {
            text += '.';
            text += digits(1 + below(3));
        } else {
            text += digits(1 + below(3));
            text += '.';
        }
        break;
    case 7: // every digit a double keeps, and more
        text += digits(1 + below(12));
        text += '.';
        text += digits(1 + below(12));
        break;
    case 8: // near the smallest single and double, and below
        text += "0.";
        text.append(below(330), '0');
        text += digits(1 + below(4));
        break;
    case 9: // near the largest single and double, and beyond
        text += digits(1 + below(320));
        break;
    case 10: // zeros in their many spellings
        text.append(below(3), '0');
        if (percent(50)) {
            text += '.';
            text.append(below(3), '0');
        } else {
            text += '0';
        }
        break;
    default: // halves at every place, where rounding ties
        text += digits(below(4));
        text += '.';
        text += digits(below(3));
        text += '5';
        break;
    }
    return text;
}

std::string RandomCases::scale() {
    if (percent(45)) {
        return std::string(scale_entry::Listed.at(below(scale_entry::Listed.size())));
    }
    if (percent(10)) {
        return oddText();
    }
    std::string text = percent(60) ? std::string("1") : number();
    text += '/';
    text += number();
    return text;
}

std::string RandomCases::unit() {
    if (percent(2)) {
        return oddText();
    }
    return std::string(units::Listed.at(below(units::Listed.size())));
}

std::string RandomCases::value(const std::string& unit) {
    if (percent(6)) {
        return oddText();
    }
    if (unit != units::FeetInches || percent(15)) {
        return number();
    }
    std::string text = percent(15) ? std::string() : number();
    if (percent(95)) {
        text += '/';
        if (!percent(15)) {
            text += number();
        }
    }
    return text;
}

std::string RandomCases::oddText() { return std::string(OddTexts.at(below(OddTexts.size()))); }

EntryTexts RandomCases::next() {
    std::string scaleIn = scale();
    std::string scaleOut = percent(35) ? std::string(scale_entry::FindScale) : scale();
    std::string unitsIn = unit();
    std::string unitsOut = unit();
    std::string valueIn = value(unitsIn);
    std::string valueOut = value(unitsOut);
    EntryTexts texts;
    texts[indexOf(Control::ScaleIn)] = std::move(scaleIn);
    texts[indexOf(Control::ScaleOut)] = std::move(scaleOut);
    texts[indexOf(Control::ValueIn)] = std::move(valueIn);
    texts[indexOf(Control::UnitsIn)] = std::move(unitsIn);
    texts[indexOf(Control::ValueOut)] = std::move(valueOut);
    texts[indexOf(Control::UnitsOut)] = std::move(unitsOut);
    return texts;
}

} // namespace tavrel::conformance
