#include "qt_form.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>

namespace tavrel::ui {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QWidget* QtForm::widget(Control control) const {
    switch (control) {
    case Control::ScaleIn: return controls_.scaleIn;
    case Control::ScaleOut: return controls_.scaleOut;
    case Control::UnitsIn: return controls_.unitsIn;
    case Control::UnitsOut: return controls_.unitsOut;
    case Control::ValueIn: return controls_.valueIn;
    case Control::ValueOut: return controls_.valueOut;
    }
    return nullptr;
}

std::string QtForm::text(Control control) const {
    QWidget* const w = widget(control);
    if (const auto* list = qobject_cast<const QComboBox*>(w)) {
        return list->currentText().toStdString();
    }
    return static_cast<const QLineEdit*>(w)->text().toStdString();
}

void QtForm::setText(Control control, std::string_view text) {
    QWidget* const w = widget(control);
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        if (list->isEditable()) {
            list->setEditText(fromUtf8(text)); // its items stay as they are
        } else {
            list->setCurrentText(fromUtf8(text)); // selects that item
        }
        return;
    }
    static_cast<QLineEdit*>(w)->setText(fromUtf8(text));
}

void QtForm::setFocus(Control control) { widget(control)->setFocus(Qt::OtherFocusReason); }

void QtForm::unlockValueOut() { controls_.valueOut->setReadOnly(false); }

void QtForm::showMessage(std::string_view message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), fromUtf8(message), QMessageBox::Ok, window_);
    box.exec();
}

} // namespace tavrel::ui
