// Long use of the real windows: thousands of Calculate runs in both modes,
// with an error box now and then, and hundreds of help windows opened and
// closed. Nothing may pile up: the same windows, widgets and objects exist
// afterwards as before, and there is never more than one help window. (The
// sanitizer build runs this test too, where LeakSanitizer sees any memory
// that is lost.)
#include "ui/converter.hpp"
#include "ui/help_form.hpp"
#include "window_test_support.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

using namespace tavrel::ui;
using namespace tavrel::test;

namespace {

// One Calculate run as a person sets it up, and what it must show: the text
// of ValueOut or ScaleOut, or the text of the error box.
struct Case {
    const char* scaleIn;
    const char* scaleOut;
    const char* valueIn;
    const char* unitsIn;
    const char* valueOut;
    const char* unitsOut;
    std::string_view shows;
};

constexpr std::array Conversions{
    Case{"1/48", "1/24", "10", "mm", "0", "mm", "20.0"},
    Case{"1/1", "1/1", "1", "m", "0", "in", "39.37"},
    Case{"1/500", "1/1", "1000", "mm", "0", "mm", "499999.97"},
    Case{"1/1", "1/1", "5/6", "ft/in", "0", "ft/in", "5/6."},
    Case{"1/1", "1/1", "1828.75", "mm", "0", "ft/in", "5/12."},
};

constexpr std::array FoundScales{
    Case{"1/48", "?", "100", "mm", "50", "mm", "1/96"},
    Case{"1/48", "?", "12", "mm", "7", "mm", "1/82.29"},
    Case{"1/1", "?", "10", "mm", "25", "mm", "2.5/1"},
    Case{"1/48", "?", "100", "mm", "4/2", "ft/in", "1/3.78"},
};

using tavrel::shown::Messages;
using tavrel::shown::textNamed;

constexpr std::array Errors{
    Case{"48", "1/24", "10", "mm", "0", "mm", textNamed(Messages, "InvalidScaleFrom")},
    Case{"1/48", "1/24", "abc", "cm", "0", "mm", textNamed(Messages, "InvalidValueFrom")},
    Case{"1/48", "?", "100", "mm", "0", "mm", textNamed(Messages, "ZeroValueTo")},
};

// Everything that could pile up: windows, widgets anywhere, and objects
// owned by the main window.
struct Census {
    qsizetype topLevelWidgets;
    qsizetype allWidgets;
    qsizetype objectsOfTheMainWindow;
    qsizetype helpWindows;

    bool operator==(const Census&) const = default;
};

Census census(const Converter& window) {
    // Closed windows are deleted later, from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qsizetype helpWindows = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        helpWindows += qobject_cast<HelpForm*>(widget) != nullptr ? 1 : 0;
    }
    return {QApplication::topLevelWidgets().size(), QApplication::allWidgets().size(),
            window.findChildren<QObject*>().size(), helpWindows};
}

QString describe(const Census& counts) {
    return QStringLiteral("%1 windows, %2 widgets, %3 objects of the main window, %4 help windows")
        .arg(counts.topLevelWidgets)
        .arg(counts.allWidgets)
        .arg(counts.objectsOfTheMainWindow)
        .arg(counts.helpWindows);
}

// The offscreen platform cannot raise a window and says so each time Help
// shows the help window: hundreds of lines that tell nothing about the
// program. Every other message goes on to Qt Test.
QtMessageHandler testMessageHandler = nullptr;

void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        testMessageHandler(type, context, message);
    }
}

} // namespace

class StressTest : public QObject, MainWindowFixture {
    Q_OBJECT

    // Sets the six controls as a person would: typing the scales and
    // values, picking "?" and the units from their lists.
    void enter(const Case& run) {
        ScaleIn->setEditText(QString::fromUtf8(run.scaleIn));
        if (QString::fromUtf8(run.scaleOut) == QStringLiteral("?")) {
            ScaleOut->setCurrentIndex(ScaleOut->count() - 1);
        } else {
            ScaleOut->setEditText(QString::fromUtf8(run.scaleOut));
        }
        ValueIn->setText(QString::fromUtf8(run.valueIn));
        UnitsIn->setCurrentText(QString::fromUtf8(run.unitsIn));
        ValueOut->setText(QString::fromUtf8(run.valueOut));
        UnitsOut->setCurrentText(QString::fromUtf8(run.unitsOut));
    }

    // Runs Calculate and returns what it showed: the result, the found scale
    // or the error box's text.
    QString calculate(const Case& run) {
        enter(run);
        const bool findingScale = QString::fromUtf8(run.scaleOut) == QStringLiteral("?");
        AnsweredBox answer;
        answerNextMessageBox(answer);
        Run->click();
        // The timer that would answer a box must not linger into the next run.
        QCoreApplication::processEvents();
        if (answer.seen) {
            return answer.text;
        }
        return findingScale ? ScaleOut->currentText() : ValueOut->text();
    }

private slots:
    void initTestCase() { testMessageHandler = qInstallMessageHandler(withoutRaiseWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(testMessageHandler); }

    void init() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void thousandsOfRunsLeaveNothingBehind() {
        // One run of each kind first, so that whatever Qt creates once and
        // keeps (styles, fonts of the error box) exists before counting.
        for (const Case& run : {Conversions.front(), FoundScales.front(), Errors.front()}) {
            QCOMPARE(calculate(run), qtText(run.shows));
        }
        const Census before = census(*window);

        constexpr int rounds = 2500;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& runs : {std::span<const Case>(Conversions), std::span<const Case>(FoundScales)}) {
                const Case& run = runs[static_cast<std::size_t>(round) % runs.size()];
                QCOMPARE(calculate(run), qtText(run.shows));
            }
            // An error box now and then; each is a window of its own while it
            // is shown.
            if (round % 20 == 0) {
                const Case& error = Errors.at(static_cast<std::size_t>(round / 20) % Errors.size());
                QCOMPARE(calculate(error), qtText(error.shows));
            }
        }

        const Census after = census(*window);
        QVERIFY2(after == before, qPrintable(describe(before) + " before, " + describe(after) + " after"));
    }

    void hundredsOfHelpWindowsLeaveNothingBehind() {
        const Census before = census(*window);
        QCOMPARE(before.helpWindows, 0);

        constexpr int cycles = 500;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            QTest::mouseClick(Help, Qt::LeftButton);
            // Help pressed again while the window is open shows the same one.
            if (cycle % 4 == 0) {
                QTest::mouseClick(Help, Qt::LeftButton);
            }
            const QPointer<HelpForm> help = window->helpForm();
            QVERIFY(help != nullptr);
            QVERIFY(help->isVisible());
            QCOMPARE(census(*window).helpWindows, 1);

            QTest::mouseClick(help->findChild<QPushButton*>(QStringLiteral("Close")), Qt::LeftButton);
            QCOMPARE(census(*window).helpWindows, 0);
            QVERIFY(help == nullptr);
            QVERIFY(window->helpForm() == nullptr);
        }

        const Census after = census(*window);
        QVERIFY2(after == before, qPrintable(describe(before) + " before, " + describe(after) + " after"));
    }
};

QTEST_MAIN(StressTest)
#include "stress_test.moc"
