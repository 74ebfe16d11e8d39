"""The page on a phone held in one hand, 390 x 740 CSS pixels (a phone's
browser with its bars): the controls in the window's reading order, every
entry control, Calculate and the Result in view without scrolling under
the photograph's banner, nothing to scroll sideways, every target big
enough for a finger, every text whole, and a keyboard with "/". With the
keyboard up (the page 460 px high, or less), what Enter writes, and the
"Error" box, come into view."""

import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page
import site_server
from tests.expected import cases, shown

Phone = {"width": 390, "height": 740, "deviceScaleFactor": 3, "mobile": True}

# With the keyboard up: as tall as the brief's 460 px, and shorter, where
# the Result lies below the fold.
KeyboardUp = [460, 360]

# The window's reading order: the entry controls, each after the caption
# that names it, then the buttons.
Column = [id for control in page.Entries for id in (shown.CaptionOf.get(control), control) if id] + list(shown.Buttons)
Targets = page.Entries + list(shown.Buttons)
Captions = list(shown.Captions)
# What a person at the bench needs in view at once.
AtOnce = page.Entries + ["Run"]

_Layout = """
const boxes = {};
for (const id of arguments[0]) {
  const e = document.getElementById(id);
  const box = e.getBoundingClientRect();
  boxes[id] = { left: box.left, right: box.right, top: box.top, bottom: box.bottom, height: box.height,
                width: box.width,
                clipped: e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight + 1 };
}
const photo = document.querySelector('.photograph');
const shown = photo.getBoundingClientRect();
return { boxes, width: window.innerWidth, height: window.innerHeight, scrollY: window.scrollY,
         scrollWidth: document.documentElement.scrollWidth, bodyScrollWidth: document.body.scrollWidth,
         photo: { width: shown.width, height: shown.height, top: shown.top, bottom: shown.bottom,
                  loaded: photo.complete && photo.naturalWidth > 0,
                  visible: getComputedStyle(photo).visibility === 'visible' &&
                           getComputedStyle(photo).display !== 'none' } };
"""

# The scale lists' drop-down buttons, by their field.
_DropDowns = """
return Object.fromEntries(arguments[0].map((id) => {
  const box = document.getElementById(id).parentElement.querySelector('button').getBoundingClientRect();
  return [id, { width: box.width, height: box.height }];
}));
"""


def metrics(height):
    return dict(Phone, height=height)


class PhoneTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)
        cls.page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", Phone)
        cls.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cls.page.open()

    @classmethod
    def tearDownClass(cls):
        cls.page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        cls.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def layout(self, ids=Column):
        return self.page.driver.execute_script(_Layout, ids)

    def assert_no_sideways_scroll(self, layout):
        self.assertEqual(layout["width"], 390)
        self.assertLessEqual(layout["scrollWidth"], layout["width"])
        self.assertLessEqual(layout["bodyScrollWidth"], layout["width"])

    def assert_in_view(self, layout, id):
        box = layout["boxes"][id]
        self.assertGreaterEqual(box["top"], 0, f"{id} lies above the view")
        self.assertLessEqual(box["bottom"], layout["height"], f"{id} lies below the view")
        self.assertGreaterEqual(box["left"], 0, f"{id} lies left of the view")
        self.assertLessEqual(box["right"], layout["width"], f"{id} lies right of the view")

    def test_nothing_scrolls_sideways(self):
        self.assert_no_sideways_scroll(self.layout())

    def test_the_controls_in_the_window_reading_order(self):
        # Each after the one before it: below it, or beside it on its row.
        boxes = self.layout()["boxes"]
        for before, after in zip(Column, Column[1:]):
            with self.subTest(f"{before}, then {after}"):
                first, then = boxes[before], boxes[after]
                below = first["bottom"] <= then["top"] + 0.5
                beside = (
                    then["left"] >= first["right"] and then["top"] < first["bottom"] and first["top"] < then["bottom"]
                )
                self.assertTrue(below or beside, f"{after} is neither below {before} nor to its right")

    def test_the_entries_calculate_and_result_are_in_view_under_the_photograph(self):
        layout = self.layout(AtOnce + Captions)
        self.assertEqual((layout["height"], layout["scrollY"]), (740, 0))
        for id in AtOnce:
            with self.subTest(id):
                self.assert_in_view(layout, id)
        # The photograph a banner across the top, above them all.
        photo = layout["photo"]
        self.assertTrue(photo["loaded"])
        self.assertTrue(photo["visible"])
        self.assertEqual(photo["width"], 390)
        self.assertGreater(photo["height"], 100)
        self.assertLessEqual(photo["bottom"], min(layout["boxes"][id]["top"] for id in AtOnce + Captions))

    def test_every_target_is_at_least_44_px(self):
        boxes = self.layout(Targets)["boxes"]
        for id in Targets:
            with self.subTest(id):
                self.assertGreaterEqual(boxes[id]["height"], 44)
                self.assertGreaterEqual(boxes[id]["width"], 44)
        for id, box in self.page.driver.execute_script(_DropDowns, shown.ScaleLists).items():
            with self.subTest(f"{id}'s drop-down button"):
                self.assertGreaterEqual(box["height"], 44)
                self.assertGreaterEqual(box["width"], 44)

    def test_every_text_is_whole(self):
        layout = self.layout(Column)
        for id in Column:
            with self.subTest(id):
                self.assert_in_view(dict(layout, height=float("inf")), id)
                if id in Captions or id in shown.Buttons:
                    self.assertFalse(layout["boxes"][id]["clipped"], "its text is cut off")

    def test_the_keyboard_offers_a_slash(self):
        # A text keyboard: "/" is on it, as on no numeric or decimal pad.
        for id in page.TypedEntries:
            with self.subTest(id):
                element = self.page.element(id)
                self.assertEqual(element.get_attribute("type"), "text")
                self.assertEqual(element.get_attribute("inputmode"), "text")

    def test_a_scale_list_drops_down_within_the_screen_and_a_tap_picks(self):
        self.page.open()
        for id in shown.ScaleLists:
            with self.subTest(id):
                field = self.page.element(id)
                field.find_element(By.XPATH, "./following-sibling::button").click()
                items = self.page.driver.find_elements(By.CSS_SELECTOR, f"#{id}Items [role=option]")
                list_id = field.get_attribute("aria-controls")
                layout = self.layout([list_id])
                self.assert_in_view(layout, list_id)
                self.assertEqual(layout["scrollY"], 0)
                self.assertGreaterEqual(min(item.size["height"] for item in items), 44)
                items[-1].click()
                self.assertEqual(self.page.state()[id], self.page.items(id)[-1])
                self.assertFalse(self.page.element(list_id).is_displayed())

    def test_calculates_and_fits_its_boxes(self):
        self.page.open()
        self.page.fill(
            cases.Converting,
            then_click="Run",
        )
        self.assertEqual(self.page.state()["ValueOut"], "20.0")
        self.page.type_into("ValueIn", "abc")
        self.page.click("Run")
        self.assertTrue(self.page.state()["error"])
        self.assert_no_sideways_scroll(self.layout(["ErrorDialog", "ErrorOK"]))
        self.assertGreaterEqual(self.layout(["ErrorOK"])["boxes"]["ErrorOK"]["height"], 44)
        self.page.click("ErrorOK")
        self.assertEqual(self.page.state()["focus"], "ValueIn")
        self.page.click("Help")
        layout = self.layout(["HelpForm", "Close"])
        self.assert_no_sideways_scroll(layout)
        self.assertLessEqual(layout["boxes"]["HelpForm"]["right"], 390)
        self.assertGreaterEqual(layout["boxes"]["Close"]["height"], 44)
        self.page.click("Close")
        self.assertFalse(self.page.state()["help"])

    def test_with_the_keyboard_up_enter_brings_what_it_wrote_into_view(self):
        driver = self.page.driver
        try:
            for height in KeyboardUp:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics(height))
                self.page.open()
                for case in (cases.Conversions[0], cases.FoundScales[0], cases.Failures[7]):
                    entries = case._asdict()
                    kind, written, text = case.expected
                    self.page.fill(entries)
                    for field in page.TypedEntries:
                        with self.subTest(f"{height} px high, {case.name}, Enter in {field}"):
                            if kind == "writes":
                                # What the last run wrote, back as it was typed.
                                self.page.type_into(written, entries[written])
                            driver.execute_script("window.scrollTo(0, 0)")
                            self.page.click(field)
                            self.page.keys(Keys.END, Keys.ENTER)
                            if kind == "writes":
                                self.assertEqual(self.page.state()[written], text)
                                self.assert_in_view(self.layout([written]), written)
                            else:
                                self.assertTrue(self.page.state()["error"])
                                self.assert_in_view(self.layout(["ErrorDialog"]), "ErrorDialog")
                                self.page.keys(Keys.ENTER)
                                self.assertEqual(self.page.state()["focus"], text)
                                self.assert_in_view(self.layout([text]), text)
        finally:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", Phone)


if __name__ == "__main__":
    unittest.main()
