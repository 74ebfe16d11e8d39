// The program's icon as the window system gets it: each window's
// _NET_WM_ICON property on a real X server, read by xprop as a window
// manager or a task bar reads it, holds the 16 and 32 px images that the
// program carries, pixel for pixel.
#include "ui/help_form.hpp"
#include "virtual_display.hpp"
#include "window_test_support.hpp"

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

using namespace tavrel::test;

namespace {

// The images of a window's _NET_WM_ICON by their size: the property is a
// list of 32-bit numbers, for each image its width, its height, then its
// pixels as ARGB, row by row.
QMap<int, QImage> iconOf(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("-notype"),
                 QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                 QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        qWarning("xprop failed: %s", xprop.readAllStandardError().constData());
        return {};
    }
    const QString said = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<quint32> numbers;
    const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto match = number.globalMatch(said.section(QLatin1Char('='), 1)); match.hasNext();) {
        numbers << match.next().captured().toUInt();
    }
    QMap<int, QImage> images;
    qsizetype at = 0;
    while (numbers.size() - at >= 2) {
        const auto width = static_cast<int>(numbers.at(at));
        const auto height = static_cast<int>(numbers.at(at + 1));
        const qsizetype pixels = qsizetype{width} * height;
        if (width <= 0 || height <= 0 || numbers.size() - at - 2 < pixels) {
            qWarning("a malformed _NET_WM_ICON: %s", qPrintable(said.left(200)));
            return {};
        }
        QImage image(width, height, QImage::Format_ARGB32);
        for (qsizetype pixel = 0; pixel < pixels; ++pixel) {
            image.setPixel(static_cast<int>(pixel % width), static_cast<int>(pixel / width),
                           numbers.at(at + 2 + pixel));
        }
        images.insert(width, image);
        at += 2 + pixels;
    }
    return images;
}

// Qt hands the window system its icon through premultiplied alpha, which
// may move a colour channel of a translucent pixel by one step.
bool samePixel(QRgb shown, QRgb drawn) {
    return qAlpha(shown) == qAlpha(drawn) && std::abs(qRed(shown) - qRed(drawn)) <= 1 &&
           std::abs(qGreen(shown) - qGreen(drawn)) <= 1 && std::abs(qBlue(shown) - qBlue(drawn)) <= 1 &&
           (qAlpha(drawn) < 255 || shown == drawn);
}

void carriesTheProgramsIcon(const QWidget& window) {
    const QMap<int, QImage> icon = iconOf(window);
    QStringList sizes;
    for (const int size : icon.keys()) {
        sizes << QString::number(size);
    }
    for (const int size : {16, 32}) {
        const QImage drawn =
            QImage(QStringLiteral(TAVREL_ICON_DIR "/tavrel-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!drawn.isNull(), "the icon's image could not be read");
        QVERIFY2(icon.contains(size), qPrintable(QStringLiteral("%1's icon has no %2 px image, only: %3")
                                                     .arg(window.objectName())
                                                     .arg(size)
                                                     .arg(sizes.join(QLatin1Char(' ')))));
        const QImage shown = icon.value(size);
        QCOMPARE(shown.size(), drawn.size());
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                QVERIFY2(samePixel(shown.pixel(x, y), drawn.pixel(x, y)),
                         qPrintable(QStringLiteral("%1 px image differs at %2, %3: %4 for %5")
                                        .arg(size)
                                        .arg(x)
                                        .arg(y)
                                        .arg(shown.pixel(x, y), 8, 16, QLatin1Char('0'))
                                        .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

} // namespace

class WindowIconTest : public QObject, MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void theMainWindowCarriesTheProgramsIcon() { carriesTheProgramsIcon(*window); }

    void theHelpWindowCarriesTheProgramsIcon() {
        QTest::mouseClick(Help, Qt::LeftButton);
        tavrel::ui::HelpForm* help = window->helpForm();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        carriesTheProgramsIcon(*help);
    }
};

int main(int argc, char** argv) { return execOnVirtualDisplay<WindowIconTest>(argc, argv); }

#include "window_icon_test.moc"
