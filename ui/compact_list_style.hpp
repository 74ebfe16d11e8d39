#pragma once

#include <QProxyStyle>

namespace tavrel::ui {

// The running style with a narrower drop-down button on lists. The main
// window's lists are as narrow as their designed boxes (49 logical pixels
// for a unit list), and a style's own button, about 19 pixels in Fusion,
// leaves too little room for "ft/in" or "1/1200". Everything else, and the
// look of the button itself, stays the running style's (with its push
// buttons' labels as ButtonLabelStyle sets them).
class CompactListStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Logical pixels of the drop-down button, at every scale factor.
    static constexpr int ButtonWidth = 14;

    CompactListStyle();

    // Makes it the application's style, over the style the application
    // would have had, unless it is already. Given to the lists one by one
    // instead, a style makes each of them build its drop-down view at once,
    // which a list otherwise builds when it first drops down.
    static void useForApplication();

    [[nodiscard]] QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const override;
};

} // namespace tavrel::ui
