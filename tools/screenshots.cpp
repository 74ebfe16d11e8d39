// Writes pictures of both windows as a person sees them:
//   tavrel_screenshots DIR  ->  DIR/main-window.png, DIR/help-window.png
// Under QT_SCALE_FACTOR=2 the pictures have twice the pixels and are named
// main-window@2x.png and help-window@2x.png. The main window shows a
// conversion from 1/48 to 1/24 so that the picture explains the program.
#include "ui/application.hpp"
#include "ui/converter.hpp"
#include "ui/help_form.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrel::ui::setUpApplication();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    tavrel::ui::Converter converter;
    converter.show();
    if (!QTest::qWaitForWindowExposed(&converter)) {
        std::fputs("the main window was not shown\n", stderr);
        return 1;
    }
    converter.findChild<QComboBox*>(QStringLiteral("ScaleIn"))->setEditText(QStringLiteral("1/48"));
    converter.findChild<QComboBox*>(QStringLiteral("ScaleOut"))->setEditText(QStringLiteral("1/24"));
    converter.findChild<QLineEdit*>(QStringLiteral("ValueIn"))->setText(QStringLiteral("10"));
    converter.Run_Click();

    converter.Help_Click();
    QWidget* help = converter.helpForm();
    if (!QTest::qWaitForWindowExposed(help)) {
        std::fputs("the help window was not shown\n", stderr);
        return 1;
    }
    QApplication::processEvents();

    const qreal ratio = converter.devicePixelRatioF();
    const QString suffix = ratio > 1.0 ? QStringLiteral("@%1x").arg(ratio) : QString();
    const QString mainPicture = folder.filePath(QStringLiteral("main-window%1.png").arg(suffix));
    const QString helpPicture = folder.filePath(QStringLiteral("help-window%1.png").arg(suffix));
    if (!converter.grab().save(mainPicture) || !help->grab().save(helpPicture)) {
        std::fputs("could not write the pictures\n", stderr);
        return 1;
    }
    std::printf("wrote %s and %s\n", qPrintable(mainPicture), qPrintable(helpPicture));
    return 0;
}
