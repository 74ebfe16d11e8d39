#include "ui/startup.hpp"

#include "ui/application.hpp"
#include "ui/converter.hpp"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavrel::ui {
namespace {

// Whether the program has somewhere to show its window. On a Unix desktop
// that is an X display or a Wayland compositor, unless a platform is chosen
// by name (offscreen, say); without any, Qt would abort with a core dump.
bool hasGraphicalSession([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && *value != '\0';
    };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow) {
    if (!hasGraphicalSession(argc, argv)) {
        std::fputs("tavrel: no graphical session to open its window in (neither DISPLAY nor WAYLAND_DISPLAY is "
                   "set); start it from a desktop, or on a virtual one: xvfb-run tavrel (Debian: xvfb)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    setUpApplication();
    Converter converter;
    converter.show();
    if (afterShow) {
        afterShow(converter);
    }
    return QApplication::exec();
}

} // namespace tavrel::ui
