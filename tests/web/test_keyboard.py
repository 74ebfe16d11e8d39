"""Enter, the "Error" box, Clear and Help, by keyboard and mouse as a
person uses them."""

import unittest

from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.keys import Keys

import page
import site_server
from tests.expected import cases, shown

# The help's texts by their ids: its first heading has none, its name
# being the main window's Help button's, which keeps it.
Help = [("heading" if name == "Help" else name, text) for name, text in shown.Help]

# The help's texts as shown: of a text in two wordings, the one shown.
HelpTexts = """
const help = document.getElementById('HelpForm');
const shown = (e) => e.childElementCount === 0 ? e.textContent
  : [...e.children].filter((w) => getComputedStyle(w).display !== 'none').map((w) => w.textContent).join('');
return [...help.querySelectorAll('.client > :not(button)')].map((e) => [e.id || e.className, shown(e)]);
"""

# Each entry control and how many Tabs reach it from ScaleIn, the first.
Reached = {"ScaleIn": 0, "ScaleOut": 1, "ValueIn": 2, "UnitsIn": 3, "ValueOut": 4, "UnitsOut": 5}


class KeyboardTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)

    def setUp(self):
        self.page.open()

    def tab_to(self, id):
        self.page.click("ScaleIn")
        if Reached[id]:
            self.page.keys(*[Keys.TAB] * Reached[id])
        self.assertEqual(self.page.state()["focus"], id)

    def test_enter_in_each_entry_control_calculates(self):
        for id in Reached:
            with self.subTest(id):
                self.page.fill(cases.Converting)
                self.tab_to(id)
                self.page.keys(Keys.ENTER)
                state = self.page.state()
                self.assertFalse(state["error"])
                self.assertEqual(state["ValueOut"], "20.0")
                self.assertEqual(state["focus"], id)
                self.page.click("Clear")

    def test_enter_in_a_unit_list_keeps_its_item(self):
        # The engine's case "cm to m".
        self.page.fill(
            {"ScaleIn": "1/1", "ScaleOut": "1/1", "UnitsIn": "cm", "UnitsOut": "m", "ValueIn": "1", "ValueOut": "0"}
        )
        for id in ("UnitsIn", "UnitsOut"):
            self.page.type_into("ValueOut", "0")
            self.tab_to(id)
            self.page.keys(Keys.ENTER)
            state = self.page.state()
            self.assertEqual((state["UnitsIn"], state["UnitsOut"], state["ValueOut"]), ("cm", "m", "0.01"))

    def test_a_failure_by_enter_shows_the_box_until_ok(self):
        self.page.fill(dict(cases.Converting, ValueIn="abc", ValueOut="7"))
        self.page.click("ValueIn")
        self.page.keys(Keys.END, Keys.ENTER)
        state = self.page.state()
        # The Enter that ran the command does not also close the box.
        self.assertTrue(state["error"])
        self.assertEqual(state["message"], "Invalid Value to Convert From")
        self.assertEqual(state["focus"], "ErrorOK")
        # The box is modal: the window behind it takes no click.
        with self.assertRaises(ElementClickInterceptedException):
            self.page.click("Clear")
        self.assertEqual(self.page.state()["focus"], "ErrorOK")
        self.page.keys(Keys.ENTER)
        state = self.page.state()
        self.assertFalse(state["error"])
        self.assertEqual((state["focus"], state["ValueIn"], state["ValueOut"]), ("ValueIn", "abc", "7"))

    def test_escape_and_ok_close_the_box_and_focus_the_control_at_fault(self):
        for close in ("escape", "click"):
            with self.subTest(close):
                self.page.fill(dict(cases.Converting, ScaleOut="?", ValueOut="0"))
                self.page.click("Run")
                state = self.page.state()
                self.assertEqual((state["error"], state["message"]), (True, "Zero is Invalid Value To"))
                title = self.page.element("ErrorDialog").accessible_name
                self.assertEqual(title, "Error")
                if close == "escape":
                    self.page.keys(Keys.ESCAPE)
                else:
                    self.page.click("ErrorOK")
                state = self.page.state()
                self.assertFalse(state["error"])
                self.assertEqual(state["focus"], "ValueOut")
                self.assertEqual(state["ScaleOut"], "?")

    def test_the_box_has_one_button_ok(self):
        buttons = self.page.driver.execute_script(
            'return [...document.querySelectorAll("#ErrorDialog button")].map((b) => b.textContent)'
        )
        self.assertEqual(buttons, ["OK"])

    def test_clear_sets_both_values_to_0_and_leaves_the_rest(self):
        # The engine's case "in against mm".
        self.page.fill(
            {"ScaleIn": "1/48", "ScaleOut": "?", "UnitsIn": "in", "UnitsOut": "mm", "ValueIn": "1", "ValueOut": "10"}
        )
        self.page.click("Run")
        found = self.page.state()
        self.assertEqual(found["ScaleOut"], "1/121")
        self.page.click("Clear")
        state = self.page.state()
        self.assertEqual(state, dict(found, ValueIn="0", ValueOut="0", focus="Clear"))

    def test_help_opens_once_with_its_texts_and_closes(self):
        self.page.click("Help")
        state = self.page.state()
        self.assertTrue(state["help"])
        self.assertEqual(state["focus"], "Close")
        self.assertEqual(self.page.element("HelpForm").accessible_name, shown.HelpTitle)
        self.assertEqual([tuple(text) for text in self.page.driver.execute_script(HelpTexts)], Help)
        self.page.click("Help")
        self.assertEqual(self.page.driver.execute_script('return document.querySelectorAll("dialog[open]").length'), 1)
        self.page.click("Close")
        self.assertFalse(self.page.state()["help"])
        self.assertFalse(self.page.element("HelpForm").is_displayed())
        self.page.click("Help")
        self.assertTrue(self.page.state()["help"])

    def test_enter_or_escape_in_help_closes_it(self):
        for key in (Keys.ENTER, Keys.ESCAPE):
            with self.subTest(repr(key)):
                self.page.click("Help")
                self.assertEqual(self.page.state()["focus"], "Close")
                self.page.keys(key)
                self.assertFalse(self.page.state()["help"])

    def test_the_window_stays_usable_beside_help(self):
        self.page.click("Help")
        self.page.fill(cases.Converting)
        self.page.click("Run")
        state = self.page.state()
        self.assertEqual((state["help"], state["ValueOut"]), (True, "20.0"))


if __name__ == "__main__":
    unittest.main()
