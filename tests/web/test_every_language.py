"""The page in every language the site has, each asked for as a browser
asks (its language list): every catalogue's texts lie whole in their boxes
on a desktop screen and a phone, with the help open; the "Error" box's OK
is Qt's own word for it in each language, as on the desktop; and the
catalogue the page picks is the one the desktop program picks, on every
row of tests/data/language_choice.json that a browser can ask for.
test_language.py tries the translated page itself, in German and
Japanese.

One browser, its language list changed for each language in turn."""

import re
import unittest

import page
import site_server
import test_accessibility
import test_language
from i18n import catalogues
from i18n.qt_texts import ButtonsContext, OkButton, qt_text
from tests.expected import language_choice, shown

Sizes = test_accessibility.Sizes

# A language tag as a browser's list holds it: "zh-Hant-HK", "pt-BR", "TR".
BrowserTag = re.compile(r"[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*")

# Every text of the windows that is rendered and does not fit its box.
_Cut = """
return [...document.querySelectorAll('[data-context] *')]
  .filter((e) => e.getClientRects().length > 0 && getComputedStyle(e).display !== 'inline' &&
                 e.childElementCount === 0 && e.textContent.trim() &&
                 (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight + 1))
  .map((e) => `${e.id || e.tagName}: "${e.textContent}" ${e.scrollWidth}x${e.scrollHeight} ` +
              `in ${e.clientWidth}x${e.clientHeight}`);
"""


class EveryLanguageTest(unittest.TestCase):
    def test_every_catalogue_whole_in_its_boxes_with_help_open(self):
        # One browser, its language list set for each catalogue in turn.
        driver, quit = test_language.chromium(test_language.EnglishFirst)
        self.addCleanup(quit)
        opened = page.Page(site_server.shared().url, driver)
        agent = driver.execute_script("return navigator.userAgent")
        for code in catalogues.codes():
            # A browser's name for the catalogue's language: "pt-BR" for pt_BR.
            tag = language_choice.tag(code)
            driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": tag})
            for size, metrics in Sizes.items():
                with self.subTest(f"{tag}, {size}"):
                    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
                    opened.open()
                    self.assertEqual(driver.execute_script("return document.documentElement.lang"), tag)
                    self.assertEqual(driver.execute_script(_Cut), [])
                    opened.click("Help")
                    self.assertEqual(driver.execute_script(_Cut), [])

    def test_the_error_boxs_ok_says_what_qt_says_for_ok(self):
        # The desktop's "Error" box says Qt's own word for OK, from Qt's
        # catalogue of the language: so does the page's, in English and in
        # every language the site has.
        words = {"en": shown.OK}
        for code in catalogues.codes():
            words[language_choice.tag(code)] = qt_text(code, ButtonsContext, OkButton)
        # Qt's catalogues are read: not every language's word is OK.
        self.assertNotEqual(set(words.values()), {shown.OK})
        driver, quit = test_language.chromium(test_language.EnglishFirst)
        self.addCleanup(quit)
        opened = page.Page(site_server.shared().url, driver)
        agent = driver.execute_script("return navigator.userAgent")
        for tag, word in words.items():
            with self.subTest(tag):
                driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": tag})
                opened.open()
                self.assertEqual(driver.execute_script("return document.documentElement.lang"), tag)
                opened.type_into("ValueIn", "abc")
                opened.click("Run")
                self.assertTrue(opened.state()["error"])
                ok = opened.element("ErrorOK")
                self.assertEqual((ok.text, ok.accessible_name), (word, word))

    def test_the_catalogue_users_expect(self):
        # The browser's list and the page's language, on every row of the
        # table that the desktop program's rule runs too (catalogue_choice_test)
        # whose languages a browser can ask for: tags as a browser writes
        # them, not a desktop's LANG ("de_DE.UTF-8").
        rows = [row for row in language_choice.Rows if row.asked and all(map(BrowserTag.fullmatch, row.asked))]
        self.assertGreater(len(rows), len(language_choice.Rows) // 2)
        driver, quit = test_language.chromium(test_language.EnglishFirst)
        self.addCleanup(quit)
        opened = page.Page(site_server.shared().url, driver)
        agent = driver.execute_script("return navigator.userAgent")
        for row in rows:
            wanted = ",".join(row.asked)
            with self.subTest(wanted):
                driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": wanted})
                opened.open()
                lang = driver.execute_script("return document.documentElement.lang")
                self.assertEqual(lang, language_choice.tag(row.speaks))


if __name__ == "__main__":
    unittest.main()
