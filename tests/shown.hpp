#pragma once

// What the windows must show, written once for the C++ tests as the product
// must show it, never read from the code these tests check: the titles,
// captions, accessible names and buttons, the failures' messages, the lists,
// the texts the window opens with, the help's texts, and a few texts of the
// translated windows. Every test that needs one takes it from here; a test
// that only needs whatever the engine lists takes the engine's table.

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

// The windows' titles and the "Error" box's.
inline constexpr std::string_view MainTitle = "Tavrel";
inline constexpr std::string_view HelpTitle = "Tavrel Help";
inline constexpr std::string_view ErrorTitle = "Error";

// The main window's captions and buttons, by the design's names.
inline constexpr std::array Captions{
    Named{"ScaleInLabel", "Scale to Convert From"},
    Named{"ScaleOutLabel", "Scale to Convert To"},
    Named{"ValueInLabel", "Value to Convert From : Units"},
    Named{"ValueOutLabel", " Result    :  Units"},
};
inline constexpr std::array Buttons{
    Named{"Help", "Help"},
    Named{"Clear", "Clear"},
    Named{"Run", "Calculate"},
};

// What a screen reader says for each entry control, by its name.
inline constexpr std::array AccessibleNames{
    Named{"ScaleIn", "Scale to Convert From"},
    Named{"ScaleOut", "Scale to Convert To"},
    Named{"ValueIn", "Value to Convert From"},
    Named{"UnitsIn", "Units to Convert From"},
    Named{"ValueOut", "Result"},
    Named{"UnitsOut", "Result Units"},
};

// The message of each kind of failure, by the engine's name for the kind.
inline constexpr std::array Messages{
    Named{"InvalidScaleFrom", "Invalid Scale to Convert From"},
    Named{"InvalidScaleTo", "Invalid Scale to Convert To"},
    Named{"InvalidValueFrom", "Invalid Value to Convert From"},
    Named{"InvalidValueTo", "Invalid Value to Convert To"},
    Named{"ZeroValueFrom", "Zero is Invalid Value From"},
    Named{"ZeroValueTo", "Zero is Invalid Value To"},
    Named{"OutOfRange", "Value out of range"},
};

// The lists' items, in their order: both scale lists, then the item that
// only the target scale list offers after them; both unit lists.
inline constexpr auto Scales =
    std::to_array<std::string_view>({"1/144", "1/96", "1/76", "1/72", "1/48", "1/32", "1/24", "1/12", "1/9", "1/8",
                                     "1/1", "1/1200", "1/720", "1/700", "1/600", "1/500", "1/350"});
inline constexpr std::string_view FindScale = "?";
inline constexpr auto Units = std::to_array<std::string_view>({"mm", "cm", "m", "in", "ft/in"});

// The six entry controls as the window opens, by their names.
inline constexpr std::array Started{
    Named{"ScaleIn", "1/1"}, Named{"ScaleOut", "1/1"}, Named{"ValueIn", "0"},
    Named{"UnitsIn", "mm"},  Named{"ValueOut", "0"},   Named{"UnitsOut", "mm"},
};

// The help window: its headings and instructions in their order, each by
// the design's name, and its button.
inline constexpr std::array Help{
    Named{"Help", "Mode 1: Converting a dimension from one Scale to another"},
    Named{"Label1", "1) Choose the scale of the known dimension from the drop down list. If the scale desired isn't "
                    "included in the list it may be manually entered in the format \"n/n\" with \"n\" being a "
                    "numeric value"},
    Named{"Label2", "2) Enter the value of the known dimension, if the units are going to be feet and inches the "
                    "format should be \"feet/inches\"."},
    Named{"Label3", "3) Choose the units of the known value from the drop down list."},
    Named{"Label4", "4) Choose the units and scale of the unknown dimension in the same manner and click on "
                    "\"Calculate\". The dimension converted to the desired scale and units will be displayed in the "
                    "\"Results\" box."},
    Named{"Label5", "NOTE: By choosing the same scale in both sides of the calculation and using different units "
                    "this application may be used to convert from one unit to another."},
    Named{"Label6", "Mode B: Obtaining an unknown scale from two known dimensions."},
    Named{"Label7", "1) Enter the first known scale and dimension, value and units as above."},
    Named{"Label8", "2) Enter the second known dimension, value and units instead of just the units."},
    Named{"Label9", "3) Choose \"?\" from the scale in the dropdown list on the right side of the form. It is the "
                    "last thing in the drop down list. "},
    Named{"Label10", "4) Click on \"Calculate\" and the previously unknown scale will appear in the box labeled "
                     "\"Scale to Convert To\". The format is \"1/n\" or \"n/1\". If \"n\" is greater than 100 it "
                     "will be rounded. If not, it will display with two digits to the right of the decimal point."},
};
inline constexpr auto HelpHeadings = std::to_array<std::string_view>({"Help", "Label6"});
inline constexpr std::string_view Close = "Close";

// The same few texts in each language the windows are tried in: English as
// above, the others as their translators wrote them.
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
};

inline constexpr std::array Languages{
    InLanguage{"en", textNamed(Captions, "ScaleInLabel"), textNamed(AccessibleNames, "ScaleIn"),
               textNamed(Buttons, "Run"), ErrorTitle, textNamed(Messages, "InvalidValueFrom"), HelpTitle,
               textNamed(Help, "Help"), "OK", ""},
    InLanguage{"de", "Ausgangsmaßstab", "Ausgangsmaßstab", "Berechnen", "Fehler", "Ungültiger Ausgangswert",
               "Tavrel-Hilfe", "Modus 1: Ein Maß in einen anderen Maßstab umrechnen", "OK", ""},
    InLanguage{"ja", "元の縮尺", "元の縮尺", "計算", "エラー", "元の値が正しくありません", "Tavrel ヘルプ",
               "モード 1: 寸法を別の縮尺に換算する", "OK", "Tavrel CJK JP"},
    InLanguage{"ru", "Исходный масштаб", "Исходный масштаб", "Вычислить", "Ошибка", "Неверное исходное значение",
               "Справка по Tavrel", "Режим 1: Пересчет размера в другой масштаб", "OK", ""},
    InLanguage{"zh_CN", "原比例", "原比例", "计算", "错误", "原数值无效", "Tavrel 帮助", "模式 1：将尺寸换算为另一比例",
               "确定", "Tavrel CJK SC"},
    InLanguage{"zh_TW", "原比例", "原比例", "計算", "錯誤", "原數值無效", "Tavrel 說明",
               "模式 1：將尺寸換算成另一個比例", "確定", "Tavrel CJK TC"},
    InLanguage{"ko", "변환 전 축척", "변환 전 축척", "계산", "오류", "변환 전 값이 잘못되었습니다", "Tavrel 도움말",
               "모드 1: 치수를 다른 축척으로 변환하기", "확인", "Tavrel CJK KR"},
    InLanguage{"tr", "Kaynak ölçek", "Kaynak ölçek", "Hesapla", "Hata", "Geçersiz kaynak değer", "Tavrel Yardımı",
               "Mod 1: Bir ölçüyü başka bir ölçeğe dönüştürme", "Tamam", ""},
};

} // namespace tavrel::shown
