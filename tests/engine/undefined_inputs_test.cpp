/*
 * Feeds whole window states through the engine, one row each, and compares calculateRow()'s result
 * with the expected Outcome given after the six texts in addEntryColumns order. Within each group,
 * rows where two controls are wrong pin down which check runs first. The last two slots show that
 * very long entries still convert, and that negatives rounding to zero are written without a sign.
 */
#include "entry_rows.hpp"
#include "test_main.hpp"

#include "engine/failures.hpp"

#include <QTest>

using namespace tavrel;
using namespace tavrel::test;

// Inputs whose arithmetic would divide by zero, leave the range of its
// precision or have no number to work with. Each is reported at the step
// where it would fail, against the control that caused it, and nothing is
// written.
class UndefinedInputsTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void reportsInsteadOfComputing_data() {
        addEntryColumns();
        constexpr auto from = FailureKind::InvalidScaleFrom;
        constexpr auto to = FailureKind::InvalidScaleTo;
        constexpr auto valueFrom = FailureKind::InvalidValueFrom;
        constexpr auto valueTo = FailureKind::InvalidValueTo;
        constexpr auto zeroFrom = FailureKind::ZeroValueFrom;
        constexpr auto zeroTo = FailureKind::ZeroValueTo;
        constexpr auto range = FailureKind::OutOfRange;
        // huge is 1e60, beyond a single (about 3.4e38) but within a double; tiny is 1e-61, below
        // the smallest single.
        const QString huge = "1" + QString(60, '0');
        const QString tiny = "0." + QString(60, '0') + "1";

        QTest::newRow("ScaleIn denominator 0")
            << "1/0" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn 0/0") << "0/0" << "?" << "10" << "mm" << "5" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn numerator 0")
            << "0/48" << "1/24" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        // ScaleOut "x" is unreadable too, yet ScaleIn's zero numerator is the failure reported.
        QTest::newRow("ScaleIn numerator 0 comes before ScaleOut")
            << "-0/48" << "x" << "10" << "mm" << "0" << "mm" << fails(from, Control::ScaleIn);
        QTest::newRow("ScaleIn numerator 0 finding a scale")
            << "0/48" << "?" << "10" << "mm" << "5" << "mm" << fails(from, Control::ScaleIn);
        // With ScaleOut "?", an unreadable ValueOut is reported before ScaleIn's zero numerator.
        QTest::newRow("ScaleIn numerator 0 after ValueOut's checks")
            << "0/48" << "?" << "10" << "mm" << "abc" << "mm" << fails(valueTo, Control::ValueOut);
        QTest::newRow("ScaleOut numerator 0")
            << "1/48" << "0/24" << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        QTest::newRow("ScaleOut denominator 0")
            << "1/48" << "1/0.0" << "10" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);
        // A zero ScaleOut is reported before the unreadable ValueIn.
        QTest::newRow("ScaleOut zero before ValueIn")
            << "1/48" << "0/0" << "abc" << "mm" << "0" << "mm" << fails(to, Control::ScaleOut);

        QTest::newRow("ValueIn ft/in empty")
            << "1/1" << "1/1" << "" << "ft/in" << "0" << "mm" << fails(valueFrom, Control::ValueIn);
        QTest::newRow("ValueIn ft/in word")
            << "1/1" << "1/1" << "abc" << "ft/in" << "0" << "mm" << fails(valueFrom, Control::ValueIn);
        // 5/6/7 has two slashes and is refused even while a scale is being found.
        QTest::newRow("ValueIn ft/in 5/6/7")
            << "1/1" << "?" << "5/6/7" << "ft/in" << "0" << "mm" << fails(valueFrom, Control::ValueIn);
        QTest::newRow("ValueIn ft/in 5/x")
            << "1/1" << "1/1" << "5/x" << "ft/in" << "0" << "mm" << fails(valueFrom, Control::ValueIn);
        QTest::newRow("ValueOut ft/in 5/x")
            << "1/1" << "?" << "10" << "mm" << "5/x" << "ft/in" << fails(valueTo, Control::ValueOut);
        QTest::newRow("ValueOut ft/in 5/6/7")
            << "1/1" << "?" << "10" << "mm" << "5/6/7" << "ft/in" << fails(valueTo, Control::ValueOut);

        QTest::newRow("first dimension 0")
            << "1/48" << "?" << "0" << "mm" << "50" << "mm" << fails(zeroFrom, Control::ValueIn);
        QTest::newRow("first dimension 0 in cm")
            << "1/48" << "?" << "0.0" << "cm" << "50" << "mm" << fails(zeroFrom, Control::ValueIn);
        QTest::newRow("first dimension 0/0 in ft/in")
            << "1/48" << "?" << "0/0" << "ft/in" << "50" << "mm" << fails(zeroFrom, Control::ValueIn);
        // Both dimensions are zero, and ValueOut's zero is the one reported.
        QTest::newRow("ValueOut's zero test comes first")
            << "1/48" << "?" << "0" << "mm" << "0" << "mm" << fails(zeroTo, Control::ValueOut);
        QTest::newRow("second dimension 00/0")
            << "1/48" << "?" << "100" << "mm" << "00/0" << "ft/in" << fails(zeroTo, Control::ValueOut);
        QTest::newRow("second dimension 0.0/0")
            << "1/48" << "?" << "100" << "mm" << "0.0/0" << "ft/in" << fails(zeroTo, Control::ValueOut);
        QTest::newRow("second dimension 0/0.0")
            << "1/48" << "?" << "100" << "mm" << "0/0.0" << "ft/in" << fails(zeroTo, Control::ValueOut);
        // -5 feet plus 60 inches is -1524 + 1524 = 0 mm, so this counts as a zero dimension.
        QTest::newRow("second dimension -5/60")
            << "1/48" << "?" << "100" << "mm" << "-5/60" << "ft/in" << fails(zeroTo, Control::ValueOut);

        // ScaleIn reads as 11 followed by 60 zeros over 1, about 1.1e61, beyond a single.
        QTest::newRow("source ratio beyond single")
            << "1" + huge + "/1" << "1/1" << "1" << "mm" << "0" << "mm" << fails(range, Control::ScaleIn);
        QTest::newRow("source ratio below single")
            << "1/" + huge << "1/1" << "1" << "mm" << "0" << "mm" << fails(range, Control::ScaleIn);
        // The ratio 1/4e38 itself is tiny, but its inverse, 4e38, exceeds the largest single.
        QTest::newRow("inverse beyond single")
            << "1/" + QString("4") + QString(38, '0') << "1/1" << "1" << "mm" << "0" << "mm"
                << fails(range, Control::ScaleIn);
        // Each ratio fits a single on its own, but going from 1/1e30 to 1e30/1 needs a factor of
        // 1e60, which does not; the failure falls on ScaleOut.
        QTest::newRow("scale factor beyond single")
            << "1/" + QString("1") + QString(30, '0') << "1" + QString(30, '0') + "/1" << "1" << "mm" << "0" << "mm"
                << fails(range, Control::ScaleOut);
        // The denominator, 1 followed by 400 zeros, reads as infinity, so the ratio falls below
        // double.
        QTest::newRow("target ratio below double")
            << "1/1" << "1/1" + QString(400, '0') << "1" << "mm" << "0" << "mm" << fails(range, Control::ScaleOut);
        QTest::newRow("ValueIn beyond double")
            << "1/1" << "1/1" << "1" + QString(400, '0') << "mm" << "0" << "mm" << fails(range, Control::ValueIn);
        // 1e307 m is 1e310 mm.
        QTest::newRow("ValueIn times 1000 beyond double")
            << "1/1" << "1/1" << "1" + QString(307, '0') << "m" << "0" << "mm" << fails(range, Control::ValueIn);
        // Going from 1/1000 to 1/1 multiplies 1e306 mm by 1000, giving 1e309, beyond double;
        // ValueIn is blamed.
        QTest::newRow("scaled value beyond double")
            << "1/1000" << "1/1" << "1" + QString(306, '0') << "mm" << "0" << "mm" << fails(range, Control::ValueIn);
        // 1e307 feet is about 3.048e309 mm.
        QTest::newRow("ft/in ValueIn beyond double")
            << "1/1" << "1/1" << "1" + QString(307, '0') << "ft/in" << "0" << "mm" << fails(range, Control::ValueIn);
        // 1e60 mm fits a double but cannot be written as feet and inches; the failure falls on
        // ValueIn.
        QTest::newRow("ft/in result too long to split")
            << "1/1" << "1/1" << huge << "mm" << "0" << "ft/in" << fails(range, Control::ValueIn);
        // When a scale is being found, each dimension must fit a single: 1e60 mm is above that
        // range and 1e-61 mm is below it.
        QTest::newRow("first dimension beyond single")
            << "1/48" << "?" << huge << "mm" << "5" << "mm" << fails(range, Control::ValueIn);
        QTest::newRow("first dimension below single")
            << "1/48" << "?" << tiny << "mm" << "5" << "mm" << fails(range, Control::ValueIn);
        // A ValueIn of 1e400 reads as infinity with no fault, so the unreadable ValueOut is
        // reported first.
        QTest::newRow("unreadable first dimension after ValueOut's checks")
            << "1/48" << "?" << "1" + QString(400, '0') << "mm" << "abc" << "mm" << fails(valueTo, Control::ValueOut);
        QTest::newRow("second dimension beyond single")
            << "1/48" << "?" << "100" << "mm" << huge << "mm" << fails(range, Control::ValueOut);
        QTest::newRow("second dimension below single")
            << "1/48" << "?" << "100" << "mm" << tiny << "mm" << fails(range, Control::ValueOut);
        // 1e308 in times 25.4 is 2.54e309 mm.
        QTest::newRow("second dimension times 25.4 beyond double")
            << "1/48" << "?" << "100" << "mm" << "1" + QString(308, '0') << "in" << fails(range, Control::ValueOut);
        // Its scale 1/-0.004975 would show as "1/." with two decimals.
        QTest::newRow("negative enlargement beyond 200")
            << "1/1" << "?" << "1" << "mm" << "-201" << "mm" << fails(range, Control::ValueOut);
        // -100 cm is -1000 mm against 1 mm, and the inverse, -0.001, keeps no digit at two
        // decimals.
        QTest::newRow("negative enlargement of 1000 in cm")
            << "1/1" << "?" << "1" << "mm" << "-100" << "cm" << fails(range, Control::ValueOut);
        // 1e38 mm against 0.001 mm gives a ratio of 1e41, beyond a single.
        QTest::newRow("found ratio beyond single")
            << "1/1" << "?" << "0.001" << "mm" << "1" + QString(38, '0') << "mm" << fails(range, Control::ValueOut);
    }
    // clang-format on
    void reportsInsteadOfComputing() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    // clang-format off
    void entriesOfAnyLength_data() {
        addEntryColumns();
        // 40000 leading zeros put the slash past character 32767, the largest signed 16-bit value.
        const QString zeros(40000, '0');
        // Leading zeros leave the value unchanged: 10 mm taken from 1/48 to 1/24 doubles to 20.0.
        QTest::newRow("slash beyond 32767 characters")
            << zeros + "1/48" << "1/24" << "10" << "mm" << "0" << "mm" << writes(Control::ValueOut, "20.0");
        QTest::newRow("long feet text")
            << "1/1" << "1/1" << zeros + "5/6" << "ft/in" << "0" << "ft/in" << writes(Control::ValueOut, "5/6.");
        // 2.54 cm is 25.4 mm, which is one inch, written as 1.0.
        QTest::newRow("long value")
            << "1/1" << "1/1" << zeros + "2.54" << "cm" << "0" << "in" << writes(Control::ValueOut, "1.0");
    }
    // clang-format on
    void entriesOfAnyLength() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }

    // clang-format off
    void negativesThatRoundToZeroHaveNoSign_data() {
        addEntryColumns();
        // Each result rounds to zero and is written without a sign: -0.001 mm, -0 and -0.0001 m
        // all give 0.0, and -0.0001 in gives "0/." in feet and inches.
        QTest::newRow("-0.001 mm")
            << "1/1" << "1/1" << "-0.001" << "mm" << "0" << "mm" << writes(Control::ValueOut, "0.0");
        QTest::newRow("-0 mm") << "1/1" << "1/1" << "-0" << "mm" << "0" << "mm" << writes(Control::ValueOut, "0.0");
        QTest::newRow("-0.1 mm in m")
            << "1/1" << "1/1" << "-0.1" << "mm" << "0" << "m" << writes(Control::ValueOut, "0.0");
        QTest::newRow("-0.0001 in ft/in")
            << "1/1" << "1/1" << "-0.0001" << "in" << "0" << "ft/in" << writes(Control::ValueOut, "0/.");
    }
    // clang-format on
    void negativesThatRoundToZeroHaveNoSign() {
        QFETCH(Outcome, expected);
        QCOMPARE(calculateRow(), expected);
    }
};

TAVREL_ENGINE_TEST_MAIN(UndefinedInputsTest)
#include "undefined_inputs_test.moc"
