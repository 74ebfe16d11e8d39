"""The help and the captions as a phone shows them, in English and in
Russian: in a phone's layout the help speaks of what is on that screen
(its phone wording of the texts that name a click or the right side of the
window), its Close is in reach as soon as it opens, and every caption
starts where the others do; at a desktop's width the help keeps its
designed wording and the Result caption its designed blanks.

On a phone the open help covers the whole screen, a long help (English)
and a short one (Korean, Chinese) alike: a tap anywhere, where Calculate,
Clear, Help or a field lay, reaches the help and nothing else until Close;
and no text of the help ever lies under Close, wherever it is scrolled to.
A screen reader hears the help as the dialog it is, named by its title and
described by its texts in their order, at either width."""

import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

import page
import test_language
from tests.expected import shown

Phone = {"width": 390, "height": 740, "deviceScaleFactor": 3, "mobile": True}
Desktop = {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False}

# The browser's language list, and the catalogue each should get (English:
# none).
Languages = {"en": None, "ru": "ru"}
# A help longer than a phone's screen, and two shorter ones.
Covering = {"en": None, "ko": "ko", "zh-CN": "zh_CN"}
# What a screen reader is told of the help, checked at both widths.
Heard = {"en": None, "ko": "ko"}

# The main window's controls a tap must no longer reach under the open help.
UnderTheHelp = ["Run", "Clear", "Help", "ValueIn"]

Captions = list(shown.Captions)

# Each help text that has two wordings, as shown now.
_Wordings = """
return Object.fromEntries(arguments[0].map((id) => {
  const shown = [...document.getElementById(id).children].filter((w) => getComputedStyle(w).display !== 'none');
  return [id, shown.map((w) => w.textContent)];
}));
"""

# Where each caption's first character that is not a blank starts.
_TextStarts = """
return Object.fromEntries(arguments[0].map((id) => {
  const node = [...document.getElementById(id).childNodes].find((n) => n.nodeType === 3 && n.textContent.trim());
  const at = node.textContent.search(/\\S/);
  const range = document.createRange();
  range.setStart(node, at);
  range.setEnd(node, at + 1);
  const box = document.getElementById(id).getBoundingClientRect();
  return [id, { text: range.getBoundingClientRect().left, box: box.left }];
}));
"""

# Close's box and the help's scrolling once it has opened.
_Close = """
const box = document.getElementById('Close').getBoundingClientRect();
return { top: box.top, bottom: box.bottom, height: window.innerHeight,
         scrolled: document.getElementById('HelpForm').scrollTop,
         tall: document.getElementById('HelpForm').scrollHeight > window.innerHeight };
"""


# What lies at points of the screen: for each control named, whether the
# element at its centre is the help's; for each point of a grid over the
# whole screen, the same.
_Hits = """
const help = document.getElementById('HelpForm');
const inHelp = (x, y) => help.contains(document.elementFromPoint(x, y));
const centres = Object.fromEntries(arguments[0].map((id) => {
  const box = document.getElementById(id).getBoundingClientRect();
  return [id, inHelp(box.left + box.width / 2, box.top + box.height / 2)];
}));
const grid = [];
for (const across of [0.01, 0.25, 0.5, 0.75, 0.99]) {
  for (const down of [0.01, 0.25, 0.5, 0.75, 0.9, 0.99]) {
    if (!inHelp(across * innerWidth, down * innerHeight)) grid.push([across, down]);
  }
}
return { centres, missed: grid };
"""

# From now on, every press and click whose target is in the main window,
# kept in window.reached.
_Reached = """
window.reached = [];
for (const type of ['pointerdown', 'click']) {
  document.addEventListener(type, (event) => {
    if (document.getElementById('Converter').contains(event.target)) {
      window.reached.push(`${type} on ${event.target.id || event.target.tagName}`);
    }
  }, true);
}
"""

# Where a control's centre is on the screen.
_Centre = """
const box = document.getElementById(arguments[0]).getBoundingClientRect();
return [box.left + box.width / 2, box.top + box.height / 2];
"""

# The help scrolled to a share of the way down (every element of it that
# scrolls); then each of its texts' boxes as far as they are in sight
# (cut by every box above them that clips), and Close's box.
_InSight = """
const [share] = arguments;
const help = document.getElementById('HelpForm');
const close = document.getElementById('Close');
let scrolled = 0;
for (const each of [help, ...help.querySelectorAll('*')]) {
  if (each.scrollHeight > each.clientHeight && getComputedStyle(each).overflowY !== 'visible') {
    each.scrollTop = share * (each.scrollHeight - each.clientHeight);
    scrolled += each.scrollTop;
  }
}
const plain = (box) => ({ left: box.left, top: box.top, right: box.right, bottom: box.bottom });
const cut = (box, by) => ({ left: Math.max(box.left, by.left), top: Math.max(box.top, by.top),
                            right: Math.min(box.right, by.right), bottom: Math.min(box.bottom, by.bottom) });
const texts = [help, ...help.querySelectorAll('*')].filter((each) => !close.contains(each) &&
  each.getClientRects().length > 0 &&
  [...each.childNodes].some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim()));
const seen = texts.map((text) => {
  let box = cut(plain(text.getBoundingClientRect()), { left: 0, top: 0, right: innerWidth, bottom: innerHeight });
  for (let above = text.parentElement; above; above = above.parentElement) {
    if (getComputedStyle(above).overflowY !== 'visible') {
      box = cut(box, plain(above.getBoundingClientRect()));
    }
  }
  return { text: text.textContent.slice(0, 40), ...box };
}).filter((box) => box.right > box.left && box.bottom > box.top);
return { scrolled, seen, close: plain(close.getBoundingClientRect()), height: innerHeight };
"""


def tap(driver, x, y):
    """A finger's tap at a point of the screen, whatever lies there."""
    finger = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    finger.pointer_action.move_to_location(round(x), round(y)).pointer_down().pointer_up()
    finger.perform()


def overlap(one, other):
    across = min(one["right"], other["right"]) > max(one["left"], other["left"])
    down = min(one["bottom"], other["bottom"]) > max(one["top"], other["top"])
    return across and down


class PhoneHelpTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = {
            language: (page.in_language(language, cls.addClassCleanup), code)
            for language, code in {**Languages, **Covering, **Heard}.items()
        }

    def open(self, language, metrics):
        opened, code = self.pages[language]
        self.addCleanup(opened.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        opened.open_at(metrics)
        return opened, code

    def wordings(self, code):
        """The help's desktop and phone wordings of the texts that have
        both, in the language: English's own, or its catalogue's."""
        designed = dict(shown.Help)
        texts = test_language.catalogue(code)["HelpForm"] if code else {}
        return {
            id: (texts.get(designed[id], designed[id]), texts.get(phone, phone))
            for id, phone in shown.PhoneHelp.items()
        }

    def help_texts(self, code, phone):
        """The help's texts in their order, as the layout words them, in
        the language: English's own, or its catalogue's."""
        translated = test_language.catalogue(code)["HelpForm"] if code else {}
        texts = []
        for id, designed in shown.Help:
            text = shown.PhoneHelp.get(id, designed) if phone else designed
            texts.append(translated.get(text, text))
        return texts

    def test_the_help_on_a_phone_says_what_the_phone_shows(self):
        for language in Languages:
            with self.subTest(language):
                opened, code = self.open(language, Phone)
                opened.click("Help")
                found = opened.driver.execute_script(_Wordings, list(shown.PhoneHelp))
                self.assertEqual(found, {id: [phone] for id, (_, phone) in self.wordings(code).items()})

    def test_the_help_at_a_desktops_width_keeps_its_designed_wording(self):
        for language in Languages:
            with self.subTest(language):
                opened, code = self.open(language, Desktop)
                opened.click("Help")
                found = opened.driver.execute_script(_Wordings, list(shown.PhoneHelp))
                self.assertEqual(found, {id: [desktop] for id, (desktop, _) in self.wordings(code).items()})

    def test_close_is_in_reach_as_soon_as_the_help_opens(self):
        for language in Languages:
            with self.subTest(language):
                opened, _ = self.open(language, Phone)
                opened.click("Help")
                close = opened.driver.execute_script(_Close)
                # The text is longer than the screen: Close stays in reach
                # without scrolling to its end.
                self.assertTrue(close["tall"])
                self.assertEqual(close["scrolled"], 0)
                self.assertGreaterEqual(close["top"], 0)
                self.assertLessEqual(close["bottom"], close["height"])
                opened.click("Close")
                self.assertFalse(opened.state()["help"])

    def test_the_open_help_takes_every_tap_on_a_phone(self):
        for language in Covering:
            with self.subTest(language):
                opened, _ = self.open(language, Phone)
                # A value Calculate fails on, so that a tap that reached it
                # would open the "Error" box.
                opened.type_into("ValueIn", "1,5")
                opened.click("Help")
                hits = opened.driver.execute_script(_Hits, UnderTheHelp)
                self.assertEqual(hits, {"centres": {id: True for id in UnderTheHelp}, "missed": []})
                # Nor does the keyboard reach the window under it.
                opened.keys(Keys.TAB)
                self.assertNotIn(opened.state()["focus"], page.Entries + list(shown.Buttons))
                # A tap where each control lies: the help's, whatever of it
                # lies there (Close, which closes it, or a text). None
                # reaches the window, to calculate, clear or focus a field.
                centres = {id: opened.driver.execute_script(_Centre, id) for id in UnderTheHelp}
                opened.driver.execute_script(_Reached)
                for id, centre in centres.items():
                    if not opened.state()["help"]:
                        opened.click("Help")
                        opened.driver.execute_script("window.reached.splice(0)")
                    tap(opened.driver, *centre)
                    state = opened.state()
                    reached = opened.driver.execute_script("return window.reached.splice(0)")
                    self.assertEqual(
                        (reached, state["error"], state["ValueIn"], state["ValueOut"]), ([], False, "1,5", "0"), id
                    )
                if opened.state()["help"]:
                    opened.click("Close")
                # Closed, the same tap is Calculate's again.
                tap(opened.driver, *centres["Run"])
                state = opened.state()
                self.assertEqual((state["help"], state["error"]), (False, True))

    def test_no_text_of_the_help_lies_under_close_wherever_it_is_scrolled(self):
        for language in Covering:
            opened, _ = self.open(language, Phone)
            opened.click("Help")
            scrolled = {}
            for share in (0, 0.5, 1):
                with self.subTest(language=language, scrolled=share):
                    found = opened.driver.execute_script(_InSight, share)
                    scrolled[share] = found["scrolled"]
                    self.assertTrue(found["seen"])
                    self.assertGreaterEqual(found["close"]["top"], 0)
                    self.assertLessEqual(found["close"]["bottom"], found["height"])
                    self.assertEqual([box for box in found["seen"] if overlap(box, found["close"])], [])
            if language == "en":
                # The English help is longer than the screen: it did scroll.
                self.assertLess(scrolled[0], scrolled[0.5])
                self.assertLess(scrolled[0.5], scrolled[1])

    def test_a_screen_reader_hears_the_help_as_a_dialog_told_by_its_texts(self):
        for language, code in Heard.items():
            title = test_language.catalogue(code)["HelpForm"][shown.HelpTitle] if code else shown.HelpTitle
            for size, metrics in (("phone", Phone), ("desktop", Desktop)):
                with self.subTest(language=language, size=size):
                    opened, _ = self.open(language, metrics)
                    opened.click("Help")
                    driver = opened.driver
                    document = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
                    help = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document, "selector": "#HelpForm"})
                    node = driver.execute_cdp_cmd(
                        "Accessibility.getPartialAXTree", {"nodeId": help["nodeId"], "fetchRelatives": False}
                    )["nodes"][0]
                    self.assertEqual((node["role"]["value"], node["name"]["value"]), ("dialog", title))
                    heard = " ".join(node.get("description", {}).get("value", "").split())
                    texts = [" ".join(text.split()) for text in self.help_texts(code, size == "phone")]
                    self.assertEqual(heard, " ".join(texts))

    def test_the_captions_line_up_on_a_phone(self):
        for language in Languages:
            with self.subTest(language):
                opened, _ = self.open(language, Phone)
                starts = opened.driver.execute_script(_TextStarts, Captions)
                lefts = {id: round(start["text"], 1) for id, start in starts.items()}
                self.assertEqual(len(set(lefts.values())), 1, lefts)

    def test_the_result_caption_keeps_its_designed_blanks_at_a_desktops_width(self):
        opened, _ = self.open("en", Desktop)
        starts = opened.driver.execute_script(_TextStarts, ["ValueOutLabel"])["ValueOutLabel"]
        self.assertGreater(starts["text"] - starts["box"], 2)


if __name__ == "__main__":
    unittest.main()
