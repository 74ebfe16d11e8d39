#pragma once

#include "tests/shown.hpp"
#include "ui/application.hpp"
#include "ui/converter.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tavrel::test {

// A text of the tests' tables (tests/shown.hpp, which the build writes from
// tests/data/shown.json), or of the engine's, as Qt holds it.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A list's items as Qt holds them.
template <class Items>
QStringList qtTexts(const Items& items) {
    QStringList texts;
    for (const std::string_view item : items) {
        texts << qtText(item);
    }
    return texts;
}

// The window's control of that name; without it the tests cannot go on.
template <class T>
T* controlOf(const QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// Keys go where a keyboard sends them: to the widget that has the keyboard
// focus. For a list that takes typing that is the list itself, which hands
// the keys on to its edit field; a test that sent them to the edit field
// would miss what the list does with them first.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* const focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "no widget has the keyboard focus");
    QTest::keyClick(focused, key, modifiers);
}

inline void typeKeys(const QString& text) {
    QWidget* const focused = QApplication::focusWidget();
    QVERIFY2(focused != nullptr, "no widget has the keyboard focus");
    QTest::keyClicks(focused, text);
}

// Gives the control the keyboard focus, as a click or Tab would.
inline void giveFocus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QVERIFY(control->hasFocus());
}

// The whole text a field or a list shows.
inline QString textOf(const QWidget* control) {
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        return list->currentText();
    }
    return qobject_cast<const QLineEdit*>(control)->text();
}

// A fresh main window and its controls, found by their names, for window
// tests to drive as a person would.
struct MainWindowFixture {
    std::unique_ptr<ui::Converter> window;
    QComboBox* ScaleIn = nullptr;
    QComboBox* ScaleOut = nullptr;
    QComboBox* UnitsIn = nullptr;
    QComboBox* UnitsOut = nullptr;
    QLineEdit* ValueIn = nullptr;
    QLineEdit* ValueOut = nullptr;
    QPushButton* Run = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* Clear = nullptr;

    // Builds and shows the window, in an application set up as the
    // program's is; the caller waits for it as it needs.
    void openWindow() {
        ui::setUpApplication();
        window = std::make_unique<ui::Converter>();
        ScaleIn = controlOf<QComboBox>(*window, "ScaleIn");
        ScaleOut = controlOf<QComboBox>(*window, "ScaleOut");
        UnitsIn = controlOf<QComboBox>(*window, "UnitsIn");
        UnitsOut = controlOf<QComboBox>(*window, "UnitsOut");
        ValueIn = controlOf<QLineEdit>(*window, "ValueIn");
        ValueOut = controlOf<QLineEdit>(*window, "ValueOut");
        Run = controlOf<QPushButton>(*window, "Run");
        Help = controlOf<QPushButton>(*window, "Help");
        Clear = controlOf<QPushButton>(*window, "Clear");
        window->show();
    }
};

// The face a text in a designed font shows in: the designed face where the
// system has it, else the bundled Liberation Sans.
inline QString faceFor(const QString& designedFamily) {
    return QFontDatabase::families().contains(designedFamily, Qt::CaseInsensitive) ? designedFamily
                                                                                   : QStringLiteral("Liberation Sans");
}

// The families of the faces that draw text in font, as laid out for the
// screen: the glyph runs a painter is given, after Qt's font fallback.
inline QStringList facesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
    }
    faces.removeDuplicates();
    return faces;
}

// What a modal message box showed before the test answered it with OK.
struct AnsweredBox {
    bool seen = false;
    QString title;
    QString text;
    int buttonCount = 0;
    bool okButton = false;
    QString okText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* focusWhileShown = nullptr;
    int width = 0;            // of its window, as shown
    QStringList messageFaces; // the faces that draw its message
    QStringList buttonFaces;  // and its button's words
    int okInkOffset = 0;      // how far OK's label stands from its centre
};

// How far the ink of a button's label, its icon and words, stands from the
// middle of the button, in pixels across: 0 where it is centred. A
// button's face changes only from top to bottom, so the ink is whatever
// differs from the colour most of its row inside the frame has.
inline int inkOffsetAcross(QWidget& button) {
    const QImage picture = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect face = picture.rect().adjusted(3, 3, -3, -3);
    int left = face.right();
    int right = face.left();
    for (int y = face.top(); y <= face.bottom(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = face.left(); x <= face.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
        const QColor background(std::max_element(counts.cbegin(), counts.cend()).key());
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int difference = std::abs(pixel.red() - background.red()) +
                                   std::abs(pixel.green() - background.green()) +
                                   std::abs(pixel.blue() - background.blue());
            if (difference > 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return (left + right) / 2 - picture.width() / 2;
}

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
        answer.width = box->width();
        for (const auto* label : box->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == box->text()) {
                answer.messageFaces = facesDrawing(label->text(), label->font());
            }
        }
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            answer.okText = ok->text();
            answer.buttonFaces = facesDrawing(ok->text(), ok->font());
            // With an icon beside its word, as most desktops show it: the
            // style's own, which a platform without one leaves out.
            if (ok->icon().isNull()) {
                ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok));
            }
            answer.okInkOffset = inkOffsetAcross(*ok);
        }
        answer.focusWhileShown = QApplication::focusWidget();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
    });
}

} // namespace tavrel::test
