"""Orca, the desktop's screen reader, listening to programs on a desktop of
the test's own: an X server (Xvfb) and a D-Bus session, in which AT-SPI
starts its accessibility bus as it does on a desktop. Keys are typed on the
X server (xdotool), to whichever window has the keyboard.

Orca is started as its command starts it, `orca --debug-file FILE
--user-prefs FOLDER`, and nothing of it is replaced: what it says is the
debug file's "SPEECH OUTPUT" records. The debug file is a terminal whose
output the test copies into a file: Orca writes a file in blocks, but a
terminal line by line, so each text can be read as Orca says it, with no
key pressed to push a block out (a key that meets Orca registering for
the keyboard hangs both). Orca is ended in order (SIGTERM, which it takes
at its next event, a Shift) and its whole log read. Orca refuses to start
beside another Orca of the same user.

scripts/install-deps --tests installs Xvfb, xdotool, D-Bus, AT-SPI and
Orca; without one the test fails. The tests of the desktop program and of
the page both listen through this module."""

import os
import pty
import re
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty
from pathlib import Path

# How long anything a test waits for may take, in seconds.
PATIENCE = 20

Tools = ("Xvfb", "dbus-daemon", "xdotool", "orca")

# Orca's debug file is a record a time, each from a line that starts with
# its time; a text of several lines goes on over the next lines.
_Record = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
# A record of what Orca says: the text between the quotes, then the voice
# it is said in, if it says.
_Speech = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*\})?\s*$", re.S)


def missing_tools():
    return [tool for tool in Tools if shutil.which(tool) is None]


def spoken(text):
    """text as a speech is compared: its words, one blank between them."""
    return " ".join(text.split())


def said_in_order(utterances, texts):
    """Whether the utterances say each of texts, whole, one after another
    in that order (whatever else they say between them)."""
    said = " ".join(spoken(utterance) for utterance in utterances)
    position = 0
    for text in texts:
        found = re.compile(r"(?<!\w)" + re.escape(spoken(text)) + r"(?!\w)").search(said, position)
        if found is None:
            return False
        position = found.end()
    return True


def _read_line(pipe):
    """The first line a process writes to pipe, waited for no longer than
    PATIENCE; "" if none came."""
    line = b""
    deadline = time.monotonic() + PATIENCE
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([pipe], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(pipe.fileno(), 1) if ready else b""
        if not chunk:
            break
        line += chunk
    return line.decode().strip()


class Desktop:
    """An X server, a D-Bus session and, unless told otherwise, Orca, all of
    the test's own, in which the test starts programs; ended with the
    test."""

    def __init__(self, test, orca=True, screen="1024x768x24"):
        self.test = test
        self.processes = []
        missing = [tool for tool in missing_tools() if orca or tool != "orca"]
        test.assertFalse(missing, f"{', '.join(missing)} missing: scripts/install-deps --tests installs them")
        home = tempfile.TemporaryDirectory(prefix="tavrel-listening-")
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
            ["Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"]
        )
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_reading(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"]
        )
        self.log = self.home / "orca.log"
        self._terminal = None
        self.orca = None
        if orca:
            self.orca = self.start(
                ["orca", "--debug-file", self._terminal_into(self.log), "--user-prefs", str(self.home / "orca")],
                "orca.out",
            )
        # Every text heard so far, in order, which the whole log must hold
        # once Orca has ended.
        self.heard = []

    def _terminal_into(self, path):
        """The name of a terminal whose output goes on into the file path as
        it comes. Orca writes its debug file in blocks, but a terminal line
        by line, as Python writes to any terminal: what Orca says can be
        read as it says it, with no key pressed to push it out, which could
        meet Orca while it registers for the keyboard and hang both."""
        controller, terminal = pty.openpty()
        # Each byte as written: no "\r" before a "\n", no echo.
        tty.setraw(terminal)
        # Held open until Orca has ended, so that the terminal stays while
        # Orca opens it.
        self._terminal = terminal
        self.test.addCleanup(self._close_terminal)
        out = open(path, "wb", buffering=0)

        def copy():
            with out, os.fdopen(controller, "rb", buffering=0) as written:
                while True:
                    try:
                        chunk = written.read(65536)
                    except OSError:  # the terminal closed
                        return
                    if not chunk:
                        return
                    out.write(chunk)

        self._copying = threading.Thread(target=copy, daemon=True)
        self._copying.start()
        return os.ttyname(terminal)

    def _close_terminal(self):
        if self._terminal is not None:
            os.close(self._terminal)
            self._terminal = None

    def start(self, command, output, **env):
        """Starts command on the test's desktop, with env besides its own;
        what it writes goes to the file output in the test's folder."""
        with open(self.home / output, "wb") as out:
            process = subprocess.Popen(command, env={**self.env, **env}, stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def output(self, name):
        return (self.home / name).read_text(errors="replace")

    def start_reading(self, command):
        """Starts command and returns the first line it writes."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE)
        self.processes.append(process)
        line = _read_line(process.stdout)
        self.test.assertTrue(line, f"{command[0]} did not start")
        return line

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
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
            self.test.fail(f"xdotool {' '.join(arguments)} did not finish")
        self.test.assertEqual(done.returncode, 0, done.stderr)

    def focus(self, title):
        """Gives the keyboard to the window titled title, once it shows, as
        a click in it would (there is no window manager)."""
        self.xdotool("search", "--sync", "--onlyvisible", "--name", f"^{re.escape(title)}$", "windowfocus", "--sync")

    def utterances(self):
        """All that Orca has written that it said, each utterance whole."""
        if not self.log.exists():
            return []
        records = _Record.split(self.log.read_text(errors="replace"))
        return [found.group(1) for found in map(_Speech.match, records) if found]

    def hear(self, texts, *keys):
        """Types keys, then waits until Orca has said each of texts in that
        order; fails with all it said after the keys if it does not."""
        before = len(self.utterances())
        if keys:
            self.xdotool("key", *keys)
        self.wait_to_hear(texts, before)

    def wait_to_hear(self, texts, since=0):
        """Waits until Orca has said each of texts in order, counting from
        its utterance since."""
        self.test.assertIsNone(self.orca.poll(), "Orca ended:\n" + self.output("orca.out"))
        deadline = time.monotonic() + PATIENCE
        while not said_in_order(self.utterances()[since:], texts):
            if time.monotonic() > deadline or self.orca.poll() is not None:
                self.test.fail(
                    "Orca did not say, in this order:\n  "
                    + "\n  ".join(texts)
                    + "\nIt said:\n  "
                    + "\n  ".join(map(spoken, self.utterances()[since:]))
                )
            time.sleep(0.1)
        self.heard.extend(texts)

    def end(self):
        """Ends Orca and returns all it said, read from its whole log; fails
        unless that holds every text heard, in order. The terminal has
        every line Orca wrote: one that does not end in order in time (a
        slow program, or a key that meets Orca leaving the keyboard) is
        stopped."""
        self.orca.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + PATIENCE / 2
        while self.orca.poll() is None and time.monotonic() < deadline:
            # Orca takes the signal when it next has an event to handle.
            self.xdotool("key", "shift")
            time.sleep(0.5)
        if self.orca.poll() is None:
            self.orca.kill()
            self.orca.wait()
        # All that Orca wrote, once nothing holds the terminal open.
        self._close_terminal()
        self._copying.join(PATIENCE)
        said = self.utterances()
        self.test.assertTrue(
            said_in_order(said, self.heard),
            "Orca's log does not hold, in order:\n  " + "\n  ".join(self.heard) + "\nIt holds:\n  " + "\n  ".join(said),
        )
        return said
