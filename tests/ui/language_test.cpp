// The windows in the language the desktop asks for, as the program starts
// them: ctest runs this under several environments (LANG, LANGUAGE), each
// naming the language it expects in TAVREL_EXPECTED_LANGUAGE.
#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace tavrel::ui;
using namespace tavrel::test;

namespace {

struct Expected {
    const char* language;
    const char* scaleInCaption;
    const char* run;
    const char* errorTitle;
    const char* invalidValueFrom;
    const char* helpTitle;
    const char* firstHeading;
};

// The texts as translators wrote them, and English as it stands.
const Expected Languages[] = {
    {"en", "Scale to Convert From", "Calculate", "Error", "Invalid Value to Convert From", "Tavrel Help",
     "Mode 1: Converting a dimension from one Scale to another"},
    {"de", "Ausgangsmaßstab", "Berechnen", "Fehler", "Ungültiger Ausgangswert", "Tavrel-Hilfe",
     "Modus 1: Ein Maß in einen anderen Maßstab umrechnen"},
    {"ja", "元の縮尺", "計算", "エラー", "元の値が正しくありません", "Tavrel ヘルプ",
     "モード 1: 寸法を別の縮尺に換算する"},
};

const Expected* expected() {
    const QByteArray language = qgetenv("TAVREL_EXPECTED_LANGUAGE");
    const auto* found = std::find_if(std::begin(Languages), std::end(Languages),
                                     [&](const Expected& row) { return language == row.language; });
    return found == std::end(Languages) ? nullptr : found;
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
        QCOMPARE(window->windowTitle(), QString("Tavrel"));
        QCOMPARE(controlOf<QLabel>(*window, "ScaleInLabel")->text(), QString::fromUtf8(language_->scaleInCaption));
        QCOMPARE(ScaleIn->accessibleName(), QString::fromUtf8(language_->scaleInCaption));
        QCOMPARE(ScaleIn->accessibleDescription(), ScaleIn->accessibleName());
        QCOMPARE(Run->text(), QString::fromUtf8(language_->run));
        // The lists are the engine's data, the same in every language.
        QCOMPARE(ScaleOut->itemText(ScaleOut->count() - 1), QString("?"));
        QCOMPARE(UnitsIn->currentText(), QString("mm"));
    }

    void reportsAFailureInTheLanguageThenMovesTheFocus() {
        ValueIn->setText("abc");
        Run->setFocus();
        AnsweredBox answer;
        answerNextMessageBox(answer);
        QTest::mouseClick(Run, Qt::LeftButton);
        QVERIFY(answer.seen);
        QCOMPARE(answer.title, QString::fromUtf8(language_->errorTitle));
        QCOMPARE(answer.text, QString::fromUtf8(language_->invalidValueFrom));
        QCOMPARE(answer.buttonCount, 1);
        QCOMPARE(window->focusWidget(), ValueIn);
    }

    void calculatesWithAPointInEveryLanguage() {
        ValueIn->setText("2.5");
        QTest::mouseClick(Run, Qt::LeftButton);
        QCOMPARE(ValueOut->text(), QString("2.5"));
    }

    void showsTheHelpInTheLanguage() {
        QTest::mouseClick(Help, Qt::LeftButton);
        HelpForm* help = window->helpForm();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QString::fromUtf8(language_->helpTitle));
        QCOMPARE(controlOf<QLabel>(*help, "Help")->text(), QString::fromUtf8(language_->firstHeading));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
