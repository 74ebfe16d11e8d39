#pragma once

#include <QWidget>

namespace tavrel::ui {

// Says a text to a screen reader without moving the focus or drawing
// anything: a widget of no size that assistive technology knows as a
// notification, shown afresh with each text. A screen reader presents a
// notification as it appears, wherever the focus is ("notification Result
// 20.0"), where it leaves a changed text in a field that has no focus
// unsaid.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Says text once, also a text said before.
    void announce(const QString& text);
};

} // namespace tavrel::ui
