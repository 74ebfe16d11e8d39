#pragma once

#include <QProxyStyle>

namespace tavrel::ui {

// The running style with a narrower drop-down button on lists. The main
// window's lists are as narrow as their designed boxes (49 logical pixels
// for a unit list), and a style's own button, about 19 pixels in Fusion,
// leaves too little room for "ft/in" or "1/1200". Everything else, and the
// look of the button itself, stays the running style's.
class CompactListStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Logical pixels of the drop-down button, at every scale factor.
    static constexpr int ButtonWidth = 14;

    // Wraps a fresh instance of the style the application runs with.
    CompactListStyle();

    // One instance for the whole run, owned by the application: a widget
    // does not own the style it is given, and must not outlive it.
    [[nodiscard]] static CompactListStyle* shared();

    [[nodiscard]] QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const override;
};

} // namespace tavrel::ui
