// The program's start as main runs it (runTavrel): the main window shows,
// centred on the screen, with the lists that Form_Load fills, and the event
// loop's exit code comes back as the program's.
#include "tests/shown.hpp"
#include "ui/startup.hpp"

#include "engine/scale_entry.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

int failures = 0;

void check(bool passed, const char* what) {
    if (!passed) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

} // namespace

int main(int argc, char** argv) {
    bool hookRan = false;
    const int code = tavrel::ui::runTavrel(argc, argv, [&hookRan](QWidget& window) {
        hookRan = true;
        check(QTest::qWaitForWindowExposed(&window), "the main window is shown");
        check(window.objectName() == QStringLiteral("Converter"), "the window shown is the main window");
        check(window.windowTitle().toStdString() == tavrel::shown::MainTitle, "the title is the program's name");
        // Every scale the engine lists, and the item that finds a scale.
        const auto* scaleOut = window.findChild<QComboBox*>(QStringLiteral("ScaleOut"));
        check(scaleOut != nullptr &&
                  static_cast<std::size_t>(scaleOut->count()) == tavrel::scale_entry::Listed.size() + 1,
              "Form_Load has filled ScaleOut");
        const auto* unitsIn = window.findChild<QComboBox*>(QStringLiteral("UnitsIn"));
        check(unitsIn != nullptr &&
                  unitsIn->currentText().toStdString() == tavrel::shown::textNamed(tavrel::shown::Started, "UnitsIn"),
              "Form_Load has selected the unit the window starts with");
        const QPoint offCentre =
            window.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        check(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1, "the window is centred on the screen");
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    check(hookRan, "the window is handed over once shown");
    check(code == 7, "the event loop's exit code is returned");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
