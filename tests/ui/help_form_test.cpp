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
        QTest::newRow("Help") << "Help" << QRect(16, 24, 432, 21)
                              << "Mode 1: Converting a dimension from one Scale to another";
        QTest::newRow("Label1") << "Label1" << QRect(16, 56, 404, 45)
                                << "1) Choose the scale of the known dimension from the drop down list. If the scale "
                                   "desired isn't included in the list it may be manually entered in the format "
                                   "\"n/n\" with \"n\" being a numeric value";
        QTest::newRow("Label2") << "Label2" << QRect(16, 112, 413, 29)
                                << "2) Enter the value of the known dimension, if the units are going to be feet and "
                                   "inches the format should be \"feet/inches\".";
        QTest::newRow("Label3") << "Label3" << QRect(16, 152, 417, 17)
                                << "3) Choose the units of the known value from the drop down list.";
        QTest::newRow("Label4") << "Label4" << QRect(16, 176, 417, 41)
                                << "4) Choose the units and scale of the unknown dimension in the same manner and "
                                   "click on \"Calculate\". The dimension converted to the desired scale and units "
                                   "will be displayed in the \"Results\" box.";
        QTest::newRow("Label5") << "Label5" << QRect(16, 232, 425, 33)
                                << "NOTE: By choosing the same scale in both sides of the calculation and using "
                                   "different units this application may be used to convert from one unit to another.";
        QTest::newRow("Label6") << "Label6" << QRect(16, 280, 465, 25)
                                << "Mode B: Obtaining an unknown scale from two known dimensions.";
        QTest::newRow("Label7") << "Label7" << QRect(16, 320, 441, 17)
                                << "1) Enter the first known scale and dimension, value and units as above.";
        QTest::newRow("Label8") << "Label8" << QRect(16, 352, 441, 25)
                                << "2) Enter the second known dimension, value and units instead of just the units.";
        QTest::newRow("Label9") << "Label9" << QRect(16, 392, 409, 33)
                                << "3) Choose \"?\" from the scale in the dropdown list on the right side of the "
                                   "form. It is the last thing in the drop down list. ";
        QTest::newRow("Label10") << "Label10" << QRect(16, 440, 417, 41)
                                 << "4) Click on \"Calculate\" and the previously unknown scale will appear in the box "
                                    "labeled \"Scale to Convert To\". The format is \"1/n\" or \"n/1\". If \"n\" is "
                                    "greater than 100 it will be rounded. If not, it will display with two digits to "
                                    "the right of the decimal point.";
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
        const bool heading = name == "Help" || name == "Label6";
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
        QCOMPARE(help.windowTitle(), QString("Tavrel Help"));
        QCOMPARE(help.size(), QSize(473, 554));
        auto* close = help.findChild<QPushButton*>("Close");
        QCOMPARE(close->text(), QString("Close"));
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
