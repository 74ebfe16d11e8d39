"""The page as a screen reader gets it, as events over AT-SPI, the desktop's
accessibility bus: Chromium runs, not headless, on an X server of the
test's own (Xvfb), in a D-Bus session of its own where AT-SPI starts its
bus as on a desktop, and a listener of the test's own (pyatspi) takes down
the page's events that a screen reader acts on.

As the page loads, in English and in a language read from the right, none
of its controls tells of a selection, an active item or the focus: Orca
reads such an event out as if the person had gone to the control, and
turns to focus mode. A selection the person makes is told, as ever. Each
result Calculate writes is told once, as one text, the same result again
as well.

scripts/install-deps --tests installs Xvfb, D-Bus, AT-SPI and pyatspi;
without one the test fails. The listener runs as this file with the
argument "listen", under Debian's Python, which has pyatspi."""

import json
import os
import select
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from selenium.webdriver.common.keys import Keys

import browser
import cases
import page
import shown
import site_server
from tests import screen_reader

# How long anything the test waits for may take, in seconds.
PATIENCE = 15

# Chromium gives its accessibility to the bus, as it does where a screen
# reader runs.
Accessible = {"ACCESSIBILITY_ENABLED": "1"}

# The browser's language list, by the language it gives the page.
Languages = {"en": "en", "he": "he-IL"}

# The events by which a control tells a screen reader it was selected or
# took the focus.
Selecting = (
    "object:selection-changed",
    "object:state-changed:selected",
    "object:active-descendant-changed",
    "object:state-changed:focused",
    "focus:",
)
Heard = Selecting + ("object:text-changed:insert", "object:children-changed:add", "document:load-complete")


def listen(log):
    """Writes each event of Heard from the page's content (whose objects
    carry their element's tag) to log, a JSON line each, as it comes."""
    import pyatspi

    out = open(log, "w", buffering=1)

    def attributes(accessible):
        try:
            return dict(attribute.split(":", 1) for attribute in accessible.getAttributes())
        except Exception:
            return {}

    def heard(event):
        source = attributes(event.source)
        if "tag" not in source:
            return
        data = event.any_data
        if isinstance(data, pyatspi.Accessible):
            data = attributes(data).get("tag")
        elif not isinstance(data, (str, int)):
            data = None
        try:
            role, name = event.source.getRoleName(), event.source.name
        except Exception:
            role, name = None, None
        line = {"type": event.type, "role": role, "name": name, "id": source.get("id"), "tag": source["tag"]}
        out.write(json.dumps({**line, "on": event.detail1, "data": data}) + "\n")

    pyatspi.Registry.registerEventListener(heard, *Heard)
    print("listening", flush=True)
    pyatspi.Registry.start()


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


def said(text):
    """A text as a screen reader says it: blanks, the no-break space among
    them, are not said."""
    return " ".join(text.split())


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.processes = []
        home = tempfile.TemporaryDirectory(prefix="tavrel-screen-reader-")
        cls.addClassCleanup(home.cleanup)
        cls.addClassCleanup(cls.stop)
        cls.home = Path(home.name)
        runtime = cls.home / "runtime"
        runtime.mkdir(mode=0o700)
        # Nothing of the caller's desktop: its display, its buses, its
        # settings.
        env = {
            name: value
            for name, value in os.environ.items()
            if not name.startswith(("DISPLAY", "WAYLAND_", "DBUS_", "AT_SPI_", "XDG_"))
        }
        env.update(
            HOME=str(cls.home),
            XDG_RUNTIME_DIR=str(runtime),
            XDG_CONFIG_HOME=str(cls.home / "config"),
            GSETTINGS_BACKEND="memory",
            **Accessible,
        )
        cls.env = env
        env["DISPLAY"] = ":" + cls.start_reading(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"]
        )
        env["DBUS_SESSION_BUS_ADDRESS"] = cls.start_reading(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"]
        )
        cls.log = cls.home / "events.log"
        if cls.start_reading(["/usr/bin/python3", __file__, "listen", str(cls.log)]) != "listening":
            raise RuntimeError("The listener did not start: is python3-pyatspi installed?")
        cls.pages = {}
        for language, asked in Languages.items():
            driver, quit = browser.start(prefs={"intl.accept_languages": asked}, desktop=env)
            cls.addClassCleanup(quit)
            cls.pages[language] = page.Page(site_server.shared().url, driver)

    @classmethod
    def start_reading(cls, command):
        """Starts the command and returns the first line it writes."""
        process = subprocess.Popen(command, env=cls.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        cls.processes.append(process)
        line = read_line(process.stdout)
        if not line:
            raise RuntimeError(f"{command[0]} did not start")
        return line

    @classmethod
    def stop(cls):
        for process in reversed(cls.processes):
            process.terminate()
            process.wait(timeout=10)
            process.stdout.close()

    def events(self):
        """Every event taken down so far, each a whole line."""
        return [json.loads(line) for line in self.log.read_text(encoding="utf-8").split("\n")[:-1]]

    def events_after(self, count, until, what):
        """The events after the first count, once until(them) holds."""
        deadline = time.monotonic() + PATIENCE
        while True:
            events = self.events()[count:]
            if until(events):
                return events
            if time.monotonic() > deadline:
                self.fail(f"{what} was not heard: {events}")
            time.sleep(0.1)

    def test_the_page_loads_without_telling_of_a_selection_or_the_focus(self):
        for language, opened in self.pages.items():
            for visit in range(2):
                with self.subTest(language=language, visit=visit):
                    count = len(self.events())
                    # Open once every control is a screen reader's, the
                    # load heard, and a moment on for whatever follows it.
                    opened.open()
                    self.events_after(
                        count, lambda events: any(e["type"] == "document:load-complete" for e in events), "the load"
                    )
                    time.sleep(1)
                    told = [
                        e
                        for e in self.events()[count:]
                        if e["type"].startswith(Selecting)
                        and e["role"] != "document web"
                        and (e["on"] or not e["type"].startswith("object:state-changed"))
                    ]
                    self.assertEqual(told, [])
        # The listener does hear a selection: one the person makes.
        opened = self.pages["en"]
        opened.click("UnitsIn")
        opened.keys(Keys.ESCAPE)
        count = len(self.events())
        opened.keys(Keys.DOWN)
        self.events_after(
            count,
            lambda events: any(e["type"] == "object:state-changed:selected" and e["on"] for e in events),
            "the selection of a unit",
        )

    def test_each_result_is_told_once(self):
        conversion, found = cases.Conversions[0], cases.FoundScales[0]
        expected = [
            f"{shown.AccessibleNames[written]} {text}"
            for _, written, text in (conversion.expected, conversion.expected, found.expected)
        ]
        opened = self.pages["en"]
        opened.open()
        count = len(self.events())
        for case in (conversion, conversion, found):
            opened.fill(cases.entries(case), then_click="Run")

        def of_the_status(events):
            return [e for e in events if e["id"] == "Status" and e["type"] != "object:text-changed:delete"]

        self.events_after(
            count, lambda events: len(of_the_status(events)) >= len(expected), "every result in the status"
        )
        # Time for a second telling of any, which would come after.
        time.sleep(1)
        told = of_the_status(self.events()[count:])
        self.assertEqual([e["type"] for e in told], ["object:text-changed:insert"] * len(expected))
        self.assertEqual([said(e["data"]) for e in told], expected)
        # Each a text of its own, not the one before: told, not taken for
        # the same event again.
        self.assertEqual(len({e["data"] for e in told[:2]}), 2)


class OrcaTest(unittest.TestCase):
    """The page heard through Orca, the desktop's screen reader, as its
    command starts it (tests/screen_reader.py), with Chromium on the same
    desktop."""

    def test_orca_reads_the_page_as_it_loads_and_says_a_result(self):
        desktop = screen_reader.Desktop(self, screen="1280x1024x24")
        driver, quit = browser.start(prefs={"intl.accept_languages": "en"}, desktop={**desktop.env, **Accessible})
        self.addCleanup(quit)
        opened = page.Page(site_server.shared().url, driver)
        opened.open()
        # Orca reads the page from its top as it loads, where a unit list
        # that told of its selection would have it read that list alone.
        desktop.wait_to_hear(
            [shown.MainTitle, shown.Photograph, *(shown.AccessibleNames[name] for name in ("ScaleIn", "ScaleOut"))]
        )
        conversion = cases.Conversions[0]
        _, written, text = conversion.expected
        before = len(desktop.utterances())
        opened.fill(cases.entries(conversion), then_click="Run")
        desktop.wait_to_hear([f"{shown.AccessibleNames[written]} {text}"], before)
        desktop.end()


if __name__ == "__main__":
    if sys.argv[1:2] == ["listen"]:
        listen(sys.argv[2])
    else:
        unittest.main()
