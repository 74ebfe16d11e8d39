"""The main window as it opens on a desktop screen: its texts, lists,
captions, accessible names, designed geometry and tab order, which is the
page's reading order."""

import unittest

from selenium.webdriver.common.keys import Keys

import page
import site_server
from tests.expected import shown

# Left, top, width and height in twips, within F4N.
Designed = {
    "ScaleInLabel": (1440, 600, 2295, 255),
    "ScaleOutLabel": (4680, 600, 2175, 255),
    "ScaleIn": (2040, 960, 975, 315),
    "ScaleOut": (5160, 960, 975, 315),
    "ValueInLabel": (1320, 1440, 2895, 255),
    "ValueOutLabel": (4920, 1440, 1815, 375),
    "ValueIn": (1680, 1800, 1095, 315),
    "UnitsIn": (2760, 1800, 735, 315),
    "ValueOut": (4800, 1800, 1095, 315),
    "UnitsOut": (5880, 1800, 735, 315),
    "Help": (1560, 5280, 1215, 375),
    "Clear": (3720, 5280, 1215, 375),
    "Run": (5880, 5280, 1215, 375),
}

# As the window reads, row by row from the top, each row from the left.
ReadingOrder = ["ScaleIn", "ScaleOut", "ValueIn", "UnitsIn", "ValueOut", "UnitsOut", "Help", "Clear", "Run"]

# Every element of the window that Tab may reach, in the page's order,
# with its tabindex and box.
_Tabbable = """
return [...document.querySelectorAll('.main-window *')]
  .filter((e) => e.tabIndex >= 0 && e.getClientRects().length > 0 && !e.disabled)
  .map((e) => { const box = e.getBoundingClientRect();
                return { id: e.id, tabindex: e.getAttribute('tabindex'), top: box.top, left: box.left }; });
"""

# Each element's box relative to the photograph's (F4N), and the window's against the page.
_Boxes = """
const inner = document.querySelector('.photo-frame').getBoundingClientRect();
const boxes = {};
for (const id of arguments[0]) {
  const box = document.getElementById(id).getBoundingClientRect();
  boxes[id] = [box.left - inner.left, box.top - inner.top, box.width, box.height];
}
const client = document.querySelector('.main-window > .client').getBoundingClientRect();
return { boxes, client: [client.width, client.height],
         centre: [client.left + client.width / 2, client.top + client.height / 2],
         page: [document.documentElement.clientWidth, document.documentElement.clientHeight],
         photo: [inner.width, inner.height] };
"""


class WindowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)
        cls.page.driver.set_window_size(1280, 900)
        cls.page.open()

    def setUp(self):
        self.page.open()

    def test_opens_with_the_designed_texts(self):
        state = self.page.state()
        self.assertEqual({id: state[id] for id in page.Entries}, shown.Started)
        self.assertEqual(self.page.driver.title, shown.MainTitle)

    def test_calculate_right_after_start_shows_0_0(self):
        self.page.click("Run")
        state = self.page.state()
        self.assertFalse(state["error"])
        self.assertEqual(state["ValueOut"], "0.0")

    def test_lists_offer_their_items_in_order(self):
        self.assertEqual(self.page.items("ScaleIn"), shown.Scales)
        self.assertEqual(self.page.items("ScaleOut"), shown.Scales + [shown.FindScale])
        self.assertEqual(self.page.items("UnitsIn"), shown.Units)
        self.assertEqual(self.page.items("UnitsOut"), shown.Units)

    def test_scale_lists_take_typed_text_and_unit_lists_only_their_items(self):
        self.assertEqual(self.page.element("ScaleIn").tag_name, "input")
        self.assertEqual(self.page.element("UnitsIn").tag_name, "select")
        self.page.type_into("ScaleIn", "1/35")
        self.page.element("UnitsIn").click()
        self.page.keys("x")
        state = self.page.state()
        self.assertEqual(state["ScaleIn"], "1/35")
        self.assertIn(state["UnitsIn"], shown.Units)

    def test_picking_the_find_scale_item_changes_nothing_until_calculate(self):
        self.page.type_into("ScaleOut", shown.FindScale)
        state = self.page.state()
        self.assertEqual((state["ValueOut"], state["ScaleIn"], state["error"]), ("0", "1/1", False))

    def test_captions_are_the_designed_texts(self):
        for id, caption in {**shown.Captions, **shown.Buttons}.items():
            with self.subTest(id):
                self.assertEqual(
                    self.page.driver.execute_script("return document.getElementById(arguments[0]).textContent", id),
                    caption,
                )

    def test_controls_have_the_desktop_accessible_names(self):
        for id, name in shown.AccessibleNames.items():
            with self.subTest(id):
                self.assertEqual(self.page.element(id).accessible_name, name)
        self.assertEqual(self.page.driver.find_element("css selector", ".photograph").accessible_name, shown.Photograph)

    def test_controls_lie_where_designed_at_15_twips_a_pixel(self):
        layout = self.page.driver.execute_script(_Boxes, list(Designed))
        for id, twips in Designed.items():
            with self.subTest(id):
                expected = [value / 15 for value in twips]
                for actual, wanted in zip(layout["boxes"][id], expected):
                    self.assertAlmostEqual(actual, wanted, delta=0.5)
        self.assertEqual(layout["client"], [559, 401])
        self.assertEqual(layout["photo"], [561, 425])

    def test_the_window_is_centred(self):
        layout = self.page.driver.execute_script(_Boxes, [])
        x, y = layout["centre"]
        page_width, page_height = layout["page"]
        self.assertAlmostEqual(x, page_width / 2, delta=1)
        self.assertAlmostEqual(y, page_height / 2, delta=1)

    def test_tab_moves_through_the_controls_in_reading_order(self):
        tabbable = self.page.driver.execute_script(_Tabbable)
        self.assertEqual(
            [
                (each["id"], each["tabindex"])
                for each in tabbable
                if each["tabindex"] is not None and int(each["tabindex"]) > 0
            ],
            [],
        )
        as_shown = [each["id"] for each in sorted(tabbable, key=lambda each: (each["top"], each["left"]))]
        self.assertEqual(as_shown, ReadingOrder)
        self.page.click(as_shown[0])
        seen = [self.page.state()["focus"]]
        for _ in as_shown[1:]:
            self.page.keys("\t")
            seen.append(self.page.state()["focus"])
        self.assertEqual(seen, as_shown)
        # Shift+Tab goes back the same way.
        for _ in as_shown[1:]:
            self.page.keys(Keys.SHIFT, "\t", Keys.NULL)
            seen.append(self.page.state()["focus"])
        self.assertEqual(seen[len(as_shown) - 1 :], as_shown[::-1])

    def test_help_opens_beside_the_window_where_the_screen_has_room(self):
        driver = self.page.driver
        boxes = (
            "const box = (e) => { const b = e.getBoundingClientRect(); "
            "return { left: b.left, right: b.right, top: b.top, bottom: b.bottom }; };"
            'return [box(document.querySelector(".main-window")), box(document.getElementById("HelpForm")),'
            "        document.documentElement.clientWidth, document.documentElement.clientHeight];"
        )
        for width, height, room in [(1280, 900, True), (800, 600, False)]:
            with self.subTest(f"{width} x {height}"):
                driver.execute_cdp_cmd(
                    "Emulation.setDeviceMetricsOverride",
                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False},
                )
                try:
                    self.page.open()
                    self.page.click("Help")
                    main, help, page_width, page_height = driver.execute_script(boxes)
                finally:
                    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
                # Whole on the screen, in any case.
                self.assertGreaterEqual(min(help["left"], help["top"]), 0)
                self.assertLessEqual(help["right"], page_width)
                self.assertLessEqual(help["bottom"], page_height)
                if room:
                    apart = (
                        help["left"] >= main["right"]
                        or help["right"] <= main["left"]
                        or help["top"] >= main["bottom"]
                        or help["bottom"] <= main["top"]
                    )
                    self.assertTrue(apart, f"help {help} lies over the window {main}")
                    self.assertGreaterEqual(main["left"], 0)
                    self.assertLessEqual(main["right"], page_width)

    # The rendering each screen picks, from fewest pixels to most (Chromium
    # keeps using a larger rendering it already has): the window's 584 px
    # at 1x and 2x, a phone's full width at 2x and 3x.
    Renderings = [
        ((1280, 900, 1, False), "apron-jet-584.avif", 584),
        ((390, 844, 2, True), "apron-jet-780.avif", 780),
        ((1280, 900, 2, False), "apron-jet-1168.avif", 1168),
        ((390, 844, 3, True), "apron-jet-1168.avif", 1168),
    ]

    def test_the_photograph_is_the_rendering_made_for_the_screen(self):
        driver = self.page.driver
        shown = """
const photo = document.querySelector('.photograph');
const done = arguments[arguments.length - 1];
const load = () => {
  const image = new Image();
  image.onload = () => done([photo.currentSrc, image.naturalWidth]);
  image.onerror = () => done([photo.currentSrc, 0]);
  image.src = photo.currentSrc;
};
photo.complete ? load() : photo.addEventListener('load', load, { once: true });
"""
        try:
            for (width, height, scale, mobile), file, pixels in self.Renderings:
                with self.subTest(width=width, scale=scale):
                    driver.execute_cdp_cmd(
                        "Emulation.setDeviceMetricsOverride",
                        {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile},
                    )
                    self.page.open()
                    source, natural = driver.execute_async_script(shown)
                    self.assertTrue(source.endswith("/photo/" + file), source)
                    self.assertEqual(natural, pixels)
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main()
