#include "ui/startup.hpp"

#include "ui/converter.hpp"

#include <QApplication>

namespace tavrel::ui {

int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow) {
    // Names the installed desktop entry, so that a desktop shows the entry's
    // name and icon for the running window (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrel.Tavrel"));
    QApplication app(argc, argv);
    Converter converter;
    converter.show();
    if (afterShow) {
        afterShow(converter);
    }
    return QApplication::exec();
}

} // namespace tavrel::ui
