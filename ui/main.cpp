#include "converter.hpp"

#include <QApplication>

int main(int argc, char** argv) {
    // Names the installed desktop entry, so that a desktop shows the entry's
    // name and icon for the running window (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrel.Tavrel"));
    QApplication app(argc, argv);
    tavrel::ui::Converter converter;
    converter.show();
    return QApplication::exec();
}
