#include "ui/application.hpp"

#include "ui/compact_list_style.hpp"
#include "ui/fonts.hpp"
#include "ui/translations.hpp"
#include "ui/window_icon.hpp"

#include <QGuiApplication>
#include <QLocale>

namespace tavrel::ui {

void setUpApplication() {
    // Names the installed desktop entry, so that a desktop shows the entry's
    // name and icon for the running window (the Wayland app id). The build
    // passes the id that the desktop entry and the metainfo carry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVREL_APP_ID));
    // The program's icon, for every window it opens: a window without an
    // icon of its own takes the application's when it is shown.
    QGuiApplication::setWindowIcon(windowIcon());
    // The language the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG), where Tavrel speaks it; English loads nothing. Chosen once: a
    // test that speaks another language afterwards keeps it.
    [[maybe_unused]] static const QString language = speakLanguage(QLocale::system().uiLanguages());
    // The faces its texts are drawn in, before any widget exists.
    registerFonts();
    // Set before any widget exists: a style set later repolishes every one.
    CompactListStyle::useForApplication();
}

} // namespace tavrel::ui
