#pragma once

// The keyboard scenarios that both keyboards go through: the offscreen
// window test sends each key to the widget with the focus, the real
// keyboard test types it on an X server. The scenarios are the same; only
// the Keyboard differs. Every check waits for its text, since a key typed
// on a server arrives when the event loop next runs; offscreen it is there
// at once.

#include "window_test_support.hpp"

#include "engine/controls.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

namespace tavrel::test {

// How a test sends keys.
class Keyboard {
public:
    Keyboard() = default;
    virtual ~Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    Keyboard(Keyboard&&) = delete;
    Keyboard& operator=(Keyboard&&) = delete;

    // One key, with Ctrl or on the keypad as the modifiers say.
    virtual void press(Qt::Key key, Qt::KeyboardModifiers modifiers) const = 0;
    // The text, key by key.
    virtual void type(const QString& text) const = 0;
};

// Gives the control the keyboard focus, as a click would.
inline void focusOn(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(control->hasFocus());
}

// Replaces a field's or a list's text by typing, as a person would.
inline void typeInto(const Keyboard& keys, QWidget* control, const QString& text) {
    focusOn(control);
    keys.press(Qt::Key_A, Qt::ControlModifier);
    keys.press(Qt::Key_Backspace, Qt::NoModifier);
    keys.type(text);
    QTRY_COMPARE(textOf(control), text);
}

// The rows of enterInAnEntryControlCalculates: Enter in each of the six
// entry controls, and the keypad's Enter in a list and in a field.
inline void addEnterRows() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const EntryControl& control : EntryControls) {
        const std::string name(control.name);
        QTest::newRow(name.c_str()) << QString::fromStdString(name) << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    QTest::newRow("keypad Enter in ScaleOut") << "ScaleOut" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("keypad Enter in ValueIn") << "ValueIn" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Enter, wherever among the entry controls the focus is, runs Calculate
// (Run is the default button) and leaves the focus where it was.
inline void enterInAnEntryControlCalculates(const Keyboard& keys, MainWindowFixture& form) {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    typeInto(keys, form.ScaleIn, QStringLiteral("1/48"));
    typeInto(keys, form.ScaleOut, QStringLiteral("1/24"));
    form.UnitsIn->setCurrentText(QStringLiteral("in"));
    typeInto(keys, form.ValueIn, QStringLiteral("2"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(form.ValueOut->text(), QStringLiteral("0"));

    auto* target = form.window->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    focusOn(target);
    keys.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // 2 in at 1/48 is 101.6 mm at 1/24.
    QTRY_COMPARE(form.ValueOut->text(), QStringLiteral("101.6"));
    QVERIFY(target->hasFocus());
    QCOMPARE(QApplication::focusWidget(), target);
}

// Enter on a button that has the focus presses that button, not Run.
inline void enterOnAFocusedButtonPressesThatButton(const Keyboard& keys, MainWindowFixture& form) {
    typeInto(keys, form.ValueIn, QStringLiteral("2"));
    if (QTest::currentTestFailed()) {
        return;
    }
    form.ValueOut->setText(QStringLiteral("7"));
    focusOn(form.Clear);
    keys.press(Qt::Key_Return, Qt::NoModifier);
    QTRY_COMPARE(form.ValueIn->text(), QStringLiteral("0"));
    QCOMPARE(form.ValueOut->text(), QStringLiteral("0")); // cleared, not "2.0"
    QVERIFY(form.window->helpForm() == nullptr);
    focusOn(form.Help);
    keys.press(Qt::Key_Return, Qt::NoModifier);
    QTRY_VERIFY(form.window->helpForm() != nullptr);
    QCOMPARE(form.ValueOut->text(), QStringLiteral("0"));
}

// Esc in a field or a list does nothing: no window closes, no text changes.
inline void escapeDoesNothing(const Keyboard& keys, MainWindowFixture& form) {
    typeInto(keys, form.ValueIn, QStringLiteral("12"));
    for (QWidget* control : {static_cast<QWidget*>(form.ValueIn), static_cast<QWidget*>(form.ScaleIn)}) {
        focusOn(control);
        keys.press(Qt::Key_Escape, Qt::NoModifier);
    }
    // A last key that does show, so that the Escapes have surely arrived.
    keys.type(QStringLiteral("5"));
    QTRY_COMPARE(form.ScaleIn->currentText(), QStringLiteral("1/15"));
    QVERIFY(form.window->isVisible());
    QCOMPARE(form.ValueIn->text(), QStringLiteral("12"));
    QCOMPARE(form.ValueOut->text(), QStringLiteral("0"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

} // namespace tavrel::test
