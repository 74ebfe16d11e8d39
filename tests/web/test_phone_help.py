"""The help and the captions as a phone shows them, in English and in
Russian: in a phone's layout the help speaks of what is on that screen
(its phone wording of the texts that name a click or the right side of the
window), its Close is in reach as soon as it opens, and every caption
starts where the others do; at a desktop's width the help keeps its
designed wording and the Result caption its designed blanks."""

import unittest

import browser
import page
import shown
import site_server
import test_language

Phone = {"width": 390, "height": 740, "deviceScaleFactor": 3, "mobile": True}
Desktop = {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False}

# The browser's language list, and the catalogue each should get (English:
# none).
Languages = {"en": None, "ru": "ru"}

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


class PhoneHelpTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = {}
        for language, code in Languages.items():
            driver, quit = browser.start(prefs={"intl.accept_languages": language})
            cls.addClassCleanup(quit)
            cls.pages[language] = (page.Page(site_server.shared().url, driver), code)

    def open(self, language, metrics):
        opened, code = self.pages[language]
        opened.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        self.addCleanup(opened.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        opened.open()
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
