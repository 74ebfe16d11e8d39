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
        QTest::newRow("128 px, software centres") << 128;
    }

    void iconResolves() {
        QFETCH(int, size);
        const QSize pixels(size, size);
        const QString file = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png").arg(prefix_).arg(size).arg(iconName_);
        const QImage installed(file);
        QVERIFY2(!installed.isNull(), qPrintable(file + QStringLiteral(" is not a picture")));
        QCOMPARE(installed.size(), pixels);

        const QIcon icon = QIcon::fromTheme(iconName_);
        QVERIFY2(!icon.isNull(), "hicolor finds no icon of that name; is hicolor-icon-theme installed?");
        QVERIFY(icon.availableSizes().contains(pixels));
        // Both premultiplied, as the icon's pixmap is: converting it back
        // would round half-transparent pixels.
        const QImage found = icon.pixmap(pixels).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(found, installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(IconLookupTest)
#include "icon_lookup_test.moc"
