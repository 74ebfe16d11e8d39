#include "ui/button_label_style.hpp"

#include <QPainter>
#include <QStyleOptionButton>

namespace tavrel::ui {

ButtonLabelStyle::ButtonLabelStyle(QStyle* base) : QProxyStyle(base) {}

void ButtonLabelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButtonLabel || button == nullptr || button->direction != Qt::RightToLeft ||
        button->icon.isNull() || button->text.isEmpty() || button->features.testFlag(QStyleOptionButton::HasMenu)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The label as the common style lays it out from the left, an icon, a
    // gap and the words, centred in the button, mirrored: the words first,
    // then the icon. The gap is the one QPushButton's size counts.
    constexpr int Gap = 4;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (proxy()->styleHint(SH_UnderlineShortcut, button, widget) == 0) {
        flags |= Qt::TextHideMnemonic;
    }
    QRect area = button->rect;
    if ((button->state & (State_On | State_Sunken)) != 0) {
        area.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                       proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
    }
    const QSize icon = button->iconSize;
    const int words = button->fontMetrics.boundingRect(area, flags, button->text).width();
    const int left = area.x() + (area.width() - (words + Gap + icon.width())) / 2;
    const QRect wordsRect(left, area.y(), words, area.height());
    const QRect iconRect(left + words + Gap, area.y() + (area.height() - icon.height()) / 2, icon.width(),
                         icon.height());

    QIcon::Mode mode = (button->state & State_Enabled) != 0 ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && (button->state & State_HasFocus) != 0) {
        mode = QIcon::Active;
    }
    const QIcon::State state = (button->state & State_On) != 0 ? QIcon::On : QIcon::Off;
    button->icon.paint(painter, iconRect, Qt::AlignCenter, mode, state);
    proxy()->drawItemText(painter, wordsRect, flags, button->palette, (button->state & State_Enabled) != 0,
                          button->text, QPalette::ButtonText);
}

} // namespace tavrel::ui
