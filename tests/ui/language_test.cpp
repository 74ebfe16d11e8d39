// The windows in the language the desktop asks for, as the program starts
// them: ctest runs this under several environments (LANG, LANGUAGE), each
// naming the language it expects in TAVREL_EXPECTED_LANGUAGE.
#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <iterator>
#include <utility>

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

// Where a control's centre lies across the window.
int centreAcross(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()).x(); }

// The scales, numbers, units and forms ("1/35", "2.5", "n/1", "ft/in", "?")
// that text quotes and that read out of order, laid out as a label of that
// font, direction and width lays it out: each must read left to right, its
// characters in the order written, as in English, whichever way the text
// around it reads. Words ("Tavrel") are left to the text's own direction.
QStringList formsOutOfOrder(const QString& text, const QFont& font, Qt::LayoutDirection direction, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
    }
    layout.endLayout();
    // A word joiner (U+2060) may hold a form's characters on one line.
    static const QRegularExpression quoted(QStringLiteral(R"([0-9A-Za-z?][0-9A-Za-z./?\-\x{2060}]*)"));
    static const QRegularExpression notAWord(QStringLiteral("[0-9/?]|^n$"));
    QStringList wrong;
    for (const QRegularExpressionMatch& form : quoted.globalMatch(text)) {
        if (!form.captured().contains(notAWord)) {
            continue;
        }
        // The places between its characters from left to right (a word
        // joiner's two at one), on one line where the text reads from the
        // right: there the halves of a form cut at a line's end would stand
        // at the two ends of the label. (The places at a form's ends lie
        // where the text around it puts them.)
        const auto start = static_cast<int>(form.capturedStart());
        const auto end = static_cast<int>(form.capturedEnd());
        const QTextLine line = layout.lineForTextPosition(start);
        const QTextLine last = layout.lineForTextPosition(end - 1);
        if (last.lineNumber() != line.lineNumber()) {
            if (direction == Qt::RightToLeft) {
                wrong << form.captured();
            }
            continue;
        }
        for (int at = start + 1; at + 1 < end; ++at) {
            if (line.cursorToX(at) > line.cursorToX(at + 1)) {
                wrong << form.captured();
                break;
            }
        }
    }
    return wrong;
}

// Whether a field shows what it holds in the order typed, standing at the
// side its window reads from: across the field from left to right, the
// places a click lands at run from the text's start to its end, and the
// text lies nearer that side.
void showsInTheOrderTyped(QLineEdit* field, const QString& typed, bool fromTheRight) {
    field->setText(typed);
    // The field places its text when it paints it.
    field->repaint();
    const int middle = field->height() / 2;
    int previous = 0;
    int textStarts = -1;
    int textEnds = -1;
    for (int x = 0; x < field->width(); ++x) {
        const int position = field->cursorPositionAt(QPoint(x, middle));
        QVERIFY2(position >= previous, qPrintable(QStringLiteral("%1 does not read as typed").arg(typed)));
        if (position > 0 && textStarts < 0) {
            textStarts = x;
        }
        if (position == typed.size() && textEnds < 0) {
            textEnds = x;
        }
        previous = position;
    }
    QVERIFY2(textStarts >= 0 && textEnds >= 0, qPrintable(typed));
    QCOMPARE(field->width() - textEnds < textStarts, fromTheRight);
}

// Fails with the forms of text that read out of order.
#define QUOTES_IN_ORDER(text, font, direction, width)                                                  \
    do {                                                                                               \
        const QStringList wrong = formsOutOfOrder(text, font, direction, width);                       \
        QVERIFY2(wrong.isEmpty(),                                                                      \
                 qPrintable(QStringLiteral("%1 in: %2").arg(wrong.join(QStringLiteral(", ")), text))); \
    } while (false)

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
        // OK's icon and word centred together from either side, as Qt
        // centres them from the left: within 3 pixels of the middle.
        QVERIFY2(std::abs(answer.okInkOffset) <= 3,
                 qPrintable(QStringLiteral("%1 px from the middle").arg(answer.okInkOffset)));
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

    // The designed window as the language reads, mirrored where it reads
    // from the right: From before To and Help before Calculate in reading
    // order, each caption over its own field, the photograph as taken.
    void laysTheWindowOutAsTheLanguageReads() {
        const bool fromTheRight = language_->readsRightToLeft();
        QCOMPARE(centreAcross(ScaleIn) > centreAcross(ScaleOut), fromTheRight);
        QCOMPARE(centreAcross(ValueIn) > centreAcross(ValueOut), fromTheRight);
        QCOMPARE(centreAcross(Help) > centreAcross(Run), fromTheRight);
        for (auto [caption, field] : {std::pair{"ScaleInLabel", static_cast<QWidget*>(ScaleIn)},
                                      std::pair{"ScaleOutLabel", static_cast<QWidget*>(ScaleOut)},
                                      std::pair{"ValueInLabel", static_cast<QWidget*>(ValueIn)},
                                      std::pair{"ValueOutLabel", static_cast<QWidget*>(ValueOut)}}) {
            const auto* label = controlOf<QLabel>(*window, caption);
            QVERIFY2(label->geometry().top() < field->geometry().top(), caption);
            QVERIFY2(label->geometry().left() <= field->geometry().center().x() &&
                         field->geometry().center().x() <= label->geometry().right(),
                     caption);
        }
        const QImage shown = window->grab().toImage();
        const QImage photograph = controlOf<QLabel>(*window, "F4N")->pixmap().toImage();
        // Points of the sky, the apron and the jet where no control lies.
        for (const QPoint point : {QPoint(8, 8), QPoint(550, 8), QPoint(8, 392), QPoint(550, 392), QPoint(280, 250)}) {
            QCOMPARE(QColor(shown.pixel(point)), QColor(photograph.pixel(point)));
        }
    }

    // What is typed and what Calculate writes read as typed in every
    // language, in fields that stand where the language reads from.
    void showsNumbersAndScalesInTheOrderTyped() {
        const bool fromTheRight = language_->readsRightToLeft();
        showsInTheOrderTyped(ValueIn, QStringLiteral("-4.86"), fromTheRight);
        showsInTheOrderTyped(ValueOut, QStringLiteral("5/6."), fromTheRight);
        showsInTheOrderTyped(ScaleIn->lineEdit(), QStringLiteral("1/35"), fromTheRight);
        showsInTheOrderTyped(ScaleOut->lineEdit(), QStringLiteral("1/2.5"), fromTheRight);
    }

    // A result wider than its field shows from its first character (a
    // scale's "1/"), in a field that reads from either side: a click at the
    // field's left edge lands before it.
    void showsALongResultFromItsStart_data() {
        QTest::addColumn<QString>("unitsIn");
        QTest::addColumn<QString>("valueIn");
        QTest::addColumn<QString>("scaleOut");
        QTest::addColumn<QString>("valueOut");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("foundScale");
        QTest::newRow("found scale") << "m"
                                     << "100"
                                     << "?"
                                     << "1"
                                     << "1/100000" << true;
        QTest::newRow("result") << "m"
                                << "12345678"
                                << "1/1"
                                << "0"
                                << "12345678000.0" << false;
    }
    void showsALongResultFromItsStart() {
        QFETCH(QString, unitsIn);
        QFETCH(QString, valueIn);
        QFETCH(QString, scaleOut);
        QFETCH(QString, valueOut);
        QFETCH(QString, result);
        QFETCH(bool, foundScale);
        UnitsIn->setCurrentText(unitsIn);
        ValueIn->setText(valueIn);
        ScaleOut->setEditText(scaleOut);
        ValueOut->setText(valueOut);
        QTest::mouseClick(Run, Qt::LeftButton);
        QLineEdit* const field = foundScale ? ScaleOut->lineEdit() : ValueOut;
        QCOMPARE(field->text(), result);
        QVERIFY2(QFontMetrics(field->font()).horizontalAdvance(result) > field->width(), "the result fits its field");
        // The field places its text when it paints it.
        field->repaint();
        QCOMPARE(field->cursorPositionAt(QPoint(0, field->height() / 2)), 0);
    }

    // Every caption and message quotes its scales and numbers as English
    // does.
    void quotesNumbersAndScalesInTheirOrder() {
        for (const auto* label : window->findChildren<QLabel*>()) {
            QUOTES_IN_ORDER(label->text(), label->font(), label->layoutDirection(), label->width());
        }
        for (const auto& message : tavrel::shown::Messages) {
            const QString text = QCoreApplication::translate("Failure", message.text.data());
            QUOTES_IN_ORDER(text, QApplication::font(), QApplication::layoutDirection(), 1000);
        }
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
        // Its texts read from the language's side, Close at the end of the
        // last line, and every scale and number quoted as English does.
        const bool fromTheRight = language_->readsRightToLeft();
        QCOMPARE(centreAcross(controlOf<QPushButton>(*help, "Close")) < help->width() / 2, fromTheRight);
        for (const auto* label : help->findChildren<QLabel*>()) {
            QCOMPARE(label->layoutDirection(), fromTheRight ? Qt::RightToLeft : Qt::LeftToRight);
            QUOTES_IN_ORDER(label->text(), label->font(), label->layoutDirection(), label->width());
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
