#include "ui/startup.hpp"

#include "ui/converter.hpp"

#include <QApplication>

namespace tavrel::ui {

int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow) {
    // Names the installed desktop entry, so that a desktop shows the entry's
    // name and icon for the running window (the Wayland app id). The build
    // passes the id that the desktop entry and the metainfo carry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVREL_APP_ID));
    QApplication app(argc, argv);
    Converter converter;
    converter.show();
    if (afterShow) {
        afterShow(converter);
    }
    return QApplication::exec();
}

} // namespace tavrel::ui
