#include "ui/application.hpp"

#include "ui/compact_list_style.hpp"
#include "ui/fonts.hpp"

#include <QGuiApplication>

namespace tavrel::ui {

void setUpApplication() {
    // Names the installed desktop entry, so that a desktop shows the entry's
    // name and icon for the running window (the Wayland app id). The build
    // passes the id that the desktop entry and the metainfo carry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVREL_APP_ID));
    registerFonts();
    // Set before any widget exists: a style set later repolishes every one.
    CompactListStyle::useForApplication();
}

} // namespace tavrel::ui
