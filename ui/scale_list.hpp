#pragma once

#include <QComboBox>

namespace tavrel::ui {

// A scale list: takes a typed entry exactly as typed, or a picked item. No
// completion from its items (a typed 1/35 would become 1/350), no item added
// on Enter, no limit on the length of what is typed, and every item of the
// longer list (the scales and "?") in view at once when it drops down.
//
// It is editable from the start, and cheaply so: the drop-down's view is
// built when the list first drops down, not when the window is, and no
// completer is ever made. Made editable by the designer's setEditable(true)
// instead, a list builds both at once.
class ScaleList final : public QComboBox {
    Q_OBJECT

public:
    explicit ScaleList(QWidget* parent = nullptr);
};

} // namespace tavrel::ui
