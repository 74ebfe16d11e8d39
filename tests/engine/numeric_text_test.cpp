/*
 * Checks numeric::isNumeric and toNumber, which accept or refuse each text together, and toText
 * and format, which write doubles, singles and patterned values as plain decimals with no
 * exponent. Read values are compared through exact() at 17 significant digits, so a read that is
 * off in its last bit fails. The last slot writes values and reads them back, tying the writer to
 * the reader.
 */
#include "engine/numeric_text.hpp"
#include "test_main.hpp"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace tavrel::numeric;

namespace {
std::string text(const QString& s) { return s.toStdString(); }
QString qtext(const std::string& s) { return QString::fromStdString(s); }
// Doubles compared bit for bit, shown with every digit on failure.
QString exact(double value) { return QString::number(value, 'g', 17); }
} // namespace

class NumericTextTest : public QObject {
    Q_OBJECT

private slots:
    void readsNumericTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "48" << 48.0;
        // A point may stand at either end of the digits, and a sign may lead them.
        QTest::newRow("trailing point") << "6." << 6.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("plus sign") << "+2.5" << 2.5;
        QTest::newRow("minus sign") << "-.5" << -0.5;
        QTest::newRow("leading zeros") << "000" << 0.0;
        QTest::newRow("nearest double") << "25.4" << 25.4;
        // This text lies so close to the double nearest 0.1 that it reads as exactly that double.
        QTest::newRow("long fraction") << "0.1000000000000000055511151231257827" << 0.1;
        // Magnitudes beyond double, or below its smallest step, are not refused; they read as
        // infinity or zero, with the sign kept.
        QTest::newRow("beyond double reads as infinity") << QString("1" + QString(400, '0')) << HUGE_VAL;
        QTest::newRow("below double reads as zero") << QString("0." + QString(400, '0') + "1") << 0.0;
        QTest::newRow("negative beyond double") << QString("-9" + QString(320, '9') + ".5") << -HUGE_VAL;
    }
    void readsNumericTexts() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QVERIFY(isNumeric(::text(text)));
        const auto read = toNumber(::text(text));
        QVERIFY(read.has_value());
        QCOMPARE(exact(*read), exact(value));
        // The sign is compared on its own because a value can have the right magnitude and still
        // carry the wrong sign bit.
        QCOMPARE(std::signbit(*read), std::signbit(value));
    }

    void rejectsOtherTexts_data() {
        QTest::addColumn<QString>("text");
        for (const char* rejected :
             {"",     ".",   "+",     "-",  "-.",  "1/2", "/",   " 1", "1 ",  "1.2.3", "1e3",     "1E3",
              "0x10", "1,5", "1,000", "$5", "(5)", "--5", "+-5", "5-", "inf", "nan",   "\xd9\xa3"}) {
            // Each refused text also names its row. The list covers empty and lone-sign texts,
            // spaces, exponents, hex, commas, currency, doubled or trailing signs, words, and
            // non-ASCII bytes.
            QTest::newRow(rejected) << QString::fromUtf8(rejected);
        }
    }
    void rejectsOtherTexts() {
        QFETCH(QString, text);
        // Both calls must refuse the text, so isNumeric and toNumber cannot drift apart.
        QVERIFY(!isNumeric(::text(text)));
        QVERIFY(!toNumber(::text(text)).has_value());
    }

    void writesDoubles_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero is written without a sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 144.0 << "144";
        QTest::newRow("fraction keeps its zero") << 0.5 << "0.5";
        // 0.1 + 0.2 is 0.30000000000000004; cut to 15 significant digits, it becomes 0.3.
        QTest::newRow("15 significant digits") << 0.1 + 0.2 << "0.3";
        // 304.8 / 25.4 comes out as 12.000000000000002 and is written as 12.
        QTest::newRow("just above twelve") << 304.8 / 25.4 << "12";
        QTest::newRow("negative") << -1371.6 << "-1371.6";
        // Neither very large nor very small values get an exponent, and the cut to 15 digits turns
        // 1234567890.123456789 into 1234567890.12346.
        QTest::newRow("large without exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("small without exponent") << 1.5e-10 << "0.00000000015";
        QTest::newRow("rounded to 15 digits") << 1234567890.123456789 << "1234567890.12346";
    }
    void writesDoubles() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(qtext(toText(value)), text);
    }

    void writesSingles_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // Singles are written to 7 significant digits: 1/3 becomes 0.3333333, and 499.99997 rounds
        // to 500.
        QTest::newRow("one third") << 1.0F / 3.0F << "0.3333333";
        QTest::newRow("inverse of 1/500") << 499.99997F << "500";
        QTest::newRow("found ratio") << 150.5F << "150.5";
        // 1 / 0.0069443751 is 144.00144…, written as 144.0014.
        QTest::newRow("seven digits") << static_cast<float>(1.0 / 0.0069443751F) << "144.0014";
        QTest::newRow("negative") << -96.0F << "-96";
        // The largest single, 3.4028235e38, is written in full as 3402823 followed by 32 zeros.
        QTest::newRow("largest single") << std::numeric_limits<float>::max()
                                        << "340282300000000000000000000000000000000";
        QTest::newRow("negative zero") << -0.0F << "0";
    }
    void writesSingles() {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(qtext(toText(value)), text);
    }

    void formatsWithPatterns_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        // Each value is formatted with both patterns. "0.0#" keeps at least one digit on each side
        // of the point and at most two decimals; "#.##" forces no digit, so 0 becomes "." and 6
        // becomes "6.". Halves round away from zero, 9.995 carries into a new integer digit, and
        // negatives that round to zero lose their sign.
        const struct {
            const char* name;
            double value;
            const char* zeroPointHash;
            const char* hashPointHash;
        } rows[] = {
            {"0", 0, "0.0", "."},
            {"6", 6, "6.0", "6."},
            {"0.5", 0.5, "0.5", ".5"},
            {"6.255", 6.255, "6.26", "6.26"},
            {"11.996", 11.996, "12.0", "12."},
            {"39.37007874015748", 1000 / 25.4, "39.37", "39.37"},
            {"499999.97", 499999.96948242188, "499999.97", "499999.97"},
            {"9.995 carries", 9.995, "10.0", "10."},
            {"0.994", 0.994, "0.99", ".99"},
            {"0.004 rounds to zero", 0.004, "0.0", "."},
            {"0.005 rounds up", 0.005, "0.01", ".01"},
            {"-20", -20, "-20.0", "-20."},
            {"-6.255 away from zero", -6.255, "-6.26", "-6.26"},
            {"-0.004 without a sign", -0.004, "0.0", "."},
            {"-0.0 without a sign", -0.0, "0.0", "."},
            {"1.8e-15", 1.7763568394002505e-15, "0.0", "."},
            {"1e20", 1e20, "100000000000000000000.0", "100000000000000000000."},
        };
        for (const auto& row : rows) {
            // Row names take the form "<name> with <pattern>".
            QTest::addRow("%s with 0.0#", row.name) << row.value << "0.0#" << row.zeroPointHash;
            QTest::addRow("%s with #.##", row.name) << row.value << "#.##" << row.hashPointHash;
        }
    }
    void formatsWithPatterns() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(qtext(format(value, ::text(pattern))), text);
    }

    void writtenTextsReadBack_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("tenth") << 0.1;
        QTest::newRow("large") << 123456789012345.0;
        // 3e-300 and 1.7e308 show that even extreme doubles are written without an exponent and
        // still read back.
        QTest::newRow("tiny") << 3.0e-300;
        QTest::newRow("huge") << 1.7e308;
        QTest::newRow("negative") << -2.5;
    }
    void writtenTextsReadBack() {
        // A written number is always a plain decimal that reads back as
        // the same value at 15 digits.
        QFETCH(double, value);
        const std::string written = toText(value);
        QVERIFY2(isNumeric(written), written.c_str());
        // The dereference relies on the QVERIFY2 above, which ends the row first if the written
        // text is not numeric.
        QCOMPARE(exact(*toNumber(written)), exact(value));
    }
};

TAVREL_ENGINE_TEST_MAIN(NumericTextTest)
#include "numeric_text_test.moc"
