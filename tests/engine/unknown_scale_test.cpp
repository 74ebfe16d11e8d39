/*
 * Runs window states whose ScaleOut is "?", where the engine finds the target scale from two
 * dimensions of one object instead of converting a value. The rows bear out that the found ratio
 * is ScaleIn times ValueOut over ValueIn, both in millimetres: for example, 1/48 × 50/100 gives
 * 1/96. Rows check how that ratio is written and which failure a zero or unreadable second
 * dimension gives. The last slot feeds the found scale back in as ScaleOut to convert a value.
 */
#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/failures.hpp"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class UnknownScaleTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void findsTheScale_data() {
        addEntryColumns();
        QTest::newRow("1/96") << "1/48" << "?" << "100" << "mm" << "50" << "mm" << writes(Control::ScaleOut, "1/96");
        QTest::newRow("1/24") << "1/48" << "?" << "100" << "mm" << "200" << "mm" << writes(Control::ScaleOut, "1/24");
        QTest::newRow("exactly 100")
            << "1/48" << "?" << "100" << "mm" << "48" << "mm" << writes(Control::ScaleOut, "1/100");
        // 1/87 × 50/100 = 1/174.
        QTest::newRow("typed scale")
            << "1/87" << "?" << "100" << "mm" << "50" << "mm" << writes(Control::ScaleOut, "1/174");
        // 33.333 gives an inverse of 144.0014 and 33.3334 gives 143.9997; inverses from 100 up are
        // cut to whole numbers, so the second becomes 143.
        QTest::newRow("144.0014 rounds down")
            << "1/48" << "?" << "100" << "mm" << "33.333" << "mm" << writes(Control::ScaleOut, "1/144");
        QTest::newRow("143.9997 rounds down")
            << "1/48" << "?" << "100" << "mm" << "33.3334" << "mm" << writes(Control::ScaleOut, "1/143");
        // 1/48 × 7/12 inverts to 82.2857…, written with two decimals.
        QTest::newRow("two decimals")
            << "1/48" << "?" << "12" << "mm" << "7" << "mm" << writes(Control::ScaleOut, "1/82.29");
        // The inverse, 71.99996…, rounds to 72.00 and shows as "72." with no decimals left.
        QTest::newRow("trailing separator")
            << "1/48" << "?" << "100" << "mm" << "66.6667" << "mm" << writes(Control::ScaleOut, "1/72.");
        QTest::newRow("enlargement")
            << "1/1" << "?" << "10" << "mm" << "25" << "mm" << writes(Control::ScaleOut, "2.5/1");
        // 1505 / 10 is 150.5, which is cut to 150.
        QTest::newRow("large enlargement")
            << "1/1" << "?" << "10" << "mm" << "1505" << "mm" << writes(Control::ScaleOut, "150/1");
        // 4876.8 / 100 / 48 = 1.016, written as 1.02.
        QTest::newRow("small enlargement")
            << "1/48" << "?" << "100" << "mm" << "4876.8" << "mm" << writes(Control::ScaleOut, "1.02/1");
        QTest::newRow("exactly 1")
            << "1/48" << "?" << "10" << "mm" << "480" << "mm" << writes(Control::ScaleOut, "1/1");
        // 1 in is 25.4 mm, so 1/48 × 10/25.4 inverts to 121.92, cut to 121.
        QTest::newRow("in against mm")
            << "1/48" << "?" << "1" << "in" << "10" << "mm" << writes(Control::ScaleOut, "1/121");
        // 4 ft 2 in is 1270 mm, so 1/48 × 1270/100 inverts to 3.7795…, written as 3.78.
        QTest::newRow("ft/in second")
            << "1/48" << "?" << "100" << "mm" << "4/2" << "ft/in" << writes(Control::ScaleOut, "1/3.78");
        // 6 ft is 1828.8 mm, so 25/1828.8 inverts to 73.152, written as 73.15.
        QTest::newRow("ft/in first")
            << "1/1" << "?" << "6/0" << "ft/in" << "25" << "mm" << writes(Control::ScaleOut, "1/73.15");
        QTest::newRow("negative second")
            << "1/48" << "?" << "100" << "mm" << "-50" << "mm" << writes(Control::ScaleOut, "1/-96");
        // -2 inverts to -0.5, and -200 inverts to -0.005, which rounds away from zero to -.01.
        QTest::newRow("negative enlargement")
            << "1/1" << "?" << "1" << "mm" << "-2" << "mm" << writes(Control::ScaleOut, "1/-.5");
        QTest::newRow("negative enlargement of 200")
            << "1/1" << "?" << "1" << "mm" << "-200" << "mm" << writes(Control::ScaleOut, "1/-.01");
        // 10 mm against 1000 mm is 0.01, whose inverse comes out at 99.99999, below 100, so it
        // keeps the two-decimal form and rounds to "100.".
        QTest::newRow("m and cm: 99.99999 shows as 100.")
            << "1/1" << "?" << "1" << "m" << "1" << "cm" << writes(Control::ScaleOut, "1/100.");
        // An ft/in text with no slash is feet: 1 ft is 304.8 mm, and 304.8 / 25.4 = 12.
        QTest::newRow("ft/in without slash")
            << "1/1" << "?" << "25.4" << "mm" << "1" << "ft/in" << writes(Control::ScaleOut, "12/1");
        QTest::newRow("ft/in five feet")
            << "1/1" << "?" << "1524" << "mm" << "5/0" << "ft/in" << writes(Control::ScaleOut, "1/1");
    }
    // clang-format on
    void findsTheScale() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    // clang-format off
    void reportsTheSecondDimension_data() {
        addEntryColumns();
        const Outcome zero = fails(FailureKind::ZeroValueTo, Control::ValueOut);
        const Outcome invalid = fails(FailureKind::InvalidValueTo, Control::ValueOut);
        // Second dimensions that come to zero, including ft/in texts whose zero or empty halves
        // add up to 0, all give ZeroValueTo.
        QTest::newRow("0") << "1/48" << "?" << "100" << "mm" << "0" << "mm" << zero;
        QTest::newRow("0.0") << "1/48" << "?" << "100" << "cm" << "0.0" << "in" << zero;
        QTest::newRow("000 in ft/in") << "1/48" << "?" << "100" << "mm" << "000" << "ft/in" << zero;
        QTest::newRow("-0") << "1/48" << "?" << "100" << "mm" << "-0" << "m" << zero;
        // A lone slash, "0/" and "/0" in ft/in read as zero rather than as unreadable.
        QTest::newRow("lone slash") << "1/48" << "?" << "100" << "mm" << "/" << "ft/in" << zero;
        QTest::newRow("0/") << "1/48" << "?" << "100" << "mm" << "0/" << "ft/in" << zero;
        QTest::newRow("/0") << "1/48" << "?" << "100" << "mm" << "/0" << "ft/in" << zero;
        QTest::newRow("0/0") << "1/48" << "?" << "100" << "mm" << "0/0" << "ft/in" << zero;
        QTest::newRow("abc") << "1/48" << "?" << "100" << "mm" << "abc" << "mm" << invalid;
        QTest::newRow("empty") << "1/48" << "?" << "100" << "mm" << "" << "mm" << invalid;
        QTest::newRow("abc in ft/in") << "1/48" << "?" << "100" << "mm" << "abc" << "ft/in" << invalid;
        QTest::newRow("empty in ft/in") << "1/48" << "?" << "100" << "mm" << "" << "ft/in" << invalid;
        // The feet/inches form is read only in ft/in; in mm it is unreadable.
        QTest::newRow("feet/inches in mm") << "1/48" << "?" << "100" << "mm" << "5/6" << "mm" << invalid;
        // An unreadable ValueIn is reported before a zero ValueOut.
        QTest::newRow("a bad ValueIn comes before a zero ValueOut")
            << "1/48" << "?" << "abc" << "mm" << "0" << "mm" << fails(FailureKind::InvalidValueFrom, Control::ValueIn);
    }
    // clang-format on
    void reportsTheSecondDimension() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    void theFoundScaleConvertsOnTheNextRun() {
        NamedEntries entries{
            .scaleIn = "1/48", .scaleOut = "?", .valueIn = "100", .unitsIn = "mm", .valueOut = "50", .unitsOut = "mm"};
        // With ScaleOut "?", the run only writes the found scale into ScaleOut.
        const Outcome found = calculate(entries);
        QCOMPARE(found, writes(Control::ScaleOut, "1/96"));
        // With the found text as ScaleOut, 100 mm taken from 1/48 to 1/96 is 50, written as 50.0.
        entries.scaleOut = std::get<Write>(found).text;
        QCOMPARE(calculate(entries), writes(Control::ValueOut, "50.0"));
    }
};

TAVREL_ENGINE_TEST_MAIN(UnknownScaleTest)
#include "unknown_scale_test.moc"
