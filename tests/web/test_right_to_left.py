"""The page in a language written from right to left, Hebrew asked for as
"he-IL" and Arabic as "ar", on a desktop screen and on a phone: the
document reads from the right and the main window is its design mirrored
(From to the right of To, each caption over its own control and its text
at the right), the photograph as taken; what is typed and what Calculate
writes read as typed, in fields that stand their text at the right; the
"Error" box in the language; and every scale, number and form the help
quotes reads in the order English writes it, as the browser lays it out.
A scale's text keeps clear of its list's arrow, drawn at the left, and on
a phone stands in line with the values' text."""

import unittest

from selenium.webdriver.common.keys import Keys

import page
import test_accessibility
from i18n import catalogues
from tests.expected import shown

# The browser's language list, and the catalogue it should get.
Asked = {"he-IL": "he", "ar": "ar"}

Sizes = test_accessibility.Sizes

# The phone of the scales' text, as tall as a phone's screen without its
# browser's bars: its width is what counts.
ScaleSizes = {"desktop": Sizes["desktop"], "phone": dict(Sizes["phone"], height=844)}

# A scale as typed, and the fields whose text a scale stands in line with
# on a phone, one under the other.
Scale = "1/83.82"
Values = ["ValueIn", "ValueOut"]

# The scale list's arrow, by its field.
_Arrow = """
const box = document.getElementById(arguments[0]).parentElement.querySelector('button').getBoundingClientRect();
return { left: box.left, right: box.right };
"""

_Boxes = """
return Object.fromEntries(arguments[0].map((id) => {
  const e = document.getElementById(id);
  const box = e.getBoundingClientRect();
  const range = document.createRange();
  range.selectNodeContents(e);
  const text = range.getBoundingClientRect();
  return [id, { left: box.left, right: box.right, top: box.top, bottom: box.bottom,
                textLeft: text.left, textRight: text.right }];
}));
"""

_Field = """
const style = getComputedStyle(document.getElementById(arguments[0]));
return { direction: style.direction, align: style.textAlign };
"""

# Each scale, number or form a visible text of the elements quotes ("1/n",
# "2.5", "?"), where one of its characters does not stand left of the next
# on the same line. Words ("Tavrel") are left to the text's own direction.
_OutOfOrder = """
const found = [];
for (const element of document.querySelectorAll(arguments[0])) {
  if (element.getClientRects().length === 0) continue;
  const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (node.parentElement.getClientRects().length === 0) continue;
    for (const form of node.data.matchAll(/[0-9A-Za-z?][0-9A-Za-z./?\u2060-]*/g)) {
      if (!/[0-9/?]|^n$/.test(form[0])) continue;
      // Its characters but the word joiners (U+2060), which draw nothing.
      const boxes = [...form[0]].flatMap((character, i) => {
        if (character === '\u2060') return [];
        const range = document.createRange();
        range.setStart(node, form.index + i);
        range.setEnd(node, form.index + i + 1);
        return [range.getBoundingClientRect()];
      });
      const apart = (box, i) => Math.abs(box.top - boxes[i - 1].top) >= 1 || box.left < boxes[i - 1].left;
      if (boxes.some((box, i) => i > 0 && apart(box, i))) {
        found.push(`${form[0]} in: ${node.data}`);
      }
    }
  }
}
return found;
"""

_Photograph = """
const photo = document.querySelector('.photo-frame .photograph').getBoundingClientRect();
const client = document.querySelector('#Converter > .client').getBoundingClientRect();
return { left: photo.left - client.left, top: photo.top - client.top, width: photo.width };
"""


class RightToLeftTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = {asked: page.in_language(asked, cls.addClassCleanup) for asked in [*Asked, "en"]}

    def open(self, asked, size):
        opened = self.pages[asked]
        opened.open_at(Sizes[size])
        return opened

    def test_the_window_mirrored_the_photograph_as_taken(self):
        ids = [id for control, caption in shown.CaptionOf.items() for id in (control, caption)]
        for asked, code in Asked.items():
            for size in Sizes:
                with self.subTest(asked=asked, size=size):
                    opened = self.open(asked, size)
                    driver = opened.driver
                    self.assertEqual(driver.execute_script("return document.documentElement.lang"), asked[:2])
                    self.assertEqual(driver.execute_script("return document.documentElement.dir"), "rtl")
                    boxes = driver.execute_script(_Boxes, ids)
                    for control, caption in shown.CaptionOf.items():
                        label, field = boxes[caption], boxes[control]
                        centre = (field["left"] + field["right"]) / 2
                        # Over its own control, its text at the right.
                        self.assertLessEqual(label["top"], field["top"], caption)
                        self.assertTrue(label["left"] <= centre <= label["right"], (caption, label, field))
                        self.assertLess(label["right"] - label["textRight"], label["textLeft"] - label["left"], caption)
                    if size == "desktop":
                        # From to the right of To, as the desktop mirrors it.
                        self.assertGreater(boxes["ScaleIn"]["left"], boxes["ScaleOut"]["right"])
                        self.assertGreater(boxes["ValueIn"]["left"], boxes["ValueOut"]["right"])
                        self.assertEqual(
                            driver.execute_script(_Photograph),
                            self.open("en", size).driver.execute_script(_Photograph),
                        )

    def test_a_conversion_reads_as_typed_in_fields_standing_at_the_right(self):
        for asked in Asked:
            for size in Sizes:
                with self.subTest(asked=asked, size=size):
                    opened = self.open(asked, size)
                    opened.type_into("ValueIn", "-4.86")
                    opened.keys(Keys.ENTER)
                    self.assertEqual(opened.state()["ValueOut"], "-4.86")
                    for field in ("ValueIn", "ValueOut", "ScaleIn", "ScaleOut"):
                        self.assertEqual(
                            opened.driver.execute_script(_Field, field), {"direction": "ltr", "align": "right"}, field
                        )

    def test_a_scale_clear_of_its_arrow_and_in_line_with_the_values(self):
        # The arrow stands at the field's end, on the left where the page
        # reads from the right; the text at the other side, where a value
        # stands its text: the right, or the left in English.
        for asked in [*Asked, "en"]:
            rtl = asked != "en"
            for size, metrics in ScaleSizes.items():
                with self.subTest(asked=asked, size=size):
                    opened = self.pages[asked]
                    opened.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
                    opened.open()
                    for id in shown.ScaleLists:
                        opened.type_into(id, Scale)
                    values = [opened.text_box(id) for id in Values]
                    for id in shown.ScaleLists:
                        left, right = opened.text_box(id)
                        arrow = opened.driver.execute_script(_Arrow, id)
                        self.assertTrue(right <= arrow["left"] or left >= arrow["right"], (id, left, right, arrow))
                        self.assertEqual(arrow["left"] < left, rtl, id)
                        if size == "phone":
                            for value in values:
                                self.assertAlmostEqual(right if rtl else left, value[1] if rtl else value[0], delta=0.5)

    def test_the_error_box_in_the_language(self):
        for asked, code in Asked.items():
            texts = catalogues.finished(code)
            for size in Sizes:
                with self.subTest(asked=asked, size=size):
                    opened = self.open(asked, size)
                    opened.type_into("ValueIn", "abc")
                    opened.click("Run")
                    state = opened.state()
                    self.assertTrue(state["error"])
                    self.assertEqual(state["message"], texts["Failure"][shown.Messages["InvalidValueFrom"]])
                    self.assertEqual(opened.element("ErrorOK").text, shown.Languages[code]["ok"])
                    self.assertEqual(opened.driver.execute_script(_OutOfOrder, "#ErrorDialog"), [])

    def test_the_help_quotes_scales_and_numbers_as_english_writes_them(self):
        for asked in Asked:
            for size in Sizes:
                with self.subTest(asked=asked, size=size):
                    opened = self.open(asked, size)
                    opened.click("Help")
                    self.assertEqual(opened.driver.execute_script(_OutOfOrder, "#HelpForm"), [])
                    self.assertEqual(opened.driver.execute_script(_OutOfOrder, "#Converter"), [])


if __name__ == "__main__":
    unittest.main()
