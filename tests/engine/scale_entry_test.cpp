/*
 * Checks scale_entry::toText, which writes a found single-precision ratio as a scale text or gives
 * no text. Each row is one case of how the ratio is written.
 */
#include "test_main.hpp"

#include "engine/scale_entry.hpp"

#include <QTest>

#include <limits>

using namespace tavrel;

// How a found ratio is written; the unknown-scale tables reach most of
// these through whole runs, this one also the ratios no dimension pair
// gives easily.
class ScaleEntryTest : public QObject {
    Q_OBJECT

private slots:
    void writesFoundRatios_data() {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QString>("text");
        const QString none = QStringLiteral("(none)");
        // A ratio at or above 1 is written over 1, and above 100 it is cut to a whole number
        // rather than rounded, so 150.5 shows as 150.
        QTest::newRow("enlargement") << 2.5F << "2.5/1";
        QTest::newRow("enlargement above 100 is cut") << 150.5F << "150/1";
        QTest::newRow("exactly 1") << 1.0F << "1/1";
        // Below 1, the inverse follows "1/": 1 / 0.0069443751 is 144.0014, written as 144.
        QTest::newRow("inverse of a single") << 0.0069443751F << "1/144";
        QTest::newRow("two decimals") << 1.0F / 82.285714F << "1/82.29";
        // -2 inverts to -0.5, written "-.5". -201 inverts to about -0.004975, which keeps no digit
        // at two decimals, so no text is given.
        QTest::newRow("negative") << -2.0F << "1/-.5";
        QTest::newRow("negative beyond -200 shows no digit") << -201.0F << none;
        // The inverse of the smallest denormal exceeds the largest single.
        QTest::newRow("inverse beyond single") << std::numeric_limits<float>::denorm_min() << none;
        QTest::newRow("largest single") << std::numeric_limits<float>::max()
                                        << "340282300000000000000000000000000000000/1";
    }
    void writesFoundRatios() {
        QFETCH(float, ratio);
        QFETCH(QString, text);
        const auto written = scale_entry::toText(ratio);
        QCOMPARE(written ? QString::fromStdString(*written) : QStringLiteral("(none)"), text);
    }
};

TAVREL_ENGINE_TEST_MAIN(ScaleEntryTest)
#include "scale_entry_test.moc"
