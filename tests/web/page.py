"""The page as a person uses it: clicks, keys sent to whatever has the
focus, items picked from the unit lists; and what the page then shows."""

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import browser

Entries = ["ScaleIn", "ScaleOut", "UnitsIn", "UnitsOut", "ValueIn", "ValueOut"]
TypedEntries = ["ScaleIn", "ScaleOut", "ValueIn", "ValueOut"]

# What the page shows, read in one go.
_State = """
const text = (id) => document.getElementById(id).value;
return {
  ScaleIn: text('ScaleIn'), ScaleOut: text('ScaleOut'), UnitsIn: text('UnitsIn'),
  UnitsOut: text('UnitsOut'), ValueIn: text('ValueIn'), ValueOut: text('ValueOut'),
  error: document.getElementById('ErrorDialog').open,
  failure: document.getElementById('ErrorDialog').dataset.failure ?? null,
  message: document.getElementById('ErrorMessage').textContent,
  help: document.getElementById('HelpForm').open,
  focus: document.activeElement ? document.activeElement.id : '',
};
"""


class Page:
    def __init__(self, url, session=None):
        self.url = url
        self.driver = session or browser.driver()

    def open(self):
        self.driver.get(self.url)
        self.wait_ready()

    def wait_ready(self, timeout=20):
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script("return performance.getEntriesByName('tavrel-ready').length > 0")
        )

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def focused(self):
        return self.driver.switch_to.active_element

    def keys(self, *keys):
        """Typed on the keyboard: into whatever has the focus."""
        self.focused().send_keys(*keys)

    def type_into(self, id, text):
        """Clicks into a field and types over its text."""
        self.element(id).click()
        self.keys(Keys.CONTROL, "a")
        self.keys(Keys.BACKSPACE)
        if text:
            self.keys(text)

    def pick(self, id, item):
        Select(self.element(id)).select_by_visible_text(item)

    def click(self, id):
        self.element(id).click()

    def fill(self, entries, then_click=None):
        """Picks the units that differ, then clicks into ScaleIn and types
        over the four typed entries, going from one to the next with Tab in
        the page's reading order (ScaleIn, ScaleOut, ValueIn, UnitsIn,
        ValueOut); then clicks then_click if given."""
        shown = self.state()
        for id in ("UnitsIn", "UnitsOut"):
            if shown[id] != entries[id]:
                self.pick(id, entries[id])

        def over(text):
            return [Keys.CONTROL, "a", Keys.NULL, text if text else Keys.BACKSPACE]

        keys = (
            over(entries["ScaleIn"])
            + [Keys.TAB]
            + over(entries["ScaleOut"])
            + [Keys.TAB]
            + over(entries["ValueIn"])
            + [Keys.TAB] * 2
            + over(entries["ValueOut"])
        )
        self.click("ScaleIn")
        self.keys(*keys)
        if then_click:
            self.click(then_click)

    def state(self):
        return self.driver.execute_script(_State)

    def items(self, id):
        """The items a list offers, in its order: a unit list's options, a
        scale list's listbox's."""
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "if (e.getAttribute('role') === 'combobox') {"
            "  const list = document.getElementById(e.getAttribute('aria-controls'));"
            "  return [...list.querySelectorAll('[role=option]')].map((o) => o.textContent);"
            "}"
            "return [...e.options].map((o) => o.value);",
            id,
        )
