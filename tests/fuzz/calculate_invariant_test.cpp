// The fuzzer's judge must reject what a broken Calculate could do, or the
// fuzzer could never find anything; and it must accept every text the
// program writes, or it would stop on sound results.
#include "fuzz/calculate_invariant.hpp"
#include "fuzz/control_texts.hpp"
#include "engine/messages.hpp"

#include <QTest>

#include <string>
#include <vector>

using namespace tavrel;
using namespace tavrel::fuzz;

namespace {

std::string text(const QString& value) { return value.toStdString(); }

// The texts after start-up, with ScaleOut as given.
ControlTexts startingWith(const QString& scaleOut, const QString& unitsOut = QStringLiteral("mm")) {
    return {"1/1", text(scaleOut), "mm", text(unitsOut), "0", "0"};
}

Call write(Control control, const char* written) { return {Call::Kind::Write, control, written}; }
Call message(std::string_view shown) { return {Call::Kind::Message, Control::ValueOut, std::string(shown)}; }
Call focus(Control control) { return {Call::Kind::Focus, control, {}}; }
Call unlock() { return {Call::Kind::Unlock, Control::ValueOut, {}}; }

} // namespace

Q_DECLARE_METATYPE(std::vector<tavrel::fuzz::Call>)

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
        QTest::addColumn<std::vector<Call>>("calls");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char* name, const char* scaleOut, const char* unitsOut,
                            const std::vector<Call>& calls, bool accepted) {
            QTest::newRow(name) << scaleOut << unitsOut << calls << accepted;
        };
        row("conversion", "1/24", "mm", {write(Control::ValueOut, "20.0")}, true);
        row("feet and inches", "1/24", "ft/in", {write(Control::ValueOut, "5/6.")}, true);
        row("found scale", "?", "mm", {unlock(), write(Control::ScaleOut, "1/96")}, true);
        row("error", "1/24", "mm", {message(messages::InvalidScaleFrom), focus(Control::ScaleIn)}, true);
        row("error finding a scale", "?", "mm", {unlock(), message(messages::ZeroValueTo), focus(Control::ValueOut)},
            true);
        row("out of range", "1/24", "mm", {message(messages::OutOfRange), focus(Control::ValueIn)}, true);

        row("nothing at all", "1/24", "mm", {}, false);
        row("two writes", "1/24", "mm", {write(Control::ValueOut, "20.0"), write(Control::ValueOut, "20.0")}, false);
        row("write and message", "1/24", "mm", {write(Control::ValueOut, "20.0"), message(messages::OutOfRange)},
            false);
        row("message without focus", "1/24", "mm", {message(messages::InvalidScaleFrom)}, false);
        row("focus before message", "1/24", "mm", {focus(Control::ScaleIn), message(messages::InvalidScaleFrom)},
            false);
        row("two messages", "1/24", "mm", {message(messages::InvalidScaleFrom), message(messages::InvalidScaleTo)},
            false);
        row("unknown message", "1/24", "mm", {message("Something went wrong"), focus(Control::ScaleIn)}, false);
        row("focus on the wrong control", "1/24", "mm", {message(messages::InvalidScaleTo), focus(Control::ScaleIn)},
            false);
        row("focus on a unit list", "1/24", "mm", {message(messages::OutOfRange), focus(Control::UnitsOut)}, false);
        row("ValueOut's message while converting", "1/24", "mm",
            {message(messages::ZeroValueTo), focus(Control::ValueOut)}, false);
        row("\"?\" reported as a scale", "?", "mm", {message(messages::InvalidScaleTo), focus(Control::ScaleOut)},
            false);
        row("conversion writes ScaleOut", "1/24", "mm", {write(Control::ScaleOut, "1/96")}, false);
        row("found scale written into ValueOut", "?", "mm", {unlock(), write(Control::ValueOut, "20.0")}, false);
        row("garbled found scale", "?", "mm", {unlock(), write(Control::ScaleOut, "1/.")}, false);
        row("plain number for ft/in", "1/24", "ft/in", {write(Control::ValueOut, "20.0")}, false);
        row("feet and inches for mm", "1/24", "mm", {write(Control::ValueOut, "5/6.")}, false);
        row("infinite result", "1/24", "mm", {write(Control::ValueOut, "inf")}, false);
        row("unlocked while converting", "1/24", "mm", {unlock(), write(Control::ValueOut, "20.0")}, false);
        row("unlocked twice", "?", "mm", {unlock(), unlock(), write(Control::ScaleOut, "1/96")}, false);
        row("unlocked after the write", "?", "mm", {write(Control::ScaleOut, "1/96"), unlock()}, false);
    }
    void runs() {
        QFETCH(QString, scaleOut);
        QFETCH(QString, unitsOut);
        QFETCH(std::vector<Call>, calls);
        QFETCH(bool, accepted);
        const std::string violation = violationOf(startingWith(scaleOut, unitsOut), calls);
        QVERIFY2(violation.empty() == accepted, violation.c_str());
    }

    void inputsBecomeControlTexts_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("texts"); // in the order of Control
        QTest::newRow("six lines") << QByteArray("1/48\n1/24\n10\ncm\n0\nft/in")
                                   << QStringList{"1/48", "1/24", "cm", "ft/in", "10", "0"};
        QTest::newRow("missing lines are empty") << QByteArray("1/48\n?")
                                                 << QStringList{"1/48", "?", "mm", "mm", "", ""};
        QTest::newRow("lines after the sixth are ignored")
            << QByteArray("a\nb\nc\nm\ne\nin\nmore\n") << QStringList{"a", "b", "m", "in", "c", "e"};
        QTest::newRow("units picked by their first byte")
            << QByteArray("\n\n\n3xyz\n\n6") << QStringList{"", "", "cm", "ft/in", "", ""};
        QTest::newRow("~ keeps any unit text")
            << QByteArray("\n\n\n~inch\n\n~") << QStringList{"", "", "inch", "", "", ""};
        QTest::newRow("any bytes") << QByteArray("\xff\0/\n", 4)
                                   << QStringList{QString::fromLatin1("\xff\0/", 3), "", "mm", "mm", "", ""};
    }
    void inputsBecomeControlTexts() {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, texts);
        const ControlTexts decoded =
            controlTexts(std::string_view(input.constData(), static_cast<std::size_t>(input.size())));
        QStringList actual;
        for (const std::string& decodedText : decoded) {
            actual << QString::fromLatin1(decodedText.data(), static_cast<qsizetype>(decodedText.size()));
        }
        QCOMPARE(actual, texts);
    }
};

QTEST_GUILESS_MAIN(CalculateInvariantTest)
#include "calculate_invariant_test.moc"
