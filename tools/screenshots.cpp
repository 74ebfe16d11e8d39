// Writes pictures of both windows as a person sees them:
//   tavrel_screenshots DIR  ->  DIR/main-window.png, DIR/help-window.png
// The main window shows a conversion from 1/48 to 1/24 so that the picture
// explains the program.
#include "converter.hpp"
#include "help_form.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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

    const bool saved = converter.grab().save(folder.filePath(QStringLiteral("main-window.png"))) &&
                       help->grab().save(folder.filePath(QStringLiteral("help-window.png")));
    if (!saved) {
        std::fputs("could not write the pictures\n", stderr);
        return 1;
    }
    std::printf("wrote %s and %s\n", qPrintable(folder.filePath(QStringLiteral("main-window.png"))),
                qPrintable(folder.filePath(QStringLiteral("help-window.png"))));
    return 0;
}
