#include "ui/compact_list_style.hpp"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace tavrel::ui {

// A proxy owns its base style, so it gets an instance of its own; the
// application's style belongs to the application.
CompactListStyle::CompactListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

CompactListStyle* CompactListStyle::shared() {
    static QPointer<CompactListStyle> style;
    if (style == nullptr) {
        style = new CompactListStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

QRect CompactListStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl subControl, const QWidget* widget) const {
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
