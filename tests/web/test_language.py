"""The page in the browser's language, from the desktop program's
catalogues (i18n/tavrel_<code>.ts, as i18n/catalogues.py reads them):
German and Japanese browsers get every text of the windows' designs, the
"Error" box and the failures' messages in their language, also from the
service worker's cache, and axe finds nothing wrong; a browser that asks
for English first gets the page as it is and asks for no catalogue.
test_every_language.py tries every other language the site has.

Headless Chromium takes navigator.languages from the intl.accept_languages
preference (or --accept-lang), not from --lang."""

import unittest

from selenium.webdriver.common.keys import Keys

import browser
import page
import site_server
import test_accessibility
import test_offline
from i18n import catalogues
from tests.expected import shown

# The browser's language list, and the catalogue it should get.
Translated = {"de": "de-DE,de,en-US,en", "ja": "ja"}
# A German in the list, after English: English wins.
EnglishFirst = "en-US,en,de"


Sizes = test_accessibility.Sizes

# Every element of the windows, with its context, its own text (leaf
# elements only) and accessible names, in document order: of the page as
# it is, and of the page as the server sent it (English). Lists' items and
# fields' values are data, and left out.
_Texts = """
const done = arguments[arguments.length - 1];
const data = 'input, select, option, ul, li';
const texts = (doc) => [...doc.querySelectorAll('[data-context]')].flatMap((part) =>
  [part, ...part.querySelectorAll('*')].filter((e) => !e.parentElement.closest(data)).map((e) => ({
    context: part.dataset.context,
    text: e.childElementCount === 0 && !e.matches(data) ? e.textContent : null,
    label: e.getAttribute('aria-label'), alt: e.getAttribute('alt') })));
fetch('./').then((response) => response.text()).then((html) => done({
  shown: texts(document), sent: texts(new DOMParser().parseFromString(html, 'text/html')),
  lang: document.documentElement.lang,
  requested: performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname) }));
"""

# The paths the service worker keeps.
_Kept = """
const done = arguments[arguments.length - 1];
caches.keys()
  .then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))
  .then((kept) => done(kept.flat().map((request) => new URL(request.url).pathname)));
"""


def catalogue(code):
    """English -> finished translation, by context, read from the .ts."""
    return catalogues.finished(code)


def chromium(languages):
    """A browser of its own, asking for languages; quit by the caller."""
    driver, quit = browser.start(prefs={"intl.accept_languages": languages})
    driver.set_script_timeout(30)
    return driver, quit


class TranslatedPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pages = {}
        cls.catalogues = {}
        for code, languages in Translated.items():
            driver, quit = chromium(languages)
            cls.addClassCleanup(quit)
            cls.pages[code] = page.Page(site_server.shared().url, driver)
            cls.catalogues[code] = catalogue(code)

    def open(self, code):
        opened = self.pages[code]
        opened.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        opened.open()
        return opened

    def test_every_text_of_the_designs_in_the_language(self):
        for code in self.pages:
            with self.subTest(code):
                opened = self.open(code)
                texts = self.catalogues[code]
                found = opened.driver.execute_async_script(_Texts)
                self.assertEqual(found["lang"], code)
                self.assertTrue(
                    {"/translation.js", f"/i18n/{code}.json"} <= set(found["requested"]), found["requested"]
                )
                self.assertEqual(len(found["shown"]), len(found["sent"]))
                wrong = []
                translated = set()
                for now, sent in zip(found["shown"], found["sent"]):
                    for kind in ("text", "label", "alt"):
                        if sent[kind] is not None:
                            expected = texts.get(sent["context"], {}).get(sent[kind], sent[kind])
                            translated.add(now[kind])
                            if now[kind] != expected:
                                wrong.append(f'{sent[kind]!r} ({sent["context"]}): {now[kind]!r}, not {expected!r}')
                self.assertEqual(wrong, [])
                # Every text of the windows' catalogues is on the page: none
                # is missed for a difference of blanks or quotes.
                for context in ("Converter", "HelpForm", "tavrel::ui::Converter"):
                    self.assertEqual(set(texts[context].values()) - translated, set(), context)
                id, text = shown.Translated[code]
                self.assertEqual(opened.element(id).text, text)

    def test_a_failure_in_the_language_then_the_focus_at_fault(self):
        for code in self.pages:
            with self.subTest(code):
                opened = self.open(code)
                texts = self.catalogues[code]
                opened.type_into("ValueIn", "abc")
                opened.keys(Keys.ENTER)
                state = opened.state()
                self.assertTrue(state["error"])
                self.assertEqual(state["message"], texts["Failure"][shown.Messages["InvalidValueFrom"]])
                self.assertEqual(opened.element("ErrorTitle").text, texts["tavrel::ui::Converter"][shown.ErrorTitle])
                self.assertEqual(state["focus"], "ErrorOK")
                opened.keys(Keys.ENTER)
                state = opened.state()
                self.assertEqual((state["error"], state["focus"]), (False, "ValueIn"))

    def test_axe_finds_nothing_with_help_open(self):
        axe = test_accessibility.Axe.read_text(encoding="utf-8")
        for code in self.pages:
            with self.subTest(code):
                opened = self.pages[code]
                for size, metrics in Sizes.items():
                    with self.subTest(size):
                        opened.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
                        opened.open()
                        opened.click("Help")
                        opened.driver.execute_script(axe)
                        found = opened.driver.execute_async_script(test_accessibility._Run)
                        self.assertNotIn("error", found)
                        if found["violations"]:
                            self.fail("axe found:\n" + test_accessibility.report(found["violations"]))

    def test_reload_offline_still_translated(self):
        driver = self.pages["de"].driver
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        # A server of its own, stopped below, as in test_offline.
        server = site_server.SiteServer()
        self.addCleanup(server.stop)
        opened = page.Page(server.url, driver)
        opened.open()
        self.assertTrue(driver.execute_async_script(test_offline._Controlled))
        self.assertTrue({"/translation.js", "/i18n/de.json"} <= set(driver.execute_async_script(_Kept)))
        server.stop()
        driver.refresh()
        opened.wait_ready()
        self.assertEqual(driver.execute_script("return document.documentElement.lang"), "de")
        self.assertEqual(opened.element("Run").text, self.catalogues["de"]["Converter"][shown.Buttons["Run"]])
        opened.click("Help")
        self.assertEqual(opened.element("Close").text, self.catalogues["de"]["HelpForm"][shown.Close])


class EnglishFirstTest(unittest.TestCase):
    def test_english_first_asks_for_no_catalogue_nor_keeps_one(self):
        driver, quit = chromium(EnglishFirst)
        self.addCleanup(quit)
        opened = page.Page(site_server.shared().url, driver)
        opened.open()
        found = driver.execute_async_script(_Texts)
        self.assertEqual(found["lang"], "en")
        self.assertEqual(found["shown"], found["sent"])
        self.assertEqual([url for url in found["requested"] if "i18n/" in url or "translation" in url], [])
        # Nor does its service worker keep one, for a return visit to read.
        self.assertTrue(driver.execute_async_script(test_offline._Controlled))
        kept = driver.execute_async_script(_Kept)
        self.assertIn("/fonts/tavrel-sans-bold.woff2", kept)
        self.assertEqual([url for url in kept if "i18n/" in url or "translat" in url], [])


if __name__ == "__main__":
    unittest.main()
