#include "ui/right_to_left.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace tavrel::ui {

bool readsRightToLeft(const QWidget& widget) { return widget.layoutDirection() == Qt::RightToLeft; }

void mirrorChildren(QWidget& container, int width) {
    for (auto* child : container.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect box = child->geometry();
        child->move(width - box.x() - box.width(), box.y());
    }
}

void keepLeftToRight(QWidget& entry) {
    auto* list = qobject_cast<QComboBox*>(&entry);
    QLineEdit* field = list != nullptr ? list->lineEdit() : qobject_cast<QLineEdit*>(&entry);
    if (field == nullptr) {
        return;
    }
    // A right-to-left field orders the characters by the Unicode
    // bidirectional algorithm, which puts a sign or a point at either end
    // on the other side of the digits ("4.86-", ".5/6"). Left to right, the
    // text reads as typed; aligned right, it stands where the window
    // expects it.
    field->setLayoutDirection(Qt::LeftToRight);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace tavrel::ui
