// The windows in the language the desktop asks for, as the program starts
// them: ctest runs this under several environments (LANG, LANGUAGE), each
// naming the language it expects in TAVREL_EXPECTED_LANGUAGE.
#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace tavrel::ui;
using namespace tavrel::test;

namespace {

using Expected = tavrel::shown::InLanguage;

const Expected* expected() {
    const QByteArray language = qgetenv("TAVREL_EXPECTED_LANGUAGE");
    const auto& languages = tavrel::shown::Languages;
    const auto* found = std::find_if(languages.begin(), languages.end(),
                                     [&](const Expected& row) { return language.toStdString() == row.language; });
    return found == languages.end() ? nullptr : found;
}

} // namespace

class LanguageTest : public QObject, MainWindowFixture {
    Q_OBJECT

    const Expected* language_ = nullptr;

private slots:
    void initTestCase() {
        language_ = expected();
        QVERIFY2(language_ != nullptr, "TAVREL_EXPECTED_LANGUAGE names no language of this test");
    }
    void init() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void showsTheMainWindowInTheLanguage() {
        QCOMPARE(window->windowTitle(), qtText(tavrel::shown::MainTitle));
        QCOMPARE(controlOf<QLabel>(*window, "ScaleInLabel")->text(), qtText(language_->scaleInCaption));
        QCOMPARE(ScaleIn->accessibleName(), qtText(language_->scaleInName));
        QCOMPARE(ScaleIn->accessibleDescription(), ScaleIn->accessibleName());
        QCOMPARE(Run->text(), qtText(language_->run));
        // The lists are the engine's data, the same in every language.
        QCOMPARE(ScaleOut->itemText(ScaleOut->count() - 1), qtText(tavrel::shown::FindScale));
        QCOMPARE(UnitsIn->currentText(), qtText(tavrel::shown::textNamed(tavrel::shown::Started, "UnitsIn")));
    }

    void reportsAFailureInTheLanguageThenMovesTheFocus() {
        ValueIn->setText("abc");
        Run->setFocus();
        AnsweredBox answer;
        answerNextMessageBox(answer);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(answer.seen);
        QCOMPARE(answer.title, qtText(language_->errorTitle));
        QCOMPARE(answer.text, qtText(language_->invalidValueFrom));
        QCOMPARE(answer.buttonCount, 1);
        QCOMPARE(answer.okText, qtText(language_->ok));
        QCOMPARE(window->focusWidget(), ValueIn);
        // In a language with a face of its own, that face draws the box's
        // message and button, whichever part of the environment named the
        // language: the system's fallback would pick a face by the
        // process's locale, Japanese glyphs for Chinese under LANGUAGE.
        if (!language_->face.empty()) {
            QCOMPARE(answer.messageFaces, QStringList{qtText(language_->face)});
            QCOMPARE(answer.buttonFaces, QStringList{qtText(language_->face)});
        }
        // Wide enough for a window manager to show the title whole beside
        // a title bar's icon and three buttons, of some 32 px each.
        QFont titleFont = QApplication::font();
        titleFont.setBold(true);
        const int titleBar = QFontMetrics(titleFont).horizontalAdvance(answer.title) + 4 * 32;
        QVERIFY2(answer.width >= titleBar,
                 qPrintable(QStringLiteral("%1 px wide, the title bar needs %2").arg(answer.width).arg(titleBar)));
    }

    void calculatesWithAPointInEveryLanguage() {
        ValueIn->setText("2.5");
        QTest::mouseClick(Run, Qt::LeftButton);
        QCOMPARE(ValueOut->text(), QString("2.5"));
    }

    // The lists are the engine's data, the same in every language and
    // locale; a unit is found by its first letter whatever the locale says
    // of upper and lower case (Turkish's upper case of "i" is "İ"); and
    // every outcome is English's.
    void listsKeysAndOutcomesAreAsInEnglish() {
        QStringList items;
        for (int i = 0; i < ScaleOut->count(); ++i) {
            items << ScaleOut->itemText(i);
        }
        QCOMPARE(items, qtTexts(tavrel::shown::Scales) + QStringList{qtText(tavrel::shown::FindScale)});
        items.clear();
        for (int i = 0; i < UnitsIn->count(); ++i) {
            items << UnitsIn->itemText(i);
        }
        QCOMPARE(items, qtTexts(tavrel::shown::Units));
        giveFocus(UnitsIn);
        typeKeys(QStringLiteral("I"));
        QCOMPARE(UnitsIn->currentText(), QString("in"));
        giveFocus(UnitsOut);
        typeKeys(QStringLiteral("F"));
        QCOMPARE(UnitsOut->currentText(), QString("ft/in"));

        ScaleIn->setEditText("1/48");
        ScaleOut->setEditText("1/24");
        UnitsIn->setCurrentText("ft/in");
        UnitsOut->setCurrentText("mm");
        ValueIn->setText("5/6");
        QTest::mouseClick(Run, Qt::LeftButton);
        QCOMPARE(ValueOut->text(), QString("3352.8"));
        ScaleOut->setCurrentIndex(ScaleOut->count() - 1);
        UnitsIn->setCurrentText("mm");
        ValueIn->setText("100");
        ValueOut->setText("50");
        QTest::mouseClick(Run, Qt::LeftButton);
        QCOMPARE(ScaleOut->currentText(), QString("1/96"));
    }

    void showsTheHelpInTheLanguage() {
        QTest::mouseClick(Help, Qt::LeftButton);
        HelpForm* help = window->helpForm();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), qtText(language_->helpTitle));
        QCOMPARE(controlOf<QLabel>(*help, "Help")->text(), qtText(language_->firstHeading));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
