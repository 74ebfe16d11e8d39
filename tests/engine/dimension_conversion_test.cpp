/*
 * Qt data-driven tests of Calculate's conversion path and of its input checks. Each row of a _data
 * slot fills the six columns that addEntryColumns declares, in the window's order, plus the
 * expected Outcome, and the matching slot compares calculateRow's result with it. The rows bear
 * out the arithmetic: the result is ValueIn times the ScaleIn denominator over its numerator,
 * times the ScaleOut numerator over its denominator, with the units converted along the way. Two
 * further tests call calculate directly on named fields.
 */
#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/failures.hpp"
#include "engine/scale_entry.hpp"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

class DimensionConversionTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void convertsDimensions_data() {
        addEntryColumns();
        // name                               ScaleIn   ScaleOut  ValueIn  UnitsIn  ValueOut UnitsOut  expected
        QTest::newRow("1/48 to 1/24")
            << "1/48" << "1/24" << "10" << "mm" << "0" << "mm" << writes(Control::ValueOut, "20.0");
        // 100 × 48 / 72 is 66.666…, and the written text keeps two decimals, rounded.
        QTest::newRow("1/48 to 1/72")
            << "1/48" << "1/72" << "100" << "mm" << "0" << "mm" << writes(Control::ValueOut, "66.67");
        QTest::newRow("in to mm") << "1/1" << "1/1" << "1" << "in" << "0" << "mm" << writes(Control::ValueOut, "25.4");
        // 1000 mm / 25.4 is 39.370… in, written with two decimals.
        QTest::newRow("m to in") << "1/1" << "1/1" << "1" << "m" << "0" << "in" << writes(Control::ValueOut, "39.37");
        // 2.54 cm is exactly one inch, and a whole result still shows one decimal, as "1.0".
        QTest::newRow("cm to in")
            << "1/1" << "1/1" << "2.54" << "cm" << "0" << "in" << writes(Control::ValueOut, "1.0");
        QTest::newRow("cm to m") << "1/1" << "1/1" << "1" << "cm" << "0" << "m" << writes(Control::ValueOut, "0.01");
        QTest::newRow("mm to cm") << "1/1" << "1/1" << "25" << "mm" << "0" << "cm" << writes(Control::ValueOut, "2.5");
        // The exact answer is 1000 × 500 = 500000, but the row pins 499999.97, the text that the
        // single-precision factor yields.
        QTest::newRow("single-precision 1/500")
            << "1/500" << "1/1" << "1000" << "mm" << "0" << "mm" << writes(Control::ValueOut, "499999.97");
        QTest::newRow("1/500 against itself")
            << "1/500" << "1/500" << "100000" << "mm" << "0" << "mm" << writes(Control::ValueOut, "99999.99");
        // The exact quotient is 100000 × 700 / 48 = 1458333.33…, and the row pins the written text
        // 1458333.3.
        QTest::newRow("single-precision factor 1/700 to 1/48")
            << "1/700" << "1/48" << "100000" << "mm" << "0" << "mm" << writes(Control::ValueOut, "1458333.3");
        // The minus sign on a scale side carries into the result: 10 × 48 / 24 = 20, negated.
        QTest::newRow("negative scale")
            << "-1/48" << "1/24" << "10" << "mm" << "0" << "mm" << writes(Control::ValueOut, "-20.0");
        // A zero ValueIn is only refused while a scale is being found, so here it simply converts
        // to 0.0.
        QTest::newRow("zero has no check here")
            << "1/48" << "1/24" << "0" << "mm" << "0" << "mm" << writes(Control::ValueOut, "0.0");
        QTest::newRow("as started") << "1/1" << "1/1" << "0" << "mm" << "0" << "mm" << writes(Control::ValueOut, "0.0");
        QTest::newRow("typed scale")
            << "1/35" << "1/72" << "72" << "mm" << "0" << "mm" << writes(Control::ValueOut, "35.0");
        // At 2/1 the 10 mm stands for 5 mm at real size, and 1/1 leaves that as 5.
        QTest::newRow("enlargement")
            << "2/1" << "1/1" << "10" << "mm" << "0" << "mm" << writes(Control::ValueOut, "5.0");
        // 10 × 48 / 1.5 = 320 mm at real size, and 320 / 24.5 = 13.061…, written 13.06.
        QTest::newRow("decimal sides")
            << "1.5/48" << "1/24.5" << "10" << "mm" << "0" << "mm" << writes(Control::ValueOut, "13.06");
        QTest::newRow("signed value")
            << "1/1" << "1/1" << "+.5" << "mm" << "0" << "mm" << writes(Control::ValueOut, "0.5");
        // Neither "MM" nor "inch" is a listed unit, and both are read as millimetres, so 7 stays
        // 7.
        QTest::newRow("unit outside the table stays mm")
            << "1/1" << "1/1" << "7" << "MM" << "0" << "inch" << writes(Control::ValueOut, "7.0");
        // ValueOut only matters while a scale is being found, so its text is not read here.
        QTest::newRow("ValueOut is ignored")
            << "1/1" << "1/1" << "3" << "mm" << "abc" << "mm" << writes(Control::ValueOut, "3.0");
        // 5 ft 6 in is 66 in, and 66 × 25.4 = 1676.4 mm.
        QTest::newRow("ft/in in, mm out")
            << "1/1" << "1/1" << "5/6" << "ft/in" << "0" << "mm" << writes(Control::ValueOut, "1676.4");
    }
    // clang-format on
    void convertsDimensions() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    // A listed scale against itself should leave 100000 mm unchanged, written "100000.0"; the
    // 1/500 row expects 99999.99 instead.
    void everyListedScaleIsExactlyOneAgainstItself_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("result");
        for (const std::string_view listed : scale_entry::Listed) {
            // Only 1/500 inverts to a single that is not exact.
            const QString scale = QString::fromLatin1(listed.data(), static_cast<qsizetype>(listed.size()));
            QTest::newRow(qPrintable(scale)) << scale << (scale == "1/500" ? "99999.99" : "100000.0");
        }
    }
    void everyListedScaleIsExactlyOneAgainstItself() {
        QFETCH(QString, scale);
        QFETCH(QString, result);
        const std::string entry = scale.toStdString();
        const Outcome outcome = calculate({.scaleIn = entry,
                                           .scaleOut = entry,
                                           .valueIn = "100000",
                                           .unitsIn = "mm",
                                           .valueOut = "0",
                                           .unitsOut = "mm"});
        QCOMPARE(outcome, writes(Control::ValueOut, result.toStdString()));
    }

    // clang-format off
    void reportsTheFirstInvalidEntry_data() {
        addEntryColumns();
        // These rows fix the order of the checks: ScaleIn first, then ScaleOut, then ValueIn. Only
        // the first failure is reported, with the focus on its control.
        constexpr auto from = FailureKind::InvalidScaleFrom;
        constexpr auto to = FailureKind::InvalidScaleTo;
        constexpr auto value = FailureKind::InvalidValueFrom;
        QTest::newRow("ScaleIn without slash")
            << "48" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn empty numerator")
            << "/48" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn empty denominator")
            << "1/" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn two slashes")
            << "1/2/3" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        // No blanks are trimmed, so a space inside a side makes the scale invalid.
        QTest::newRow("ScaleIn blank")
            << "1/ 48" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn empty") << "" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        // "?" is accepted only as the whole ScaleOut text; in ScaleIn, with a blank beside it, or
        // as one side of a ratio, it counts as an invalid scale.
        QTest::newRow("ScaleIn question mark")
            << "?" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("both scales invalid")
            << "x" << "y" << "z" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleOut without slash")
            << "1/48" << "24" << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ScaleOut blank before ?")
            << "1/48" << " ?" << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ScaleOut ? after")
            << "1/48" << "? " << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ScaleOut ?/1") << "1/48" << "?/1" << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ScaleOut and ValueIn invalid")
            << "1/48" << "1:24" << "abc" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ValueIn word")
            << "1/48" << "1/24" << "abc" << "mm" << "0" << "mm" << fails(value, Control::ValueIn);
        QTest::newRow("ValueIn empty")
            << "1/48" << "1/24" << "" << "cm" << "0" << "mm" << fails(value, Control::ValueIn);
        QTest::newRow("ValueIn comma")
            << "1/48" << "1/24" << "1,5" << "in" << "0" << "mm" << fails(value, Control::ValueIn);
        // Feet/inches text is read only when the unit is "ft/in"; in mm, "5/6" is no number.
        QTest::newRow("ValueIn feet/inches in mm")
            << "1/48" << "1/24" << "5/6" << "mm" << "0" << "mm" << fails(value, Control::ValueIn);
        // Exponent notation is refused, just as a comma decimal is.
        QTest::newRow("ValueIn exponent")
            << "1/48" << "1/24" << "1e3" << "m" << "0" << "mm" << fails(value, Control::ValueIn);
    }
    // clang-format on
    void reportsTheFirstInvalidEntry() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    void readsUnitsAsWholeTexts() {
        // "ft/in" with a blank is no unit: the value is taken as millimetres
        // and must be a plain number.
        const Outcome outcome = calculate({.scaleIn = "1/1",
                                           .scaleOut = "1/1",
                                           .valueIn = "5/6",
                                           .unitsIn = "ft/in ",
                                           .valueOut = "0",
                                           .unitsOut = "mm"});
        QCOMPARE(outcome, fails(FailureKind::InvalidValueFrom, Control::ValueIn));
    }
};

// The moc file is included after this line because a Q_OBJECT class declared in a .cpp needs its
// meta-object code compiled in the same translation unit.
TAVREL_ENGINE_TEST_MAIN(DimensionConversionTest)
#include "dimension_conversion_test.moc"
