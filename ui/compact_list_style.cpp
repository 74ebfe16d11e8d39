#include "ui/compact_list_style.hpp"

#include "ui/button_label_style.hpp"

#include <QApplication>
#include <QStyleOptionComplex>

namespace tavrel::ui {

// Over the buttons' labels set right from the right. Without a base of its
// own a proxy makes, when first used, the style the application would have
// had: the desktop's, or the one that -style or QT_STYLE_OVERRIDE asks for.
CompactListStyle::CompactListStyle() : QProxyStyle(new ButtonLabelStyle) {}

void CompactListStyle::useForApplication() {
    if (qobject_cast<const CompactListStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new CompactListStyle);
    }
}

QRect CompactListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_ComboBox || (subControl != SC_ComboBoxArrow && subControl != SC_ComboBoxEditField)) {
        return rect;
    }
    // Works on the left-to-right picture of the control and mirrors back,
    // so that the button stays on the trailing side either way.
    const QRect arrow = visualRect(option->direction, option->rect,
                                   QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget));
    const int spare = arrow.width() - ButtonWidth;
    if (spare <= 0) {
        return rect;
    }
    rect = visualRect(option->direction, option->rect, rect);
    if (subControl == SC_ComboBoxArrow) {
        rect.setLeft(rect.left() + spare);
    } else {
        rect.setRight(rect.right() + spare);
    }
    return visualRect(option->direction, option->rect, rect);
}

} // namespace tavrel::ui
