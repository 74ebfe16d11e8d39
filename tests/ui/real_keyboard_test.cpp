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

#include "virtual_display.hpp"

#include <QProcess>
#include <QTest>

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

int main(int argc, char** argv) { return execOnVirtualDisplay<RealKeyboardTest>(argc, argv); }

#include "real_keyboard_test.moc"
