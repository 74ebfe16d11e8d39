#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tavrel::ui;
using namespace tavrel::test;

class HelpFormTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheInstructionsAsDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Twips of the design at 15 per logical pixel, by the label's name.
        const QHash<QString, QRect> designed{
            {"Help", QRect(16, 24, 432, 21)},     {"Label1", QRect(16, 56, 404, 45)},
            {"Label2", QRect(16, 112, 413, 29)},  {"Label3", QRect(16, 152, 417, 17)},
            {"Label4", QRect(16, 176, 417, 41)},  {"Label5", QRect(16, 232, 425, 33)},
            {"Label6", QRect(16, 280, 465, 25)},  {"Label7", QRect(16, 320, 441, 17)},
            {"Label8", QRect(16, 352, 441, 25)},  {"Label9", QRect(16, 392, 409, 33)},
            {"Label10", QRect(16, 440, 417, 41)},
        };
        QCOMPARE(designed.size(), static_cast<qsizetype>(tavrel::shown::Help.size()));
        for (const auto& [label, text] : tavrel::shown::Help) {
            const QString name = qtText(label);
            QVERIFY2(designed.contains(name), qPrintable(name));
            QTest::newRow(qPrintable(name)) << name << designed.value(name) << qtText(text);
        }
    }
    void showsTheInstructionsAsDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        HelpForm help;
        const auto* label = help.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), geometry);
        QVERIFY(label->wordWrap());
        // Every line of the text fits the designed box.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString::number(label->heightForWidth(label->width()))));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        const bool heading = qtTexts(tavrel::shown::HelpHeadings).contains(name);
        QCOMPARE(label->font().bold(), heading);
        const QFontInfo face(label->font());
        QCOMPARE(face.family(), faceFor("MS Sans Serif"));
        QCOMPARE(face.bold(), heading);
        if (heading) {
            QCOMPARE(label->font().pointSizeF(), 9.75);
        }
    }

    void isAWindowWithCloseFocused() {
        HelpForm help;
        help.show();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QCOMPARE(help.windowTitle(), qtText(tavrel::shown::HelpTitle));
        QCOMPARE(help.size(), QSize(473, 554));
        auto* close = help.findChild<QPushButton*>("Close");
        QCOMPARE(close->text(), qtText(tavrel::shown::Close));
        QCOMPARE(close->geometry(), QRect(368, 512, 81, 25));
        QVERIFY(close->isDefault());
        QCOMPARE(QApplication::focusWidget(), close);
    }

    void closesOnCloseEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Close clicked") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void closesOnCloseEnterAndEscape() {
        QFETCH(int, key);
        QPointer<HelpForm> help = new HelpForm;
        help->show();
        QVERIFY(QTest::qWaitForWindowActive(help));
        if (key == 0) {
            QTest::mouseClick(help->findChild<QPushButton*>("Close"), Qt::LeftButton);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        // Closing drops the window.
        QTRY_VERIFY(help == nullptr);
    }
};

QTEST_MAIN(HelpFormTest)
#include "help_form_test.moc"
