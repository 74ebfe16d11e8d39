#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/failures.hpp"

#include <QTest>

#include <memory>
#include <string_view>

using namespace tavrel;

class OutcomeTest : public QObject {
    Q_OBJECT

private slots:
    void comparesControlAndText_data() {
        QTest::addColumn<Outcome>("left");
        QTest::addColumn<Outcome>("right");
        QTest::addColumn<bool>("equal");
        const Outcome written = writes(Control::ValueOut, "20.0");
        const Outcome failed = fails(FailureKind::InvalidValueFrom, Control::ValueIn);
        QTest::newRow("same write") << written << writes(Control::ValueOut, "20.0") << true;
        QTest::newRow("other control") << written << writes(Control::ScaleOut, "20.0") << false;
        QTest::newRow("other text") << written << writes(Control::ValueOut, "20") << false;
        QTest::newRow("same failure") << failed << fails(FailureKind::InvalidValueFrom, Control::ValueIn) << true;
        QTest::newRow("other focus") << failed << fails(FailureKind::InvalidValueFrom, Control::ValueOut) << false;
        QTest::newRow("other message") << failed << fails(FailureKind::InvalidValueTo, Control::ValueIn) << false;
        QTest::newRow("write against failure")
            << writes(Control::ValueIn, std::string(messageOf(FailureKind::InvalidValueFrom))) << failed << false;
    }
    void comparesControlAndText() {
        QFETCH(Outcome, left);
        QFETCH(Outcome, right);
        QFETCH(bool, equal);
        QCOMPARE(left == right, equal);
    }

    void printsForAPerson_data() {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("printed");
        QTest::newRow("write") << writes(Control::ValueOut, "20.0") << "writes \"20.0\" into ValueOut";
        QTest::newRow("found scale") << writes(Control::ScaleOut, "1/96") << "writes \"1/96\" into ScaleOut";
        QTest::newRow("failure") << fails(FailureKind::InvalidValueFrom, Control::ValueIn)
                                 << "fails with \"Invalid Value to Convert From\", focus on ValueIn";
    }
    void printsForAPerson() {
        QFETCH(Outcome, outcome);
        QFETCH(QString, printed);
        QCOMPARE(QString::fromStdString(describe(outcome)), printed);
        // QCOMPARE looks toString up the same way from inside QTest.
        using QTest::toString;
        const std::unique_ptr<char[]> shown(toString(outcome));
        QCOMPARE(QString::fromUtf8(shown.get()), printed);
    }

    void messagesReadAsTheUserSeesThem_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, FailureKind kind, const char* text) {
            const std::string_view message = messageOf(kind);
            QTest::newRow(name) << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())) << text;
        };
        row("InvalidScaleFrom", FailureKind::InvalidScaleFrom, "Invalid Scale to Convert From");
        row("InvalidScaleTo", FailureKind::InvalidScaleTo, "Invalid Scale to Convert To");
        row("InvalidValueFrom", FailureKind::InvalidValueFrom, "Invalid Value to Convert From");
        row("InvalidValueTo", FailureKind::InvalidValueTo, "Invalid Value to Convert To");
        row("ZeroValueFrom", FailureKind::ZeroValueFrom, "Zero is Invalid Value From");
        row("ZeroValueTo", FailureKind::ZeroValueTo, "Zero is Invalid Value To");
        row("OutOfRange", FailureKind::OutOfRange, "Value out of range");
    }
    void messagesReadAsTheUserSeesThem() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(message, text);
    }
};

TAVREL_ENGINE_TEST_MAIN(OutcomeTest)
#include "outcome_test.moc"
