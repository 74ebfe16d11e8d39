/*
 * Checks Outcome, the result of a run. Two outcomes are equal only when both control and text
 * match, and describe() and QTest::toString() print the same line for a person. The last pair of
 * slots ties each message listed in FailureTexts to the text stored under the same name in
 * shown::Messages.
 */
#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/failures.hpp"
#include "tests/shown.hpp"

#include <QTest>

#include <memory>
#include <string>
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
        // The write's text is the failure's own message, so only the kind of outcome tells the two
        // apart.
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
        // The expected message is looked up in shown::Messages by its name.
        QTest::newRow("failure") << fails(FailureKind::InvalidValueFrom, Control::ValueIn)
                                 << QStringLiteral("fails with \"%1\", focus on ValueIn")
                                        .arg(QString::fromUtf8(
                                            shown::textNamed(shown::Messages, "InvalidValueFrom").data()));
    }
    void printsForAPerson() {
        QFETCH(Outcome, outcome);
        QFETCH(QString, printed);
        QCOMPARE(QString::fromStdString(describe(outcome)), printed);
        // QCOMPARE looks toString up the same way from inside QTest.
        using QTest::toString;
        // QTest::toString returns a char array allocated with new[]; unique_ptr<char[]> releases
        // it with delete[].
        const std::unique_ptr<char[]> fromQtTest(toString(outcome));
        QCOMPARE(QString::fromUtf8(fromQtTest.get()), printed);
    }

    void messagesReadAsTheUserSeesThem_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        // A failing QCOMPARE here stops the test before any row runs when the counts of failure
        // kinds and shown messages differ.
        QCOMPARE(FailureKindCount, shown::Messages.size());
        for (const FailureText& failure : FailureTexts) {
            const std::string_view message = messageOf(failure.kind);
            const std::string_view text = shown::textNamed(shown::Messages, failure.name);
            // Each row is named after its failure, so a mismatch names the message that differs.
            QTest::newRow(std::string(failure.name).c_str())
                << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()))
                << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
    }
    void messagesReadAsTheUserSeesThem() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(message, text);
    }
};

TAVREL_ENGINE_TEST_MAIN(OutcomeTest)
#include "outcome_test.moc"
