#include "keyboard_scenarios.hpp"
#include "tests/cases.hpp"
#include "ui/converter.hpp"
#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <memory>
#include <span>
#include <variant>

using namespace tavrel::ui;
using namespace tavrel::test;

namespace {

QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

const QStringList Scales = qtTexts(tavrel::shown::Scales);
const QStringList Units = qtTexts(tavrel::shown::Units);
const QString FindScale = qtText(tavrel::shown::FindScale);

// The cases that the page's tests run too (tests/data/cases.json), each
// table by the word its rows are reported under.
struct SharedCases {
    const char* kind;
    std::span<const tavrel::cases::Case> cases;
};
const std::array SharedTables{
    SharedCases{"conversion", tavrel::cases::Conversions},
    SharedCases{"found scale", tavrel::cases::FoundScales},
    SharedCases{"failure", tavrel::cases::Failures},
};

// The name of the control that has the window's focus: a list for its edit
// part.
QString focusedControl(const QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (focused != nullptr && qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr) {
        focused = focused->parentWidget();
    }
    return focused != nullptr ? focused->objectName() : QString();
}

// Each key straight to the widget with the keyboard focus.
class OffscreenKeyboard final : public Keyboard {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) const override { pressKey(key, modifiers); }
    void type(const QString& text) const override { typeKeys(text); }
};

const OffscreenKeyboard Keys;

// What the window says to a screen reader without moving the focus: the
// name of its object of the notification role each time it starts to show,
// which Qt tells the platform's assistive technology (a screen reader
// presents a notification as it appears).
class Announcements final : public QObject {
public:
    explicit Announcements(QWidget& window) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->role() == QAccessible::Notification) {
                notification_ = accessible->child(i);
                notification_->object()->installEventFilter(this);
            }
        }
    }

    // Every text said so far.
    [[nodiscard]] QStringList said() const { return said_; }
    [[nodiscard]] bool found() const { return notification_ != nullptr; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            said_ << notification_->text(QAccessible::Name);
        }
        return false;
    }

private:
    QAccessibleInterface* notification_ = nullptr;
    QStringList said_;
};

} // namespace

class ConverterTest : public QObject, MainWindowFixture {
    Q_OBJECT

    static void typeInto(QWidget* control, const QString& text) { tavrel::test::typeInto(Keys, control, text); }

private slots:
    void init() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void startsWithTheDesignedTextsAndLists() {
        QCOMPARE(window->windowTitle(), qtText(tavrel::shown::MainTitle));
        for (const auto& [name, text] : tavrel::shown::Started) {
            QCOMPARE(textOf(controlOf<QWidget>(*window, qPrintable(qtText(name)))), qtText(text));
        }
        QCOMPARE(itemsOf(ScaleIn), Scales);
        QCOMPARE(itemsOf(ScaleOut), Scales + QStringList{FindScale});
        QCOMPARE(itemsOf(UnitsIn), Units);
        QCOMPARE(itemsOf(UnitsOut), Units);
        QVERIFY(ScaleIn->isEditable() && ScaleOut->isEditable());
        QVERIFY(!UnitsIn->isEditable() && !UnitsOut->isEditable());
        QVERIFY(!ValueOut->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), ValueIn);
    }

    void laysOutTheDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Twips of the design at 15 per logical pixel.
        QTest::newRow("F4N") << "F4N" << QRect(0, 0, 561, 425);
        QTest::newRow("ScaleInLabel") << "ScaleInLabel" << QRect(96, 40, 153, 17);
        QTest::newRow("ScaleOutLabel") << "ScaleOutLabel" << QRect(312, 40, 145, 17);
        QTest::newRow("ScaleIn") << "ScaleIn" << QRect(136, 64, 65, 21);
        QTest::newRow("ScaleOut") << "ScaleOut" << QRect(344, 64, 65, 21);
        QTest::newRow("ValueInLabel") << "ValueInLabel" << QRect(88, 96, 193, 17);
        QTest::newRow("ValueOutLabel") << "ValueOutLabel" << QRect(328, 96, 121, 25);
        QTest::newRow("ValueIn") << "ValueIn" << QRect(112, 120, 73, 21);
        QTest::newRow("UnitsIn") << "UnitsIn" << QRect(184, 120, 49, 21);
        QTest::newRow("ValueOut") << "ValueOut" << QRect(320, 120, 73, 21);
        QTest::newRow("UnitsOut") << "UnitsOut" << QRect(392, 120, 49, 21);
        QTest::newRow("Help") << "Help" << QRect(104, 352, 81, 25);
        QTest::newRow("Clear") << "Clear" << QRect(248, 352, 81, 25);
        QTest::newRow("Run") << "Run" << QRect(392, 352, 81, 25);
    }
    void laysOutTheDesign() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const auto* widget = window->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        // Enlarging the window moves and stretches nothing.
        window->resize(900, 700);
        QCOMPARE(widget->geometry(), geometry);
    }

    void holdsEverythingOnThePhotograph() {
        QCOMPARE(window->size(), QSize(559, 401));
        auto directChildren = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Beside the photograph only what says a result to a screen reader,
        // which takes no room and no input.
        auto* announcer = window->findChild<QWidget*>("Announcer", Qt::FindDirectChildrenOnly);
        QVERIFY(announcer != nullptr);
        QVERIFY(announcer->size().isEmpty());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        directChildren.removeOne(announcer);
        QCOMPARE(directChildren.size(), 1);
        auto* photo = qobject_cast<QLabel*>(directChildren.first());
        QCOMPARE(photo->objectName(), QString("F4N"));
        QCOMPARE(photo->pixmap().size(), QSize(584, 400));
        QCOMPARE(photo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 13);
    }

    // The program carries the photograph decoded at build time; it must show
    // exactly what the JPEG decodes to.
    void showsThePhotographPixelForPixel() {
        const auto* photo = controlOf<QLabel>(*window, "F4N");
        const QImage decoded = QPixmap(QStringLiteral(TAVREL_PHOTO_JPEG)).toImage();
        QVERIFY(!decoded.isNull());
        QCOMPARE(photo->pixmap().toImage(), decoded);
    }

    void captionsFitTheirDesignedBoxes() {
        for (const auto& [caption, text] : tavrel::shown::Captions) {
            const QByteArray name = qtText(caption).toUtf8();
            const auto* label = controlOf<QLabel>(*window, name.constData());
            QCOMPARE(label->text(), qtText(text));
            QVERIFY2(label->font().bold(), name);
            QCOMPARE(label->font().pointSizeF(), 9.75);
            const QFontInfo face(label->font());
            QCOMPARE(face.family(), faceFor("Franklin Gothic Medium"));
            QVERIFY2(face.bold(), name);
            const QFontMetrics metrics(label->font());
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), name);
            QVERIFY2(metrics.height() <= label->height(), name);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        for (const auto& [button, text] : tavrel::shown::Buttons) {
            QCOMPARE(controlOf<QPushButton>(*window, qPrintable(qtText(button)))->text(), qtText(text));
        }
    }

    void tabFollowsTheDesignedOrder() {
        QStringList order;
        QWidget* current = ValueIn;
        for (int i = 0; i < 9; ++i) {
            order << current->objectName();
            pressKey(Qt::Key_Tab);
            current = QApplication::focusWidget();
            // A list's edit part stands for its list.
            if (current != nullptr && qobject_cast<QComboBox*>(current->parentWidget()) != nullptr) {
                current = current->parentWidget();
            }
            QVERIFY(current != nullptr);
        }
        QCOMPARE(order, (QStringList{"ValueIn", "Help", "Run", "ScaleOut", "ScaleIn", "ValueOut", "Clear", "UnitsIn",
                                     "UnitsOut"}));
        QCOMPARE(current, ValueIn);
    }

    void tellsAScreenReaderWhichControlIsWhich_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("caption");
        // The captions that name a control, by the control.
        const QHash<QString, QString> captions{{"ScaleIn", "ScaleInLabel"},
                                               {"ScaleOut", "ScaleOutLabel"},
                                               {"ValueIn", "ValueInLabel"},
                                               {"ValueOut", "ValueOutLabel"}};
        for (const auto& [control, accessibleName] : tavrel::shown::AccessibleNames) {
            const QString name = qtText(control);
            QTest::newRow(qPrintable(name)) << name << qtText(accessibleName) << captions.value(name);
        }
    }
    void tellsAScreenReaderWhichControlIsWhich() {
        QFETCH(QString, name);
        QFETCH(QString, accessibleName);
        QFETCH(QString, caption);
        auto* widget = window->findChild<QWidget*>(name);
        QCOMPARE(widget->accessibleName(), accessibleName);
        QCOMPARE(widget->accessibleDescription(), accessibleName);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Description), accessibleName);
        // Heard by its own name: a caption that labels it, which a screen
        // reader says for it, says exactly that; one that says more ("Value
        // to Convert From : Units") labels nothing.
        const auto labels = accessible->relations(QAccessible::Label);
        for (const auto& [label, relation] : labels) {
            QCOMPARE(label->text(QAccessible::Name), accessibleName);
        }
        if (!caption.isEmpty()) {
            const QString captionText = window->findChild<QLabel*>(caption)->text();
            QCOMPARE(labels.size(), captionText == accessibleName ? 1 : 0);
        }
    }

    void calculatesOnClick() {
        typeInto(ScaleIn, "1/48");
        typeInto(ScaleOut, "1/24");
        typeInto(ValueIn, "10");
        QTest::mouseClick(Run, Qt::LeftButton);
        QCOMPARE(ValueOut->text(), QString("20.0"));
    }

    // Each shared case entered as a person would, the units picked and the
    // rest typed, then Calculate clicked: the text its row expects written
    // into its control, or the "Error" box with the message of its kind of
    // failure and then the focus on the control at fault; no other text
    // changed.
    void calculatesTheCasesThePageIsTriedOn_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        for (std::size_t table = 0; table < SharedTables.size(); ++table) {
            const SharedCases& shared = SharedTables.at(table);
            for (std::size_t row = 0; row < shared.cases.size(); ++row) {
                const QString tag =
                    QStringLiteral("%1: %2").arg(QLatin1String(shared.kind), qtText(shared.cases[row].name));
                QTest::newRow(qPrintable(tag)) << static_cast<int>(table) << static_cast<int>(row);
            }
        }
    }
    void calculatesTheCasesThePageIsTriedOn() {
        QFETCH(int, table);
        QFETCH(int, row);
        const tavrel::cases::Case& shared =
            SharedTables.at(static_cast<std::size_t>(table)).cases[static_cast<std::size_t>(row)];
        for (const auto& [name, text] : shared.entries) {
            auto* control = controlOf<QWidget>(*window, qPrintable(qtText(name)));
            if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && !list->isEditable()) {
                list->setCurrentIndex(list->findText(qtText(text)));
                QCOMPARE(list->currentText(), qtText(text));
            } else {
                typeInto(control, qtText(text));
            }
        }
        AnsweredBox answer;
        answerNextMessageBox(answer);
        const Announcements announcements(*window);
        QVERIFY(announcements.found());
        QTest::mouseClick(Run, Qt::LeftButton);
        QCoreApplication::processEvents(); // the box's answer, where no box came

        const auto* writes = std::get_if<tavrel::cases::Writes>(&shared.expected);
        const auto* fails = std::get_if<tavrel::cases::Fails>(&shared.expected);
        QVERIFY(writes != nullptr || fails != nullptr);
        if (fails != nullptr) {
            QVERIFY2(answer.seen, "no \"Error\" box");
            QCOMPARE(answer.title, qtText(tavrel::shown::ErrorTitle));
            QCOMPARE(answer.text, qtText(tavrel::shown::textNamed(tavrel::shown::Messages, fails->kind)));
            QCOMPARE(focusedControl(*window), qtText(fails->focus));
            QCOMPARE(announcements.said(), QStringList());
        } else {
            QVERIFY2(!answer.seen, qPrintable(QStringLiteral("an \"Error\" box: ") + answer.text));
            // Said once to a screen reader, by the written control's name.
            const auto* written = controlOf<QWidget>(*window, qPrintable(qtText(writes->control)));
            QCOMPARE(announcements.said(), QStringList{written->accessibleName() + ' ' + qtText(writes->text)});
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        for (const auto& [name, text] : shared.entries) {
            const bool written = writes != nullptr && name == writes->control;
            QCOMPARE(textOf(controlOf<QWidget>(*window, qPrintable(qtText(name)))),
                     qtText(written ? writes->text : text));
        }
    }

    void calculatesOnEnterInEveryEntryControl_data() { addEnterRows(); }
    void calculatesOnEnterInEveryEntryControl() { enterInAnEntryControlCalculates(Keys, *this); }

    void enterWithAModifierDoesNotCalculate() {
        typeInto(ValueIn, "2");
        pressKey(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ValueOut->text(), QString("0"));
    }

    void enterOnAFocusedButtonPressesThatButton() { tavrel::test::enterOnAFocusedButtonPressesThatButton(Keys, *this); }

    void takesATypedScaleExactlyAsTyped() {
        typeInto(ValueIn, "72");
        typeInto(ScaleOut, "1/72");
        typeInto(ScaleIn, "1/35");
        pressKey(Qt::Key_Return);
        QCOMPARE(ScaleIn->currentText(), QString("1/35"));
        QCOMPARE(itemsOf(ScaleIn), Scales);
        QCOMPARE(ValueOut->text(), QString("35.0"));
    }

    void calculatesOnEnterInAUnitList() {
        typeInto(ValueIn, "1");
        giveFocus(UnitsOut);
        pressKey(Qt::Key_Down); // picks "cm"
        QCOMPARE(UnitsOut->currentText(), QString("cm"));
        pressKey(Qt::Key_Return);
        QCOMPARE(ValueOut->text(), QString("0.1"));
    }

    void unitListsTakeNoTypedText() {
        giveFocus(UnitsIn);
        typeKeys("xyz");
        QVERIFY(Units.contains(UnitsIn->currentText()));
        QCOMPARE(itemsOf(UnitsIn), Units);
    }

    void reportsAnErrorInAMessageBoxThenMovesTheFocus() {
        typeInto(ValueIn, "abc");
        ValueOut->setText("7");
        Run->setFocus();
        AnsweredBox answer;
        answerNextMessageBox(answer);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(answer.seen);
        QCOMPARE(answer.title, qtText(tavrel::shown::ErrorTitle));
        QCOMPARE(answer.text, qtText(tavrel::shown::textNamed(tavrel::shown::Messages, "InvalidValueFrom")));
        QCOMPARE(answer.buttonCount, 1);
        QVERIFY(answer.okButton);
        QCOMPARE(answer.icon, QMessageBox::NoIcon);
        QVERIFY(answer.focusWhileShown != ValueIn); // the focus moves once the box is gone
        QCOMPARE(window->focusWidget(), ValueIn);
        QCOMPARE(ValueIn->text(), QString("abc"));
        QCOMPARE(ValueOut->text(), QString("7"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void findsAnUnknownScaleAndKeepsTheQuestionMark() {
        typeInto(ScaleIn, "1/48");
        ScaleOut->setCurrentIndex(ScaleOut->count() - 1);
        QCOMPARE(ScaleOut->currentText(), FindScale);
        typeInto(ValueIn, "100");
        typeInto(ValueOut, "50");
        pressKey(Qt::Key_Return);
        QCOMPARE(ScaleOut->currentText(), QString("1/96"));
        QCOMPARE(ValueOut->text(), QString("50"));
        QCOMPARE(itemsOf(ScaleOut), Scales + QStringList{FindScale});

        // Picking "?" again from the open list brings unknown-scale mode back.
        ScaleOut->showPopup();
        QTRY_VERIFY(ScaleOut->view()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), ScaleOut->view());
        pressKey(Qt::Key_Return);
        QCOMPARE(ScaleOut->currentText(), FindScale);
    }

    void clearResetsBothValuesOnly() {
        typeInto(ScaleIn, "1/48");
        ScaleOut->setCurrentIndex(ScaleOut->count() - 1);
        UnitsIn->setCurrentText("cm");
        typeInto(ValueIn, "10");
        typeInto(ValueOut, "50");
        Run->click();
        QCOMPARE(ScaleOut->currentText(), QString("1/96"));
        UnitsOut->setFocus();
        QTest::mouseClick(Clear, Qt::LeftButton);
        QCOMPARE(ValueIn->text(), QString("0"));
        QCOMPARE(ValueOut->text(), QString("0"));
        QCOMPARE(ScaleIn->currentText(), QString("1/48"));
        QCOMPARE(ScaleOut->currentText(), QString("1/96"));
        QCOMPARE(UnitsIn->currentText(), QString("cm"));
        QCOMPARE(UnitsOut->currentText(), QString("mm"));
    }

    void escapeDoesNothing() { tavrel::test::escapeDoesNothing(Keys, *this); }

    void helpOpensOneWindowThatClosesAndReopens() {
        auto* help = controlOf<QPushButton>(*window, "Help");
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::mouseClick(help, Qt::LeftButton);
        QPointer<HelpForm> first = window->helpForm();
        QVERIFY(first != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        int helpWindows = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets()) {
            helpWindows += qobject_cast<HelpForm*>(topLevel) != nullptr ? 1 : 0;
        }
        QCOMPARE(helpWindows, 1);
        QVERIFY(first->parentWidget() == nullptr);
        QCOMPARE(first->size(), QSize(473, 554));

        // The main window stays usable beside it.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        typeInto(ValueIn, "3");
        Run->click();
        QCOMPARE(ValueOut->text(), QString("3.0"));

        first->resize(300, 200);
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(first == nullptr);
        QVERIFY(window->helpForm() == nullptr);

        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(window->helpForm() != nullptr);
        QCOMPARE(window->helpForm()->size(), QSize(473, 554));
    }

    void closingTheMainWindowClosesHelp() {
        window->Help_Click();
        QPointer<HelpForm> help = window->helpForm();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        window->close();
        QTRY_VERIFY(help == nullptr || !help->isVisible());
    }
};

QTEST_MAIN(ConverterTest)
#include "converter_test.moc"
