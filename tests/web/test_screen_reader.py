"""The page as a screen reader gets it: Chromium runs, not headless, on a
desktop of the test's own (tests/screen_reader.py: an X server and a D-Bus
session where AT-SPI starts its bus as on a desktop), where a listener of
the test's own (pyatspi) takes down the page's events that a screen reader
acts on, and where Orca, as its command starts it, reads the page.

As the page loads, in English and in a language read from the right, none
of its controls tells of a selection, an active item or the focus: Orca
reads such an event out as if the person had gone to the control, and
turns to focus mode. A selection the person makes is told, as ever. Each
result Calculate writes is told once, as one text, the same result again
as well.

scripts/install-deps --web (and --tests) installs Xvfb, D-Bus, AT-SPI,
pyatspi and Orca; without one the test fails. The listener runs as this file with the
argument "listen", under Debian's Python, which has pyatspi."""

import json
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys

import page
from tests import screen_reader
from tests.expected import cases, shown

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


def said(text):
    """A text as a screen reader says it: blanks, the no-break space among
    them, are not said."""
    return " ".join(text.split())


def moving_pointer(desktop):
    """Moves the pointer to and fro over the middle of the browser's window
    (tests/web/browser.py's size) for two seconds, from now on."""
    moves = []
    for _ in range(20):
        moves += ["mousemove", "620", "440", "sleep", "0.05", "mousemove", "660", "460", "sleep", "0.05"]
    return desktop.start(["xdotool", *moves], "pointer.log")


class ScreenReaderTest(unittest.TestCase):
    """The page's events over AT-SPI, as a screen reader takes them."""

    def setUp(self):
        # A desktop of the test's own (tests/screen_reader.py), with the
        # listener, and a browser there in each language.
        self.desktop = screen_reader.Desktop(self, orca=False, screen="1280x1024x24")
        self.log = self.desktop.home / "events.log"
        listening = self.desktop.start_reading(["/usr/bin/python3", __file__, "listen", str(self.log)])
        self.assertEqual(listening, "listening", "The listener did not start: is python3-pyatspi installed?")
        desktop = {**self.desktop.env, **Accessible}
        self.pages = {
            language: page.in_language(asked, self.addCleanup, desktop) for language, asked in Languages.items()
        }

    def events(self):
        """Every event taken down so far, each a whole line."""
        return [json.loads(line) for line in self.log.read_text(encoding="utf-8").split("\n")[:-1]]

    def events_after(self, count, until, what):
        """The events after the first count, once until(them) holds."""
        deadline = time.monotonic() + screen_reader.PATIENCE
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
                    # A mouse that moves over the page as it loads, as a
                    # window that opens under the pointer moves it.
                    moving = moving_pointer(self.desktop)
                    # Open once every control is a screen reader's, the
                    # load heard, and a moment on for whatever follows it.
                    opened.open(untouched=True)
                    moving.wait()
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
        opened.open(untouched=True)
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
        opened = page.in_language("en", self.addCleanup, {**desktop.env, **Accessible})
        moving = moving_pointer(desktop)
        opened.open(untouched=True)
        moving.wait()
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
