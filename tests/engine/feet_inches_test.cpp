/*
 * Qt tests of the feet/inches helpers and of Calculate with ft/in units. split breaks a text at
 * its slash into a feet text and an inches text, and millimetres reads them. isZeroOverZero tells
 * the bare zero spellings apart, and toText writes millimetres back as feet/inches. The last table
 * runs the whole command through calculateRow.
 */
#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/feet_inches.hpp"

#include <QTest>

#include <cmath>

using namespace tavrel;
using namespace tavrel::test;

class FeetInchesTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void readsEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<double>("millimetres");
        // An absent side splits to "0", and a text without a slash is all feet. Millimetres are
        // (feet × 12 + inches) × 25.4, so 5/6 is 66 in, or 1676.4 mm.
        QTest::newRow("5/6") << "5/6" << "5" << "6" << 1676.4;
        QTest::newRow("/6") << "/6" << "0" << "6" << 152.4;
        QTest::newRow("5/") << "5/" << "5" << "0" << 1524.0;
        QTest::newRow("5") << "5" << "5" << "0" << 1524.0;
        QTest::newRow("/") << "/" << "0" << "0" << 0.0;
        // Each side keeps its own sign: −5 ft + 6 in is −54 in, or −1371.6 mm.
        QTest::newRow("-5/6") << "-5/6" << "-5" << "6" << -1371.6;
        QTest::newRow("5/-6") << "5/-6" << "5" << "-6" << 1371.6;
        QTest::newRow("5.5/6.5") << "5.5/6.5" << "5.5" << "6.5" << 1841.5;
        // Inches above 12 are accepted: 30 × 25.4 = 762.
        QTest::newRow("0/30") << "0/30" << "0" << "30" << 762.0;
        QTest::newRow("written text 5/6.") << "5/6." << "5" << "6." << 1676.4;
        QTest::newRow("written text -4/-6.") << "-4/-6." << "-4" << "-6." << -1371.6;
    }
    // clang-format on
    void readsEntries() {
        QFETCH(QString, entry);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        QFETCH(double, millimetres);
        const std::string text = entry.toStdString();
        const auto split = feet_inches::split(text);
        QCOMPARE(QString::fromStdString(std::string(split.feet)), feet);
        QCOMPARE(QString::fromStdString(std::string(split.inches)), inches);
        const auto read = feet_inches::millimetres(split);
        QVERIFY(read.has_value());
        // Within a few units in the last place of the double arithmetic.
        QVERIFY2(std::fabs(*read - millimetres) <= 1e-12 * std::fmax(1.0, std::fabs(millimetres)),
                 qPrintable(QString::number(*read, 'g', 17)));
    }

    void entriesThatStandForZeroOverZero_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("zeroOverZero");
        QTest::newRow("/") << "/" << true;
        QTest::newRow("0/") << "0/" << true;
        QTest::newRow("/0") << "/0" << true;
        QTest::newRow("0/0") << "0/0" << true;
        // The check goes by spelling, not by value: only "/", "0/", "/0" and "0/0" count, not
        // "00/0" or "0.0/0".
        QTest::newRow("00/0") << "00/0" << false;
        QTest::newRow("0.0/0") << "0.0/0" << false;
        QTest::newRow("0/0.0") << "0/0.0" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("0//") << "0//" << false;
    }
    void entriesThatStandForZeroOverZero() {
        QFETCH(QString, entry);
        QFETCH(bool, zeroOverZero);
        const std::string text = entry.toStdString();
        QCOMPARE(feet_inches::split(text).isZeroOverZero(), zeroOverZero);
    }

    void unreadableEntries_data() {
        QTest::addColumn<QString>("entry");
        // Blanks, a second slash, a side that is no number, foot and inch marks, and the empty
        // text all give no millimetres.
        for (const char* entry : {"", "abc", "5/6/7", "5/x", "x/5", "x/", "//", "5 / 6", "5'6\""}) {
            QTest::newRow(entry) << entry;
        }
    }
    void unreadableEntries() {
        QFETCH(QString, entry);
        const std::string text = entry.toStdString();
        QVERIFY(!feet_inches::millimetres(feet_inches::split(text)).has_value());
    }

    void writesLengths_data() {
        QTest::addColumn<double>("millimetres");
        QTest::addColumn<QString>("text");
        QTest::newRow("1524") << 1524.0 << "5/0";
        // 1676.4 mm is 5 ft and 6 in, written "6." because the #.## pattern drops zero decimals;
        // whole zero inches, as for 1524, are written "0".
        QTest::newRow("1676.4") << 1676.4 << "5/6.";
        QTest::newRow("12.7") << 12.7 << "0/.5";
        // 1000 / 25.4 = 39.37 in, which is 3 ft and 3.37 in.
        QTest::newRow("1000") << 1000.0 << "3/3.37";
        QTest::newRow("2000") << 2000.0 << "6/6.74";
        // 1828.75 mm is 71.998… in: the feet stay at 5 while the inches round up to 12, so the
        // text is 5/12. and not 6/0.
        QTest::newRow("1828.75 keeps the lower foot") << 1828.75 << "5/12.";
        QTest::newRow("1828.8") << 1828.8 << "6/0";
        QTest::newRow("0") << 0.0 << "0/0";
        QTest::newRow("-1371.6") << -1371.6 << "-4/-6.";
        // −1 in gives 0 feet, written "0" and not "-0"; the sign goes to the inches.
        QTest::newRow("-25.4 has no negative zero feet") << -25.4 << "0/-1.";
        // 1 ft remains after the split, and the leftover inches round to nothing, written as a
        // bare point.
        QTest::newRow("304.8 leaves a remainder") << 304.8 << "1/.";
        // 12 × 25.4 in doubles is just under 304.8, so the split gives 0 ft and 12. in.
        QTest::newRow("12 x 25.4 is just below a foot") << 12 * 25.4 << "0/12.";
        QTest::newRow("-0.001 rounds to bare point") << -0.001 << "0/.";
        // From 2^53 inches on, of either sign, toText writes nothing. Just below that it still
        // splits: 2^53 − 2 inches gives 750599937895082 feet.
        QTest::newRow("2^53 inches is too long to split") << 0x1p53 * 25.4 << "(none)";
        QTest::newRow("and so is minus 2^53") << -0x1p53 * 25.4 << "(none)";
        QTest::newRow("just below 2^53 inches splits") << (0x1p53 - 2) * 25.4 << "750599937895082/5.";
    }
    void writesLengths() {
        QFETCH(double, millimetres);
        QFETCH(QString, text);
        const auto written = feet_inches::toText(millimetres);
        QCOMPARE(written ? QString::fromStdString(*written) : QStringLiteral("(none)"), text);
    }

    // clang-format off
    void convertsBetweenFeetAndInches_data() {
        addEntryColumns();
        QTest::newRow("5/6")
            << "1/1" << "1/1" << "5/6" << "ft/in" << "0" << "ft/in" << writes(Control::ValueOut, "5/6.");
        // 3 ft comes back whole, while 1 ft and 2 ft come back just below a whole foot, as 0/12.
        // and 1/12.
        QTest::newRow("3/0")
            << "1/1" << "1/1" << "3/0" << "ft/in" << "0" << "ft/in" << writes(Control::ValueOut, "3/0");
        QTest::newRow("1/0")
            << "1/1" << "1/1" << "1/0" << "ft/in" << "0" << "ft/in" << writes(Control::ValueOut, "0/12.");
        QTest::newRow("2/0")
            << "1/1" << "1/1" << "2/0" << "ft/in" << "0" << "ft/in" << writes(Control::ValueOut, "1/12.");
        // "/" reads as 0 ft 0 in, which gives 0.0 mm.
        QTest::newRow("lone slash reads as 0")
            << "1/1" << "1/1" << "/" << "ft/in" << "0" << "mm" << writes(Control::ValueOut, "0.0");
        QTest::newRow("6 in ft/in")
            << "1/1" << "1/1" << "6" << "in" << "0" << "ft/in" << writes(Control::ValueOut, "0/6.");
        // 100 mm at 1/48 is 4800 mm at real size, or 188.976 in: 15 ft and 8.976 in, written 8.98.
        QTest::newRow("1/48 to 1/1 in ft/in")
            << "1/48" << "1/1" << "100" << "mm" << "0" << "ft/in" << writes(Control::ValueOut, "15/8.98");
        QTest::newRow("negative result")
            << "1/1" << "1/1" << "-25.4" << "mm" << "0" << "ft/in" << writes(Control::ValueOut, "0/-1.");
    }
    // clang-format on
    void convertsBetweenFeetAndInches() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }
};

TAVREL_ENGINE_TEST_MAIN(FeetInchesTest)
#include "feet_inches_test.moc"
