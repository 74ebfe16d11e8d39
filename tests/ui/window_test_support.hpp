#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace tavrel::test {

// The window's control of that name; without it the tests cannot go on.
template <class T>
T* controlOf(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// The face a text in a designed font shows in: the designed face where the
// system has it, else the bundled Liberation Sans.
inline QString faceFor(const QString& designedFamily) {
    return QFontDatabase::families().contains(designedFamily, Qt::CaseInsensitive) ? designedFamily
                                                                                   : QStringLiteral("Liberation Sans");
}

// What a modal message box showed before the test answered it with OK.
struct AnsweredBox {
    bool seen = false;
    QString title;
    QString text;
    int buttonCount = 0;
    bool okButton = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* focusWhileShown = nullptr;
};

// Arms a timer that finds the next modal message box, records it and
// presses its OK button, as a person would.
inline void answerNextMessageBox(AnsweredBox& answer) {
    QTimer::singleShot(0, [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        answer.seen = true;
        answer.title = box->windowTitle();
        answer.text = box->text();
        answer.buttonCount = static_cast<int>(box->buttons().size());
        answer.okButton = box->button(QMessageBox::Ok) != nullptr;
        answer.icon = box->icon();
        answer.focusWhileShown = QApplication::focusWidget();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
    });
}

} // namespace tavrel::test
