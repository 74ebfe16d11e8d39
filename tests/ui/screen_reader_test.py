"""What a screen reader gets of the program, and what it says of it.

The program (TAVREL_PROGRAM, the built tavrel) runs on an X server of the
test's own (Xvfb), in a D-Bus session of its own, where AT-SPI starts its
accessibility bus as it does on a desktop. The test reads the help window
over that bus as assistive technology reads it (pyatspi), and it hears
Orca, the desktop's screen reader, speak the "Error" box and the help as
they open: what Orca speaks is taken from its debug log, so no speech
synthesizer is needed. Keys are typed on the X server (xdotool), to
whichever window has the keyboard. The texts expected are the tests' own
(tests/data/shown.json, read through tests/web/shown.py).
scripts/install-deps --tests installs Xvfb, xdotool, D-Bus, AT-SPI,
pyatspi and Orca; without one the test fails.

Orca, and the reading of a window over AT-SPI, run as this file with the
argument "orca" or "window", each in the test's own session.

Run by ctest as ui.screen_reader; by hand:
  TAVREL_PROGRAM=build/ui/tavrel PYTHONPATH=tests/web /usr/bin/python3 tests/ui/screen_reader_test.py
"""

import importlib.util
import json
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import shown

# How long anything the test waits for may take, in seconds.
PATIENCE = 15


def run_orca(log, prefs):
    """Orca as its command starts it, with preferences of the test's own
    and three differences: each thing it says goes to the log as a line as
    soon as it is said, where the command's debug file writes it in blocks;
    it speaks to no synthesizer and drives no braille display; and it starts
    even where the same user runs another Orca, which the command refuses
    (that one reads another desktop, on other buses)."""
    import importlib.machinery

    from orca import debug, settings

    command_path = shutil.which("orca")
    loader = importlib.machinery.SourceFileLoader("orca_command", command_path)
    command = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(command)
    command.otherOrcas = lambda: []
    # Not named orca, it keeps no other Orca of the user from starting either.
    command.setProcessName = lambda name: True
    settings.speechServerFactory = None
    settings.enableBraille = False
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1)
    sys.argv = ["orca", "--user-prefs", prefs]
    return command.main()


def print_window(pid, title):
    """Prints, as JSON, the top-level window named title of the program
    running as pid, as AT-SPI gives it to assistive technology: its role
    and name, and its children in their order, each with its role, name,
    whether it shows, its relations to other objects and its top edge in
    the window. Fails where the program has no such window."""
    import pyatspi

    for program in pyatspi.Registry.getDesktop(0):
        if program is None or program.get_process_id() != pid:
            continue
        for window in program:
            if window is None or window.name != title:
                continue
            children = []
            for child in window:
                states = child.getState()
                children.append(
                    {
                        "role": child.getRoleName(),
                        "name": child.name,
                        "showing": states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE),
                        "relations": len(child.getRelationSet()),
                        "top": child.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y,
                    }
                )
            print(json.dumps({"role": window.getRoleName(), "name": window.name, "children": children}))
            return 0
    return 1


def read_line(pipe):
    """The first line a process writes to pipe, waited for no longer than
    the test's patience; "" if none came."""
    line = b""
    deadline = time.monotonic() + PATIENCE
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([pipe], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(pipe.fileno(), 1) if ready else b""
        if not chunk:
            break
        line += chunk
    return line.decode().strip()


# A line of Orca's debug log that holds what it says: the text between the
# quotes, then the voice it is said in.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$")


def said_in_order(utterances, texts):
    """Whether the utterances say each of texts, whole, one after another
    in that order (whatever else they say between them)."""
    spoken = " ".join(" ".join(utterance.split()) for utterance in utterances)
    position = 0
    for text in texts:
        found = re.compile(r"(?<!\w)" + re.escape(" ".join(text.split())) + r"(?!\w)").search(spoken, position)
        if found is None:
            return False
        position = found.end()
    return True


class Desktop:
    """An X server, a D-Bus session and, if asked, Orca, all of the test's
    own, with the program running in them."""

    def __init__(self, test, orca):
        self.test = test
        self.processes = []
        home = tempfile.TemporaryDirectory(prefix="tavrel-screen-reader-")
        test.addCleanup(home.cleanup)
        test.addCleanup(self.stop)
        self.home = Path(home.name)
        runtime = self.home / "runtime"
        runtime.mkdir(mode=0o700)
        # Nothing of the caller's desktop: its display, its buses, its
        # settings and its language.
        self.env = {
            name: value
            for name, value in os.environ.items()
            if not name.startswith(("DISPLAY", "WAYLAND_", "DBUS_", "AT_SPI_", "XDG_", "QT_", "LC_", "LANG"))
        }
        self.env.update(
            HOME=str(self.home),
            XDG_RUNTIME_DIR=str(runtime),
            XDG_CONFIG_HOME=str(self.home / "config"),
            XDG_DATA_HOME=str(self.home / "data"),
            XDG_CACHE_HOME=str(self.home / "cache"),
            GSETTINGS_BACKEND="memory",
            LC_ALL="C.UTF-8",
        )
        self.env["DISPLAY"] = ":" + self.start_reading(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"]
        )
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_reading(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"]
        )
        self.log = self.home / "orca.log"
        if orca:
            self.start(
                [sys.executable, __file__, "orca", str(self.log), str(self.home / "orca")], self.home / "orca.out"
            )
            # Orca says so once it listens.
            self.wait_until(self.utterances, "Orca did not start")
        self.program = self.start(
            [os.environ.get("TAVREL_PROGRAM", "")],
            self.home / "tavrel.out",
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        )
        # There is no window manager: the window is given the keyboard as a
        # click in it would.
        self.xdotool(
            "search", "--sync", "--onlyvisible", "--name", f"^{re.escape(shown.MainTitle)}$", "windowfocus", "--sync"
        )

    def start(self, command, output, **env):
        with open(output, "wb") as out:
            process = subprocess.Popen(command, env={**self.env, **env}, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def start_reading(self, command):
        """Starts the command and returns the first line it writes."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE)
        self.processes.append(process)
        line = read_line(process.stdout)
        self.test.assertTrue(line, f"{command[0]} did not start")
        return line

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            if process.stdout:
                process.stdout.close()

    def xdotool(self, *arguments):
        try:
            done = subprocess.run(
                ["xdotool", *arguments], env=self.env, timeout=PATIENCE, capture_output=True, text=True
            )
        except subprocess.TimeoutExpired:
            output = (self.home / "tavrel.out").read_text(errors="replace")
            self.test.fail(f"xdotool {' '.join(arguments)} did not finish; the program wrote:\n{output}")
        self.test.assertEqual(done.returncode, 0, done.stderr)

    def utterances(self):
        """All that Orca has said so far, each utterance as it said it."""
        if not self.log.exists():
            return []
        lines = self.log.read_text(errors="replace").split("\n")[:-1]  # the last is not whole yet
        return [found.group(1) for found in map(SPEECH.search, lines) if found]

    def wait_until(self, condition, failure):
        """Waits until condition() holds; fails with failure, or what
        failure() says then, if it does not in time."""
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if time.monotonic() > deadline:
                self.test.fail(failure() if callable(failure) else failure)
            time.sleep(0.05)

    def hear(self, texts, *keys):
        """Types keys and waits until Orca has said each of texts in order;
        fails with all it said if it does not."""
        before = len(self.utterances())
        self.xdotool("key", *keys)

        def said():
            return self.utterances()[before:]

        self.wait_until(
            lambda: said_in_order(said(), texts),
            lambda: "Orca did not say, in this order:\n  "
            + "\n  ".join(texts)
            + "\nIt said:\n  "
            + "\n  ".join(said()),
        )

    def window(self, title):
        """The program's window named title as AT-SPI gives it, once it has it."""
        read = []

        def found():
            done = subprocess.run(
                [sys.executable, __file__, "window", str(self.program.pid), title],
                env=self.env,
                timeout=PATIENCE,
                capture_output=True,
                text=True,
            )
            read[:] = [done.stdout] if done.returncode == 0 else []
            return read

        self.wait_until(found, f"AT-SPI has no window {title!r} of the program")
        return json.loads(read[0])


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        program = os.environ.get("TAVREL_PROGRAM", "")
        self.assertTrue(os.access(program, os.X_OK), f"TAVREL_PROGRAM={program!r} is no program")
        for tool in ("Xvfb", "dbus-daemon", "xdotool", "orca"):
            self.assertIsNotNone(shutil.which(tool), f"{tool} is missing: scripts/install-deps --tests installs it")
        for module in ("orca", "pyatspi"):
            self.assertIsNotNone(
                importlib.util.find_spec(module), f"{module} is missing: scripts/install-deps --tests installs it"
            )

    def test_help_window_is_a_dialog_of_its_texts_in_reading_order(self):
        desktop = Desktop(self, orca=False)
        # Tab from the value field, where the window opens, to Help; Enter.
        desktop.xdotool("key", "Tab", "Return")
        window = desktop.window(shown.HelpTitle)
        # A dialog, whose labels a screen reader reads when it opens; a
        # plain window has only its focused button read.
        self.assertEqual(window["role"], "dialog")
        self.assertEqual(window["name"], shown.HelpTitle)
        children = window["children"]
        self.assertEqual(
            [(child["role"], child["name"]) for child in children],
            [("label", text) for _, text in shown.Help] + [("push button", shown.Close)],
        )
        # The order of the children is the order they are read in, top to
        # bottom of the window.
        tops = [child["top"] for child in children]
        self.assertEqual(tops, sorted(set(tops)))
        for child in children:
            with self.subTest(child["name"]):
                self.assertTrue(child["showing"])
                # A label that labels another object a screen reader reads
                # with that object, not as the window's text.
                if child["role"] == "label":
                    self.assertEqual(child["relations"], 0)

    def listening(self):
        """The program with Orca reading it, once Orca has taken up the
        main window (said its title), so that no key comes before it."""
        desktop = Desktop(self, orca=True)
        desktop.wait_until(
            lambda: shown.MainTitle in [text.rstrip(".") for text in desktop.utterances()],
            "Orca did not say the window's title",
        )
        return desktop

    def test_orca_reads_the_error_box_whole(self):
        desktop = self.listening()
        # A value that is no number in the value field, where the window
        # opens, and Enter.
        desktop.xdotool("key", "ctrl+a")
        desktop.xdotool("type", "x")
        desktop.hear([shown.ErrorTitle, shown.Messages["InvalidValueFrom"], shown.OK], "Return")

    def test_orca_reads_the_help_whole_when_it_opens(self):
        desktop = self.listening()
        # Tab from the value field to Help, and Enter.
        desktop.xdotool("key", "Tab")
        desktop.hear([shown.HelpTitle, *(text for _, text in shown.Help), shown.Close], "Return")


if __name__ == "__main__":
    if sys.argv[1:2] == ["orca"]:
        sys.exit(run_orca(*sys.argv[2:]))
    if sys.argv[1:2] == ["window"]:
        sys.exit(print_window(int(sys.argv[2]), sys.argv[3]))
    unittest.main()
