"""What Calculate writes, as a person sees and hears it, in English and in
Hebrew, on a desktop screen and a phone: the text in its field, shown from
its first character however long it is; and the same text told once to a
screen reader, by the page's status as Chromium's accessibility tree gives
it to one (a polite live region), with the focus where it was and nothing
else on the screen changed, again when Calculate writes the same text
again. A failure tells nothing there: the "Error" box says it."""

import unittest

from selenium.webdriver.common.keys import Keys

import page
import test_accessibility
from tests.expected import cases

# The browser's language list, by the language it gives the page.
Languages = {"en": "en", "he": "he-IL"}

Sizes = test_accessibility.Sizes

# What the run writes, found with the engine: a scale or a value wider
# than the field that takes it, at the sizes it is wider at. The run is
# from that field, where a person typed last and whose text it shows to
# its end (the value's longer than the result), or by Calculate.
Long = [
    (
        "100 m as 1 mm: 1/100000",
        {"ScaleIn": "1/1", "ScaleOut": "?", "ValueIn": "100", "UnitsIn": "m", "ValueOut": "1", "UnitsOut": "mm"},
        "ScaleOut",
        "1/100000",
        ["desktop"],
    ),
    (
        "10^30 m in mm: 1 and 33 zeros",
        {
            "ScaleIn": "1/1",
            "ScaleOut": "1/1",
            "ValueIn": "1" + "0" * 30,
            "UnitsIn": "m",
            "ValueOut": "9" * 60,
            "UnitsOut": "mm",
        },
        "ValueOut",
        "1" + "0" * 33 + ".0",
        ["desktop", "phone"],
    ),
    (
        "10^30 m as 1 mm: 1/1 and 33 zeros",
        {
            "ScaleIn": "1/1",
            "ScaleOut": "?",
            "ValueIn": "1" + "0" * 30,
            "UnitsIn": "m",
            "ValueOut": "1",
            "UnitsOut": "mm",
        },
        "ScaleOut",
        "1/1" + "0" * 33,
        ["desktop", "phone"],
    ),
]

# The bounding box, in CSS pixels, of the pixels that differ between two
# screenshots (PNG, base64) of the page; null where none does. Decoded from
# their bytes, so that the page's policy has no say.
_Changed = """
const [before, after] = arguments;
const done = arguments[arguments.length - 1];
const decoded = (base64) =>
  createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' }));
const pixels = (image) => {
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, image.width, image.height).data;
};
Promise.all([decoded(before), decoded(after)]).then(([one, two]) => {
  if (one.width !== two.width || one.height !== two.height) {
    done({ left: 0, top: 0, right: Infinity, bottom: Infinity });
    return;
  }
  const [a, b] = [pixels(one), pixels(two)];
  let box = null;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) {
      const x = (i / 4) % one.width;
      const y = Math.floor(i / 4 / one.width);
      box = box ?? { left: x, top: y, right: x + 1, bottom: y + 1 };
      box = { left: Math.min(box.left, x), top: Math.min(box.top, y),
              right: Math.max(box.right, x + 1), bottom: Math.max(box.bottom, y + 1) };
    }
  }
  const scale = devicePixelRatio;
  done(box && { left: box.left / scale, top: box.top / scale, right: box.right / scale, bottom: box.bottom / scale });
});
"""

_Box = """
const box = document.getElementById(arguments[0]).getBoundingClientRect();
return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
"""

# Where a field's text can stand, inside its border and padding; how far
# the field is scrolled, and which way it reads.
_Field = """
const field = document.getElementById(arguments[0]);
const box = field.getBoundingClientRect();
const style = getComputedStyle(field);
return { left: box.left + field.clientLeft + parseFloat(style.paddingLeft),
         right: box.left + field.clientLeft + field.clientWidth - parseFloat(style.paddingRight),
         scrollLeft: field.scrollLeft, direction: style.direction };
"""


def screenshot(driver):
    return driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]


def status(driver):
    """The page's status as Chromium's accessibility tree gives it to a
    screen reader: (how live it is, its text as it stands)."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    by_id = {node["nodeId"]: node for node in nodes}
    found = [node for node in nodes if not node.get("ignored") and node.get("role", {}).get("value") == "status"]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} statuses in the page's accessibility tree, not one")
    live = {prop["name"]: prop["value"].get("value") for prop in found[0].get("properties", [])}.get("live")

    def text(node):
        if node.get("role", {}).get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(by_id[child]) for child in node.get("childIds", []) if child in by_id)

    return live, text(found[0])


def said(text):
    """A text as a screen reader says it: blanks, the no-break space among
    them, are not said."""
    return " ".join(text.split())


class WrittenTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = {language: page.in_language(asked, cls.addClassCleanup) for language, asked in Languages.items()}
        for opened in cls.pages.values():
            opened.driver.set_script_timeout(30)

    def open(self, language, size):
        opened = self.pages[language]
        opened.open_at(Sizes[size])
        return opened

    def focus_run(self, opened):
        """Tab to Calculate from the field the focus is in."""
        for _ in page.Entries:
            if opened.state()["focus"] == "Run":
                return
            opened.keys(Keys.TAB)
        self.assertEqual(opened.state()["focus"], "Run")

    def test_a_result_is_told_once_and_nothing_else_changes(self):
        for language in Languages:
            for size in Sizes:
                opened = self.open(language, size)
                driver = opened.driver
                live, told = status(driver)
                self.assertEqual((live, said(told)), ("polite", ""), "told before any result")
                for case in (cases.Conversions[0], cases.FoundScales[0]):
                    _, written, text = case.expected
                    with self.subTest(case=case.name, language=language, size=size):
                        opened.fill(cases.entries(case))
                        self.focus_run(opened)
                        before = screenshot(driver)
                        opened.keys(Keys.ENTER)
                        state = opened.state()
                        self.assertEqual((state[written], state["focus"], state["error"]), (text, "Run", False))
                        live, told = status(driver)
                        self.assertEqual(live, "polite")
                        self.assertEqual(said(told), f"{opened.element(written).accessible_name} {text}")
                        # The field written, and nothing else, drawn anew.
                        changed = driver.execute_async_script(_Changed, before, screenshot(driver))
                        field = driver.execute_script(_Box, written)
                        self.assertIsNotNone(changed)
                        for edge in ("left", "top"):
                            self.assertGreaterEqual(changed[edge], field[edge] - 0.5, (changed, field))
                        for edge in ("right", "bottom"):
                            self.assertLessEqual(changed[edge], field[edge] + 0.5, (changed, field))

    def test_the_same_result_again_is_told_again(self):
        for language in Languages:
            for size in Sizes:
                with self.subTest(language=language, size=size):
                    opened = self.open(language, size)
                    driver = opened.driver
                    opened.fill(cases.Converting)
                    self.focus_run(opened)
                    opened.keys(Keys.ENTER)
                    told = status(driver)[1]
                    before = screenshot(driver)
                    opened.keys(Keys.ENTER)
                    again = status(driver)[1]
                    # A change of the status's text, which a screen reader
                    # is told, to the same words.
                    self.assertNotEqual(again, told, "the status holds what it held: nothing to tell")
                    self.assertEqual(said(again), said(told))
                    self.assertIsNone(driver.execute_async_script(_Changed, before, screenshot(driver)))
                    self.assertEqual(opened.state()["focus"], "Run")

    def test_a_failure_tells_nothing_in_the_status(self):
        case = cases.Failures[0]
        for language in Languages:
            with self.subTest(language=language):
                opened = self.open(language, "desktop")
                opened.fill(cases.Converting, then_click="Run")
                told = status(opened.driver)
                opened.fill(cases.entries(case), then_click="Run")
                self.assertTrue(opened.state()["error"])
                # The window behind the box, the status with it, is out of
                # a screen reader's reach until the box is closed.
                opened.keys(Keys.ESCAPE)
                self.assertFalse(opened.state()["error"])
                self.assertEqual(status(opened.driver), told)

    def test_a_long_result_shows_from_its_first_character(self):
        for language in Languages:
            for size in Sizes:
                opened = self.open(language, size)
                driver = opened.driver
                for name, entries, written, text, sizes in Long:
                    for way in ("Enter", "Calculate") if size in sizes else ():
                        with self.subTest(name, language=language, size=size, way=way):
                            opened.fill(entries)
                            opened.click(written)
                            opened.keys(Keys.END)
                            if way == "Enter":
                                opened.keys(Keys.ENTER)
                            else:
                                opened.click("Run")
                            self.assertEqual(opened.state()[written], text)
                            field = driver.execute_script(_Field, written)
                            left, right = opened.text_box(written)
                            self.assertEqual(field["direction"], "ltr")
                            # Wider than the field, and its first character in it.
                            self.assertGreater(right - left, field["right"] - field["left"])
                            self.assertEqual(field["scrollLeft"], 0)
                            self.assertGreaterEqual(left, field["left"] - 0.5)


if __name__ == "__main__":
    unittest.main()
