// The fuzzer's judge must reject what a broken Calculate could do, or the
// fuzzer could never find anything; and it must accept every text the
// program writes, or it would stop on sound results.
#include "engine/failures.hpp"
#include "fuzz/calculate_invariant.hpp"
#include "fuzz/control_texts.hpp"

#include <QTest>

#include <string>

using namespace tavrel;
using namespace tavrel::fuzz;

Q_DECLARE_METATYPE(tavrel::Outcome)

class CalculateInvariantTest : public QObject {
    Q_OBJECT

    static void addShapeColumns() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
    }

private slots:
    void dimensionTexts_data() {
        addShapeColumns();
        for (const char* sound :
             {"20.0", "39.37", "0.0", "0.01", "-0.5", "-20.0", "499999.97", "1000000000000000000.0"}) {
            QTest::newRow(sound) << sound << true;
        }
        for (const char* broken : {"", "20", "20.", ".5", "20.50", "20.123", "-0.0", "-0.00", "inf", "nan", "-inf",
                                   "1e+20", "1.5e3", "020.0", "+20.0", "20,0", "--1.0", "1.0 ", "5/6."}) {
            QTest::newRow(broken) << broken << false;
        }
    }
    void dimensionTexts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(isDimensionText(text.toStdString()), accepted);
    }

    void feetInchesTexts_data() {
        addShapeColumns();
        for (const char* sound : {"5/0", "5/6.", "0/.5", "3/3.37", "5/12.", "0/0", "-4/-6.", "0/-1.", "1/.", "0/12.",
                                  "-1/.", "750599937895082/11.99"}) {
            QTest::newRow(sound) << sound << true;
        }
        for (const char* broken : {"", "5", "5/6", "5/6.0", "5/06.", "5/0.5", "-0/6.", "5/-6.", "-5/6.", "5/-.",
                                   "5/12.5", "5/13.", "5/inf", "nan/0", "5/6.123", "05/6.", "5/6./", "1e3/0"}) {
            QTest::newRow(broken) << broken << false;
        }
    }
    void feetInchesTexts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(isFeetInchesText(text.toStdString()), accepted);
    }

    void scaleTexts_data() {
        addShapeColumns();
        for (const char* sound : {"1/96", "1/1", "1/144", "1/82.29", "1/72.", "1/100.", "2.5/1", "150/1", "1.02/1",
                                  "1/-96", "1/-.5", "1/-.01", "1/-144.", "1000000000000000000000000000000/1"}) {
            QTest::newRow(sound) << sound << true;
        }
        for (const char* broken : {"", "96", "1/", "/1", "1/.", "1/-.", "1/0", "0/1", "1/-0", "-2/1", ".5/1", "2/3",
                                   "1/144.5", "1/96.0", "1/inf", "1/nan", "1/1e+40", "1/96/1", "1/ 96"}) {
            QTest::newRow(broken) << broken << false;
        }
    }
    void scaleTexts() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(isScaleText(text.toStdString()), accepted);
    }

    void runs_data() {
        QTest::addColumn<QString>("scaleOut");
        QTest::addColumn<QString>("unitsOut");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char* name, const char* scaleOut, const char* unitsOut, const Outcome& outcome,
                            bool accepted) { QTest::newRow(name) << scaleOut << unitsOut << outcome << accepted; };
        row("conversion", "1/24", "mm", writes(Control::ValueOut, "20.0"), true);
        row("feet and inches", "1/24", "ft/in", writes(Control::ValueOut, "5/6."), true);
        row("found scale", "?", "mm", writes(Control::ScaleOut, "1/96"), true);
        row("error", "1/24", "mm", fails(FailureKind::InvalidScaleFrom, Control::ScaleIn), true);
        row("error finding a scale", "?", "mm", fails(FailureKind::ZeroValueTo, Control::ValueOut), true);
        row("out of range", "1/24", "mm", fails(FailureKind::OutOfRange, Control::ValueIn), true);

        row("empty text written", "1/24", "mm", writes(Control::ValueOut, ""), false);
        row("two results in one text", "1/24", "mm", writes(Control::ValueOut, "20.020.0"), false);
        row("message written as a result", "1/24", "mm",
            writes(Control::ValueOut, std::string(messageOf(FailureKind::OutOfRange))), false);
        row("focus on the unit list of the value at fault", "1/24", "mm",
            fails(FailureKind::InvalidValueFrom, Control::UnitsIn), false);
        row("failure of no known kind", "1/24", "mm",
            fails(static_cast<FailureKind>(FailureKindCount), Control::ScaleIn), false);
        row("focus on the wrong control", "1/24", "mm", fails(FailureKind::InvalidScaleTo, Control::ScaleIn), false);
        row("focus on a unit list", "1/24", "mm", fails(FailureKind::OutOfRange, Control::UnitsOut), false);
        row("ValueOut's message while converting", "1/24", "mm", fails(FailureKind::ZeroValueTo, Control::ValueOut),
            false);
        row("\"?\" reported as a scale", "?", "mm", fails(FailureKind::InvalidScaleTo, Control::ScaleOut), false);
        row("conversion writes ScaleOut", "1/24", "mm", writes(Control::ScaleOut, "1/96"), false);
        row("found scale written into ValueOut", "?", "mm", writes(Control::ValueOut, "20.0"), false);
        row("garbled found scale", "?", "mm", writes(Control::ScaleOut, "1/."), false);
        row("plain number for ft/in", "1/24", "ft/in", writes(Control::ValueOut, "20.0"), false);
        row("feet and inches for mm", "1/24", "mm", writes(Control::ValueOut, "5/6."), false);
        row("infinite result", "1/24", "mm", writes(Control::ValueOut, "inf"), false);
        row("conversion writes ValueIn", "1/24", "mm", writes(Control::ValueIn, "20.0"), false);
        row("found scale written into ScaleIn", "?", "mm", writes(Control::ScaleIn, "1/96"), false);
        row("found scale written into ValueIn", "?", "mm", writes(Control::ValueIn, "1/96"), false);
    }
    void runs() {
        QFETCH(QString, scaleOut);
        QFETCH(QString, unitsOut);
        QFETCH(Outcome, outcome);
        QFETCH(bool, accepted);
        // The texts after start-up, with ScaleOut and UnitsOut as given.
        const std::string scaleOutText = scaleOut.toStdString();
        const std::string unitsOutText = unitsOut.toStdString();
        const Entries entries = NamedEntries{.scaleIn = "1/1",
                                             .scaleOut = scaleOutText,
                                             .valueIn = "0",
                                             .unitsIn = "mm",
                                             .valueOut = "0",
                                             .unitsOut = unitsOutText};
        const std::string violation = violationOf(entries, outcome);
        QVERIFY2(violation.empty() == accepted, violation.c_str());
    }

    void inputsBecomeControlTexts_data() {
        QTest::addColumn<QByteArray>("input");
        // By control, as Calculate gets them: ScaleIn, ScaleOut, ValueIn,
        // UnitsIn, ValueOut, UnitsOut.
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("six lines") << QByteArray("1/48\n1/24\n10\ncm\n0\nft/in")
                                   << QStringList{"1/48", "1/24", "10", "cm", "0", "ft/in"};
        QTest::newRow("missing lines are empty")
            << QByteArray("1/48\n?") << QStringList{"1/48", "?", "", "mm", "", "mm"};
        QTest::newRow("lines after the sixth are ignored")
            << QByteArray("a\nb\nc\nm\ne\nin\nmore\n") << QStringList{"a", "b", "c", "m", "e", "in"};
        QTest::newRow("units picked by their first byte")
            << QByteArray("\n\n\n3xyz\n\n6") << QStringList{"", "", "", "cm", "", "ft/in"};
        QTest::newRow("~ keeps any unit text")
            << QByteArray("\n\n\n~inch\n\n~") << QStringList{"", "", "", "inch", "", ""};
        QTest::newRow("any bytes") << QByteArray("\xff\0/\n", 4)
                                   << QStringList{QString::fromLatin1("\xff\0/", 3), "", "", "mm", "", "mm"};
    }
    void inputsBecomeControlTexts() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, texts);
        const EntryTexts decoded =
            controlTexts(std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
        const Entries entries = Entries(decoded);
        QStringList actual;
        for (const EntryControl& control : EntryControls) {
            const std::string_view text = entries[control.control];
            actual << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        }
        QCOMPARE(actual, texts);
    }
};

QTEST_GUILESS_MAIN(CalculateInvariantTest)
#include "calculate_invariant_test.moc"
