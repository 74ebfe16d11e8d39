#pragma once

// An X server of the test's own (Xvfb), for the tests that look at what a
// real window system gets: keys typed through its test extension, the
// properties a window manager reads.
#include <QApplication>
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

namespace tavrel::test {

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

// Runs the Qt Test class Test on an X server of its own, through Qt's X11
// platform, whatever display or platform the caller's environment names.
template <class Test>
int execOnVirtualDisplay(int argc, char** argv) {
    const VirtualDisplay display;
    if (display.name().empty()) {
        std::fputs("Xvfb did not start: scripts/install-deps --tests installs it\n", stderr);
        return EXIT_FAILURE;
    }
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tavrel::test
