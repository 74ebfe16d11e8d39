// The keyboard as a person uses it: the main window on a real X server
// (Xvfb, started here), its keys typed by xdotool through the server's
// test extension, so that each one reaches whichever widget Qt gives the
// keyboard focus, exactly as a key on a desk would. It goes through the
// scenarios of keyboard_scenarios.hpp, as the offscreen window test does:
// Enter in each of the six entry controls calculates; Enter on a focused
// button presses that button; Esc does nothing.
#include "keyboard_scenarios.hpp"
#include "ui/converter.hpp"
#include "window_test_support.hpp"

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

// Types keys on the X server: "Return", "ctrl+a", or text to type.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY2(tool.waitForFinished(10000), "xdotool did not finish");
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(tool.readAllStandardError())));
}

// The X keysym of each key the scenarios press; Enter is the keypad's.
QString keysymOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Enter: return QStringLiteral("KP_Enter");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Backspace: return QStringLiteral("BackSpace");
    case Qt::Key_A: return QStringLiteral("a");
    default: return {};
    }
}

// Each key typed on the X server, to reach whichever widget Qt gives the
// focus. The keys are queued on the server; a scenario waits for what they
// show.
class XdotoolKeyboard final : public Keyboard {
public:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) const override {
        QString keysym = keysymOf(key);
        QVERIFY2(!keysym.isEmpty(), "a key without its X keysym here");
        if (modifiers.testFlag(Qt::ControlModifier)) {
            keysym.prepend(QStringLiteral("ctrl+"));
        }
        xdotool({QStringLiteral("key"), keysym});
    }
    void type(const QString& text) const override {
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
    }
};

const XdotoolKeyboard Keys;

} // namespace

class RealKeyboardTest : public QObject, MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void enterInEveryEntryControlCalculates_data() { addEnterRows(); }
    void enterInEveryEntryControlCalculates() { enterInAnEntryControlCalculates(Keys, *this); }

    void enterOnAFocusedButtonPressesThatButton() { tavrel::test::enterOnAFocusedButtonPressesThatButton(Keys, *this); }

    void escapeDoesNothing() { tavrel::test::escapeDoesNothing(Keys, *this); }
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
        std::vector<std::string> arguments{
            "Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"};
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
