// The keyboard as a person uses it: the main window on a real X server
// (Xvfb, started here), its keys typed by xdotool through the server's
// test extension, so that each one reaches whichever widget Qt gives the
// keyboard focus, exactly as a key on a desk would. Enter in each of the
// six entry controls calculates; Enter on a focused button presses that
// button; Esc does nothing.
#include "ui/converter.hpp"
#include "window_test_support.hpp"

#include "engine/controls.hpp"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>


using namespace tavrel::test;

namespace {

// Types keys on the X server: "Return", "Escape", or text to type.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(tool.waitForFinished(10000), "xdotool did not finish");
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(tool.readAllStandardError())));
}

void xdotoolKey(const char* key) { xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }

void xdotoolType(const QString& text) { xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text}); }

} // namespace

class RealKeyboardTest : public QObject, MainWindowFixture {
    Q_OBJECT

    // Gives the control the keyboard focus, as a click would, and replaces
    // its text by typing, as a person would. The keys are queued on the
    // server; waiting for the text to show keeps them from reaching the
    // next control instead.
    static void typeInto(QWidget* control, const QString& text) {
        control->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(control->hasFocus());
        xdotoolKey("ctrl+a");
        xdotoolKey("BackSpace");
        xdotoolType(text);
        QTRY_COMPARE(textOf(control), text);
    }

private slots:
    void init() {
        openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void enterInEveryEntryControlCalculates_data() {
        QTest::addColumn<QString>("control");
        for (const tavrel::EntryControl& entry : tavrel::EntryControls) {
            const char* const name = entry.name.data();
            QTest::newRow(name) << name;
        }
    }
    void enterInEveryEntryControlCalculates() {
        QFETCH(QString, control);
        typeInto(ScaleIn, QStringLiteral("1/48"));
        typeInto(ScaleOut, QStringLiteral("1/24"));
        typeInto(ValueIn, QStringLiteral("10"));
        QCOMPARE(ValueOut->text(), QStringLiteral("0"));

        auto* target = window->findChild<QWidget*>(control);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(target->hasFocus());
        xdotoolKey("Return");
        QTRY_COMPARE(ValueOut->text(), QStringLiteral("20.0"));
        QVERIFY(target->hasFocus());
    }

    void enterOnAFocusedButtonPressesThatButton() {
        typeInto(ValueIn, QStringLiteral("10"));
        ValueOut->setText(QStringLiteral("7"));
        Clear->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(Clear->hasFocus());
        xdotoolKey("Return");
        QTRY_COMPARE(ValueIn->text(), QStringLiteral("0"));
        QCOMPARE(ValueOut->text(), QStringLiteral("0")); // cleared, not "10.0"
    }

    void escapeDoesNothing() {
        typeInto(ValueIn, QStringLiteral("12"));
        for (QWidget* control : {static_cast<QWidget*>(ValueIn), static_cast<QWidget*>(ScaleIn)}) {
            control->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(control->hasFocus());
            xdotoolKey("Escape");
        }
        // A last key that does show, so that the Escapes have surely arrived.
        xdotoolType(QStringLiteral("5"));
        QTRY_COMPARE(ScaleIn->currentText(), QStringLiteral("1/15"));
        QVERIFY(window->isVisible());
        QCOMPARE(ValueIn->text(), QStringLiteral("12"));
        QCOMPARE(ValueOut->text(), QStringLiteral("0"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

namespace {

// An X server of the test's own, on a display number it picks itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return;
        }
        // Xvfb writes the display number it took into the pipe's write end;
        // the read end stays with the test.
        fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> arguments{"Xvfb",        "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                                           "1024x768x24", "-nolisten",  "tcp"};
        std::vector<char*> argv(arguments.size() + 1, nullptr); // ends with a null
        std::transform(arguments.begin(), arguments.end(), argv.begin(),
                       [](std::string& argument) { return argument.data(); });
        if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
        close(pipeFds[1]);
        // Xvfb writes the number and then, in a second write, a newline;
        // closing the pipe between the two would make it give up.
        std::string number;
        char c = 0;
        while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(pipeFds[0]);
        if (!number.empty() && c == '\n') {
            display_ = ":" + number;
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    VirtualDisplay(VirtualDisplay&&) = delete;
    VirtualDisplay& operator=(VirtualDisplay&&) = delete;

    // ":N" once the server listens, empty if it could not start.
    [[nodiscard]] const std::string& name() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

} // namespace

int main(int argc, char** argv) {
    const VirtualDisplay display;
    if (display.name().empty()) {
        std::fputs("Xvfb did not start: scripts/install-deps --tests installs it\n", stderr);
        return EXIT_FAILURE;
    }
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    RealKeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "real_keyboard_test.moc"
