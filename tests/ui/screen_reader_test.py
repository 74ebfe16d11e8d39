"""What a screen reader gets of the program, and what it says of it.

The program (TAVREL_PROGRAM, the built tavrel) runs on a desktop of the
test's own (tests/screen_reader.py): an X server, a D-Bus session with its
accessibility bus and, where the test listens, Orca as its command starts
it. The test reads the help window over that bus as assistive technology
reads it (pyatspi), and it hears Orca say the answers, the names of the
fields, the "Error" box and the help. The texts expected are the tests'
own (tests/data/shown.json and cases.json, read through tests.expected),
and in another language its catalogue's translations
(i18n/catalogues.py).

Reading a window over AT-SPI runs as this file with the argument "window",
in the test's own session.

Run by ctest as ui.screen_reader; by hand:
  TAVREL_PROGRAM=build/ui/tavrel PYTHONPATH=. /usr/bin/python3 tests/ui/screen_reader_test.py
"""

import json
import os
import subprocess
import sys
import time
import unittest


from i18n import catalogues
from tests import screen_reader
from tests.expected import cases, shown

PATIENCE = screen_reader.PATIENCE


def print_window(pid, title):
    """Prints, as JSON, the top-level window named title of the program
    running as pid, as AT-SPI gives it to assistive technology: its role,
    name and description, and its children in their order, each with its
    role, name, whether it shows, the kinds of its relations to other
    objects with the names of their targets, and its top edge in the
    window. Fails where the program has no such window."""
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
                        "relations": [
                            [relation.getRelationType().value_nick, relation.getTarget(0).name]
                            for relation in child.getRelationSet()
                        ],
                        "top": child.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y,
                    }
                )
            print(
                json.dumps(
                    {
                        "role": window.getRoleName(),
                        "name": window.name,
                        "description": window.description,
                        "children": children,
                    }
                )
            )
            return 0
    return 1


def help_texts(language):
    """The help's texts in their order, as the program shows them in
    language: its catalogue's translation of each, English's where it has
    none."""
    if language == "en":
        return [text for _, text in shown.Help]
    translated = catalogues.finished(language, ["HelpForm"]).get("HelpForm", {})
    return [translated.get(text, text) for _, text in shown.Help]


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.program = os.environ.get("TAVREL_PROGRAM", "")
        self.assertTrue(os.access(self.program, os.X_OK), f"TAVREL_PROGRAM={self.program!r} is no program")

    def start(self, desktop, language="en"):
        """The program on desktop in language, with the keyboard; Orca, if
        it listens, has said the window's title and the field that has the
        focus by its name."""
        program = desktop.start(
            [self.program],
            f"tavrel-{language}.out",
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            LANGUAGE=language,
        )
        desktop.focus(shown.MainTitle)
        if desktop.orca is not None:
            desktop.wait_to_hear([shown.MainTitle])
        return program

    def window(self, desktop, program, title):
        """The program's window named title as AT-SPI gives it, once it has it."""
        read = []

        def found():
            done = subprocess.run(
                [sys.executable, __file__, "window", str(program.pid), title],
                env=desktop.env,
                timeout=PATIENCE,
                capture_output=True,
                text=True,
            )
            read[:] = [done.stdout] if done.returncode == 0 else []
            return read

        deadline = time.monotonic() + PATIENCE
        while not found():
            self.assertLess(time.monotonic(), deadline, f"AT-SPI has no window {title!r} of the program")
            time.sleep(0.2)
        return json.loads(read[0])

    def test_help_window_is_a_dialog_described_by_its_texts_in_reading_order(self):
        desktop = screen_reader.Desktop(self, orca=False)
        program = self.start(desktop)
        # Tab from the value field, where the window opens, to Help; Enter.
        desktop.xdotool("key", "Tab", "Return")
        window = self.window(desktop, program, shown.HelpTitle)
        # A dialog, whose description a screen reader reads when it opens:
        # every text, in reading order.
        self.assertEqual(window["role"], "dialog")
        self.assertEqual(window["name"], shown.HelpTitle)
        self.assertEqual(window["description"], "\n".join(text for _, text in shown.Help))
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
                # Each text is the dialog's, so that a screen reader reads
                # the description rather than the texts one by one.
                if child["role"] == "label":
                    self.assertEqual(child["relations"], [["label-for", shown.HelpTitle]])

    def enter(self, desktop, case, texts):
        """Types the texts of case into the scale lists and value fields,
        from the value field that has the focus (the unit lists keep their
        millimetres), and goes back to it. Orca names each field as the Tab
        key reaches it, by its name before what it holds (texts, the
        window's texts by control, which the typing updates)."""
        entries = cases.entries(case)
        self.assertEqual((entries["UnitsIn"], entries["UnitsOut"]), ("mm", "mm"))
        # ValueIn, Help, Run, ScaleOut, ScaleIn, ValueOut, Clear, UnitsIn,
        # UnitsOut: the window's tab order.
        desktop.xdotool("key", "ctrl+a")
        desktop.xdotool("type", entries["ValueIn"])
        for control, tabs in (("ScaleOut", 3), ("ScaleIn", 1), ("ValueOut", 1)):
            heard = [shown.AccessibleNames[control]]
            if control in shown.ScaleLists:
                heard.append(texts[control])
            desktop.hear(heard, *["Tab"] * tabs)
            desktop.xdotool("key", "ctrl+a")
            desktop.xdotool("type", entries[control])
        desktop.hear([shown.AccessibleNames["ValueIn"]], *["Tab"] * 4)
        texts.update(entries)

    def test_orca_says_every_answer_and_each_field_by_its_name(self):
        desktop = screen_reader.Desktop(self)
        self.start(desktop)
        desktop.wait_to_hear([shown.AccessibleNames["ValueIn"]])
        texts = dict(shown.Started)
        for case in (cases.Conversions[0], cases.FoundScales[0]):
            with self.subTest(case.name):
                self.enter(desktop, case, texts)
                # Enter calculates; the result is said where the focus
                # stays, by the name of the control it is written into.
                _, control, text = case.expected
                desktop.hear([f"{shown.AccessibleNames[control]} {text}"], "Return")
                texts[control] = text
        failure = next(case for case in cases.Failures if case.expected[2] == "ValueIn")
        desktop.xdotool("key", "ctrl+a")
        desktop.xdotool("type", failure.ValueIn)
        desktop.hear([shown.ErrorTitle, shown.Messages[failure.expected[1]], shown.OK], "Return")
        # OK closes the box and the focus is back in the value field (the
        # keyboard back with the window, as a window manager gives it); Tab
        # to Help, and Enter.
        desktop.xdotool("key", "Return")
        desktop.focus(shown.MainTitle)
        desktop.hear([shown.Buttons["Help"]], "Tab")
        desktop.hear([shown.HelpTitle, *help_texts("en"), shown.Close], "Return")
        said = " ".join(map(screen_reader.spoken, desktop.end()))
        # The help once: as the dialog's description, not also text by text.
        for text in help_texts("en"):
            self.assertEqual(said.count(screen_reader.spoken(text)), 1, text)
        # A field is said by its own name, never by the whole caption over
        # it ("Value to Convert From : Units").
        for control, caption in shown.CaptionOf.items():
            if screen_reader.spoken(shown.Captions[caption]) != screen_reader.spoken(shown.AccessibleNames[control]):
                self.assertNotIn(screen_reader.spoken(shown.Captions[caption]), said)

    def test_orca_reads_the_help_whole_in_a_language_that_writes_no_blanks(self):
        desktop = screen_reader.Desktop(self)
        program = None
        for language in ("zh_CN", "ja"):
            with self.subTest(language):
                if program is not None:
                    program.terminate()
                    program.wait(PATIENCE)
                program = self.start(desktop, language)
                # Tab from the value field to Help, and Enter.
                desktop.hear([shown.Languages[language]["helpTitle"], *help_texts(language)], "Tab", "Return")
        desktop.end()


if __name__ == "__main__":
    if sys.argv[1:2] == ["window"]:
        sys.exit(print_window(int(sys.argv[2]), sys.argv[3]))
    unittest.main()
