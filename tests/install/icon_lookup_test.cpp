// Looks the program's icon up the way a desktop's menu does: by the Icon=
// name of the installed desktop entry, in the hicolor icon theme, through
// Qt's implementation of the freedesktop.org icon theme rules, which reads
// the theme's directories and needs no icon cache.
//
// TAVREL_PREFIX names the installation; the theme's index.theme comes from
// the system (Debian: hicolor-icon-theme), as it does on a desktop.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

namespace {

// The mean difference per channel of two pictures of the same size, 0 to
// 255, both premultiplied as an icon's pixmap is (converting that back
// would round half-transparent pixels).
double meanDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

class IconLookupTest : public QObject {
    Q_OBJECT

    QString prefix_;
    QString iconName_;

private slots:
    void initTestCase() {
        prefix_ = qEnvironmentVariable("TAVREL_PREFIX");
        QVERIFY2(QDir(prefix_).exists(), "TAVREL_PREFIX names no installation");

        QFile entry(prefix_ + QStringLiteral("/share/applications/" TAVREL_APP_ID ".desktop"));
        QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(entry.fileName()));
        for (const QByteArray& line : entry.readAll().split('\n')) {
            if (line.startsWith("Icon=")) {
                QVERIFY2(iconName_.isEmpty(), "the desktop entry names two icons");
                iconName_ = QString::fromUtf8(line.mid(5));
            }
        }
        QCOMPARE(iconName_, QStringLiteral(TAVREL_APP_ID));

        // The installation's icons first, then the system's data folders
        // (XDG_DATA_DIRS), as a desktop searches them.
        QStringList searchPaths{prefix_ + QStringLiteral("/share/icons")};
        for (const QString& dataDir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            searchPaths << dataDir + QStringLiteral("/icons");
        }
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void iconResolves_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px, menus") << 16;
        QTest::newRow("32 px, panels") << 32;
        QTest::newRow("48 px, launchers") << 48;
        QTest::newRow("64 px, launchers at twice the density") << 64;
        QTest::newRow("128 px, software centres") << 128;
        QTest::newRow("256 px, software centres at twice the density") << 256;
    }

    void iconResolves() {
        QFETCH(int, size);
        const QSize pixels(size, size);
        const QString file =
            QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix_).arg(size).arg(iconName_);
        const QImage installed(file);
        QVERIFY2(!installed.isNull(), qPrintable(file + QStringLiteral(" is not a picture")));
        QCOMPARE(installed.size(), pixels);

        const QIcon icon = QIcon::fromTheme(iconName_);
        QVERIFY2(!icon.isNull(), "hicolor finds no icon of that name; is hicolor-icon-theme installed?");
        QVERIFY(icon.availableSizes().contains(pixels));
        // hicolor lets its 256 px folder serve any size from 64 px up, so the
        // theme may hand out that rendering scaled down rather than the one
        // drawn for the size: either way it must be this icon. (Scaled from
        // 256 to 128 px it differs by about 0.1; the icon mirrored, by 4.)
        const QImage found = icon.pixmap(pixels).toImage();
        QCOMPARE(found.size(), pixels);
        const double difference = meanDifference(found, installed);
        QVERIFY2(difference < 1.0, qPrintable(QStringLiteral("differs by %1 per channel").arg(difference)));
    }
};

QTEST_MAIN(IconLookupTest)
#include "icon_lookup_test.moc"
