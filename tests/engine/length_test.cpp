/*
 * Checks by table how length::read turns a text in a named unit into millimetres or a fault, and
 * how length::toText writes millimetres back in a unit or gives no text. Each data function adds
 * one row per case, and its slot fetches the row, makes the engine call and compares the result,
 * so a new case needs only a new row.
 */
#include "test_main.hpp"

#include "engine/length.hpp"

#include <QTest>

#include <cmath>

using namespace tavrel;

// Registering Fault as a metatype lets it serve as a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(tavrel::length::Fault)

// Both value fields read their texts through here; which failure a fault
// becomes, and when, is the Calculate tables' business.
class LengthTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void readsTextsInTheirUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("millimetres");
        QTest::addColumn<length::Fault>("fault");
        // One followed by 400 zeros, about 1e400, lies beyond the largest double, about 1.8e308.
        const QString huge = "1" + QString(400, '0');
        QTest::newRow("cm") << "10" << "cm" << 100.0 << length::Fault::None;
        QTest::newRow("in") << "1" << "in" << 25.4 << length::Fault::None;
        // Five feet six inches: 5 × 304.8 + 6 × 25.4 = 1524 + 152.4 = 1676.4 mm.
        QTest::newRow("ft/in") << "5/6" << "ft/in" << 1676.4 << length::Fault::None;
        // A unit text that names no unit falls back to millimetres.
        QTest::newRow("a text that names no unit is mm") << "7" << "MM" << 7.0 << length::Fault::None;
        // The feet/inches form is read only in ft/in; in mm the same text is NotANumber.
        QTest::newRow("feet and inches in mm") << "5/6" << "mm" << 0.0 << length::Fault::NotANumber;
        QTest::newRow("ft/in 5/x") << "5/x" << "ft/in" << 0.0 << length::Fault::NotANumber;
        // 1e400 reads as infinity; in mm it comes back with no fault, while in cm and ft/in the
        // same text gives OutOfRange.
        QTest::newRow("too large to read in mm stays infinite") << huge << "mm" << HUGE_VAL << length::Fault::None;
        QTest::newRow("too large to read in cm") << huge << "cm" << 0.0 << length::Fault::OutOfRange;
        // 1e307 m times 1000 is 1e310 mm, beyond double, so the fault arises in the conversion
        // rather than in reading the digits.
        QTest::newRow("m times 1000 beyond double")
            << "1" + QString(307, '0') << "m" << 0.0 << length::Fault::OutOfRange;
        QTest::newRow("ft/in beyond double") << huge << "ft/in" << 0.0 << length::Fault::OutOfRange;
    }
    // clang-format on
    void readsTextsInTheirUnits() {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(double, millimetres);
        QFETCH(length::Fault, fault);
        const length::Reading reading = length::read(text.toStdString(), unit.toStdString());
        QCOMPARE(reading.fault, fault);
        // The millimetres column is compared only when no fault is expected; faulted rows carry
        // 0.0 there.
        if (fault == length::Fault::None) {
            QCOMPARE(reading.millimetres, millimetres);
        }
    }

    // clang-format off
    void writesLengthsInTheirUnits_data() {
        QTest::addColumn<double>("millimetres");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("mm") << 20.0 << "mm" << "20.0";
        // 1000 / 25.4 = 39.370078…, written with two decimals.
        QTest::newRow("in") << 1000.0 << "in" << "39.37";
        QTest::newRow("ft/in") << 1676.4 << "ft/in" << "5/6.";
        // 2^53 inches cannot be split into feet and inches, so toText gives no text; the next row
        // writes the same length in mm, rounded to 15 significant digits with zeros after them.
        QTest::newRow("ft/in too long to split") << 0x1p53 * 25.4 << "ft/in" << "(none)";
        QTest::newRow("the same length in mm") << 0x1p53 * 25.4 << "mm" << "228782861070421000.0";
    }
    // clang-format on
    void writesLengthsInTheirUnits() {
        QFETCH(double, millimetres);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        const auto written = length::toText(millimetres, unit.toStdString());
        QCOMPARE(written ? QString::fromStdString(*written) : QStringLiteral("(none)"), text);
    }
};

TAVREL_ENGINE_TEST_MAIN(LengthTest)
#include "length_test.moc"
