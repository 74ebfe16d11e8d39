"""The scale lists as a person uses them, by keyboard and mouse: each a
field that keeps what is typed, with its drop-down button and a list that
shows all of the engine's items at once on a desktop screen, picked from by
the arrow keys and Enter or by a click, closed by Escape; Enter with the
list closed calculates. A screen reader finds the field, a combobox, and
not the button, which is the mouse's."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page
import site_server
from tests.expected import cases, shown

ScaleLists = ["ScaleIn", "ScaleOut"]

# Roles of text, not of a control: a caption's words, which name a list too.
TextRoles = {"StaticText", "InlineTextBox", "LabelText"}

# The list, its field's state, and every item's box.
_Shown = """
const field = document.getElementById(arguments[0]);
const list = document.getElementById(field.getAttribute('aria-controls'));
const active = field.getAttribute('aria-activedescendant');
const box = (e) => { const b = e.getBoundingClientRect();
                     return { top: b.top, bottom: b.bottom, left: b.left, right: b.right, height: b.height }; };
const at = (b) => document.elementFromPoint((b.left + b.right) / 2, (b.top + b.bottom) / 2);
const options = [...list.querySelectorAll('[role=option]')];
return {
  open: !list.hidden && list.getClientRects().length > 0,
  fieldExpanded: field.getAttribute('aria-expanded'),
  active: active ? document.getElementById(active).textContent : null,
  selected: options.filter((o) => o.getAttribute('aria-selected') === 'true').map((o) => o.textContent),
  items: options.map((o) => ({ text: o.textContent, box: box(o), onTop: at(box(o)) === o })),
  scrolls: list.scrollHeight > list.clientHeight,
  list: box(list), view: { width: innerWidth, height: innerHeight },
};
"""


class ScaleListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)
        cls.page.driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False},
        )

    @classmethod
    def tearDownClass(cls):
        cls.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def setUp(self):
        self.page.open()

    def shown(self, id):
        return self.page.driver.execute_script(_Shown, id)

    def button(self, id):
        return self.page.element(id).find_element(By.XPATH, "./following-sibling::button")

    def option(self, id, text):
        list_id = self.page.element(id).get_attribute("aria-controls")
        for option in self.page.element(list_id).find_elements(By.CSS_SELECTOR, "[role=option]"):
            if option.text == text:
                return option
        raise AssertionError(f"{id} offers no {text!r}")

    def assert_open_with_every_item_in_view(self, id):
        shown = self.shown(id)
        self.assertTrue(shown["open"])
        self.assertEqual(shown["fieldExpanded"], "true")
        self.assertEqual([item["text"] for item in shown["items"]], self.page.items(id))
        self.assertFalse(shown["scrolls"], "the list scrolls on a screen with room for all of it")
        for item in shown["items"]:
            with self.subTest(item=item["text"]):
                self.assertGreaterEqual(item["box"]["top"], 0)
                self.assertLessEqual(item["box"]["bottom"], shown["view"]["height"])
                self.assertTrue(item["onTop"], "something lies over it")

    def assert_closed(self, id):
        shown = self.shown(id)
        self.assertFalse(shown["open"])
        self.assertEqual((shown["fieldExpanded"], shown["active"]), ("false", None))

    def test_the_button_and_alt_down_show_every_item_at_once(self):
        for id in ScaleLists:
            for way in ("button", "Alt+Down"):
                with self.subTest(f"{id} by {way}"):
                    self.page.open()
                    if way == "button":
                        self.button(id).click()
                    else:
                        self.page.click(id)
                        self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL)
                    self.assert_open_with_every_item_in_view(id)
                    state = self.page.state()
                    # The focus stays in the field, which keeps its text.
                    self.assertEqual((state["focus"], state[id]), (id, "1/1"))
                    self.assertIsNone(self.shown(id)["active"])
                    self.button(id).click()
                    self.assert_closed(id)

    def test_the_field_names_its_list_and_active_item_to_a_screen_reader(self):
        field = self.page.element("ScaleOut")
        self.assertEqual(field.aria_role, "combobox")
        self.page.click("ScaleOut")
        self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL, Keys.DOWN)
        list_element = self.page.element(field.get_attribute("aria-controls"))
        self.assertEqual(list_element.aria_role, "listbox")
        self.assertEqual(list_element.accessible_name, field.accessible_name)
        active = self.page.element(field.get_attribute("aria-activedescendant"))
        self.assertEqual(active.aria_role, "option")
        shown = self.shown("ScaleOut")
        self.assertEqual(shown["selected"], [shown["active"]])

    def test_a_screen_reader_finds_each_field_and_no_arrow(self):
        # Chromium's accessibility tree, as a screen reader gets it: each
        # scale list one combobox of its name (with its list of that name
        # while the list is down), the arrow beside it no control of its
        # own; the window's buttons its three.
        for down in (None, *ScaleLists):
            with self.subTest(dropped_down=down):
                self.page.open()
                if down:
                    self.page.click(down)
                    self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL)
                    self.assertTrue(self.shown(down)["open"])
                nodes = self.page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                controls = [
                    (node["role"]["value"], node.get("name", {}).get("value"))
                    for node in nodes
                    if not node.get("ignored") and node["role"]["value"] not in TextRoles
                ]
                for id in ScaleLists:
                    name = shown.AccessibleNames[id]
                    expected = ["combobox", "listbox"] if id == down else ["combobox"]
                    self.assertEqual([role for role, named in controls if named == name], expected, id)
                self.assertEqual(
                    sorted(named for role, named in controls if role == "button"), sorted(shown.Buttons.values())
                )

    def test_keys_pick_an_item(self):
        items = self.page.items("ScaleOut")
        after_1_1 = items[items.index("1/1") + 1]
        enter, alt_up = [Keys.ENTER], [Keys.ALT, Keys.UP, Keys.NULL]
        alt_down = [Keys.ALT, Keys.DOWN, Keys.NULL]
        for name, keys, picked, commit in [
            ("Alt+Down, Up: the last", alt_down + [Keys.UP], items[-1], enter),
            ("Up on the first: the last", alt_down + [Keys.DOWN, Keys.UP], items[-1], alt_up),
            ("Alt+Down, Down: the first", alt_down + [Keys.DOWN], items[0], alt_up),
            ("Down on the last: the first", alt_down + [Keys.UP, Keys.DOWN], items[0], enter),
            ("Down opens at the item typed", [Keys.DOWN], "1/1", enter),
            ("Down twice: the one after the item typed", [Keys.DOWN, Keys.DOWN], after_1_1, alt_up),
        ]:
            with self.subTest(name):
                self.page.open()
                self.page.click("ScaleOut")
                self.page.keys(*keys)
                self.assertEqual(self.shown("ScaleOut")["active"], picked)
                self.page.keys(*commit)
                state = self.page.state()
                self.assertEqual(state["ScaleOut"], picked)
                # Picking is not calculating.
                self.assertEqual((state["ValueOut"], state["error"], state["focus"]), ("0", False, "ScaleOut"))
                self.assert_closed("ScaleOut")

    def test_a_click_picks_an_item(self):
        for id in ScaleLists:
            for text in (self.page.items(id)[-1], self.page.items(id)[0]):
                with self.subTest(f"{text} in {id}"):
                    self.button(id).click()
                    self.option(id, text).click()
                    state = self.page.state()
                    self.assertEqual((state[id], state["focus"], state["ValueOut"]), (text, id, "0"))
                    self.assert_closed(id)

    def test_escape_closes_and_keeps_the_text(self):
        for keys in ([Keys.ALT, Keys.DOWN, Keys.NULL], [Keys.DOWN, Keys.DOWN, Keys.DOWN], []):
            with self.subTest(keys=len(keys)):
                self.page.type_into("ScaleOut", "1/35")
                self.page.keys(*keys, Keys.ESCAPE)
                state = self.page.state()
                self.assertEqual((state["ScaleOut"], state["focus"], state["error"]), ("1/35", "ScaleOut", False))
                self.assert_closed("ScaleOut")

    def test_typed_text_stays_as_typed(self):
        # The start of several items, of one, of none; typed into the
        # field alone or with its list down and an item active.
        for typed, list_down in (("1/3", False), ("1/35", True), ("1/7", True), ("1:48", False)):
            with self.subTest(typed=typed, list_down=list_down):
                self.page.type_into("ScaleIn", "")
                if list_down:
                    self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL, Keys.DOWN)
                self.page.keys(typed)
                self.assertEqual(self.page.state()["ScaleIn"], typed)
                # A typed key leaves no item active.
                self.assertIsNone(self.shown("ScaleIn")["active"])
                self.page.keys(Keys.TAB)
                self.assertEqual(self.page.state()["ScaleIn"], typed)
                self.assert_closed("ScaleIn")

    def test_enter_calculates_with_the_list_closed_and_picks_with_it_open(self):
        for id in ScaleLists:
            with self.subTest(id):
                self.page.open()
                self.page.fill(cases.Converting)
                self.page.click(id)
                self.page.keys(Keys.DOWN, Keys.ENTER)
                self.assertEqual(self.page.state()["ValueOut"], "0", "Enter on an item calculated")
                self.page.keys(Keys.ENTER)
                self.assertEqual(self.page.state()["ValueOut"], "20.0")
                # Open but with no item active, Enter closes the list and
                # calculates as the field reads.
                self.page.type_into("ValueOut", "0")
                self.page.click(id)
                self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL, Keys.ENTER)
                self.assertEqual(self.page.state()["ValueOut"], "20.0")
                self.assert_closed(id)

    def test_a_click_elsewhere_or_tab_closes_the_list(self):
        for leave in ("click", "tab"):
            with self.subTest(leave):
                self.page.open()
                self.button("ScaleIn").click()
                self.assertTrue(self.shown("ScaleIn")["open"])
                if leave == "click":
                    # Clear, beside the list, changes nothing here.
                    self.page.click("Clear")
                else:
                    self.page.keys(Keys.TAB)
                self.assert_closed("ScaleIn")
                self.assertEqual(self.page.state()["ScaleIn"], "1/1")

    def test_a_short_screen_scrolls_the_list_within_it(self):
        driver = self.page.driver
        driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride", {"width": 800, "height": 300, "deviceScaleFactor": 1, "mobile": False}
        )
        try:
            self.page.open()
            self.page.click("ScaleOut")
            self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL, Keys.UP)
            shown = self.shown("ScaleOut")
            self.assertTrue(shown["scrolls"])
            self.assertGreaterEqual(shown["list"]["top"], 0)
            self.assertLessEqual(shown["list"]["bottom"], shown["view"]["height"])
            # The active item, the last, scrolled into view.
            last = shown["items"][-1]
            self.assertEqual(shown["active"], last["text"])
            self.assertTrue(last["onTop"])
            self.option("ScaleOut", last["text"]).click()
            self.assertEqual(self.page.state()["ScaleOut"], last["text"])
        finally:
            driver.execute_cdp_cmd(
                "Emulation.setDeviceMetricsOverride",
                {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False},
            )


if __name__ == "__main__":
    unittest.main()
