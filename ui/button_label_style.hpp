#pragma once

#include <QProxyStyle>

namespace tavrel::ui {

// The running style, but a push button's icon and words are centred
// together from the right in a right-to-left window, as they are from the
// left in any other: the common style puts the icon where the mirrored
// label has it but stands the words at the button's left edge, away from
// it (the "Error" box's OK, which most desktops give an icon). Everything
// else stays the style's own.
class ButtonLabelStyle final : public QProxyStyle {
    Q_OBJECT

public:
    // Over base (which it takes), or over the style the application would
    // have had where base is null.
    explicit ButtonLabelStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace tavrel::ui
