// The help window as assistive technology gets it, through Qt's
// accessibility interface, which Qt's AT-SPI bridge hands on to a screen
// reader: a dialog named by its title and described by its texts, whose
// children are its labels in the order they are read, top to bottom,
// followed by its Close button. A screen reader reads a dialog's
// description out when it opens, as it reads the "Error" box's message; of
// a plain window it reads only the focused button. ui.screen_reader reads
// the same over AT-SPI and hears Orca.
#include "window_test_support.hpp"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>

using namespace tavrel::test;

namespace {

// An accessible object as a screen reader tells it: its role, then its name.
QString told(QAccessible::Role role, const QString& name) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role)) + ": " + name;
}

QString told(const QAccessibleInterface* object) { return told(object->role(), object->text(QAccessible::Name)); }

} // namespace

class HelpAccessibilityTest : public QObject, MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void theHelpIsADialogOfItsTextsInReadingOrder() {
        QTest::mouseClick(Help, Qt::LeftButton);
        QTRY_VERIFY(QApplication::activeWindow() != window.get());
        QWidget* const help = QApplication::activeWindow();
        QVERIFY(help != nullptr);

        const QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(help);
        QVERIFY(dialog != nullptr);
        QCOMPARE(told(dialog), told(QAccessible::Dialog, qtText(tavrel::shown::HelpTitle)));

        QStringList children;
        for (int i = 0; i < dialog->childCount(); ++i) {
            children << told(dialog->child(i));
        }
        QStringList expected;
        for (const auto& [label, text] : tavrel::shown::Help) {
            expected << told(QAccessible::StaticText, qtText(text));
        }
        expected << told(QAccessible::Button, qtText(tavrel::shown::Close));
        QCOMPARE(children, expected);

        int previousTop = -1;
        for (int i = 0; i < dialog->childCount(); ++i) {
            const QAccessibleInterface* child = dialog->child(i);
            const QString name = child->text(QAccessible::Name);
            // Read in the order of the children, which is the window's top
            // to bottom.
            QVERIFY2(child->rect().top() > previousTop, qPrintable(name));
            previousTop = child->rect().top();
            QVERIFY2(!child->state().invisible, qPrintable(name));
            // Each text is the dialog's own, which a screen reader then
            // reads as the dialog's description rather than text by text.
            if (child->role() == QAccessible::StaticText) {
                const auto relations = child->relations();
                QCOMPARE(relations.size(), 1);
                QCOMPARE(relations.first().first->object(), help);
            }
        }
        // The description: every text in reading order, which a screen
        // reader reads whole as the dialog opens, in a language that writes
        // no blanks between words as in one that does.
        QStringList texts;
        for (const auto& [label, text] : tavrel::shown::Help) {
            texts << qtText(text);
        }
        QCOMPARE(dialog->text(QAccessible::Description), texts.join('\n'));
    }
};

QTEST_MAIN(HelpAccessibilityTest)
#include "help_accessibility_test.moc"
