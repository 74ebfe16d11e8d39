"""The page as a person uses it: clicks, keys sent to whatever has the
focus, items picked from the unit lists; and what the page then shows."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import browser
import site_server
from tests.expected import shown

# The six entry controls, in the window's order, and those typed into.
Entries = shown.Entries
TypedEntries = shown.TypedEntries

# What the page shows, read in one go: each entry control's text by its
# name (the names in arguments[0]), and the state of the rest.
_State = """
return {
  ...Object.fromEntries(arguments[0].map((id) => [id, document.getElementById(id).value])),
  error: document.getElementById('ErrorDialog').open,
  failure: document.getElementById('ErrorDialog').dataset.failure ?? null,
  message: document.getElementById('ErrorMessage').textContent,
  help: document.getElementById('HelpForm').open,
  focus: document.activeElement ? document.activeElement.id : '',
};
"""

# Answers once the page has marked 'tavrel-settled'. The mark cannot come
# between the look and the observer's start: the script runs whole first.
_Settled = """
const done = arguments[arguments.length - 1];
if (performance.getEntriesByName('tavrel-settled').length > 0) {
  done();
} else {
  new PerformanceObserver((marks, observer) => {
    if (marks.getEntriesByName('tavrel-settled').length > 0) {
      observer.disconnect();
      done();
    }
  }).observe({ type: 'mark' });
}
"""


def in_language(asked, cleanup, desktop=None):
    """The site's page in a browser of its own whose language list is
    asked ("he-IL", "de, en"), which cleanup ends (a test's addCleanup or a
    class's addClassCleanup); on desktop, as browser.start runs it."""
    driver, quit = browser.start(prefs={"intl.accept_languages": asked}, desktop=desktop)
    cleanup(quit)
    return Page(site_server.shared().url, driver)


class Page:
    def __init__(self, url, session=None):
        self.url = url
        self.driver = session or browser.driver()

    def open(self, untouched=False):
        """Opens the page, once every control takes keys and clicks. The
        unit lists are a screen reader's a moment after the load, or at a
        person's first key (web/site/converter.js): a test that is no
        screen reader's presses Shift, as a first key, rather than wait.
        Untouched, the page is as a screen reader first finds it."""
        self.driver.get(self.url)
        if not untouched:
            ActionChains(self.driver).key_down(Keys.SHIFT).key_up(Keys.SHIFT).perform()
        self.wait_ready()

    def open_at(self, metrics):
        """Opens the page on a screen of DevTools' device metrics."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
        self.open()

    def wait_ready(self):
        """Until every control takes keys and clicks and is a screen
        reader's: the page marks it 'tavrel-settled', within the session's
        script timeout. The page says when, rather than being asked again
        and again, which would lose up to a round of asking on every page a
        test opens."""
        self.driver.execute_async_script(_Settled)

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
        """Picks the units that differ, then clicks into the first entry
        control and types over the typed ones, going from one to the next
        with Tab in the page's reading order, which is the window's order of
        its entry controls; then clicks then_click if given."""
        now = self.state()
        for id in Entries:
            if id not in TypedEntries and now[id] != entries[id]:
                self.pick(id, entries[id])

        def over(text):
            return [Keys.CONTROL, "a", Keys.NULL, text if text else Keys.BACKSPACE]

        # Tab after each entry control, up to the last typed one.
        last = Entries.index(TypedEntries[-1])
        keys = []
        for id in Entries[:last]:
            keys += (over(entries[id]) if id in TypedEntries else []) + [Keys.TAB]
        keys += over(entries[Entries[last]])
        self.click(Entries[0])
        self.keys(*keys)
        if then_click:
            self.click(then_click)

    def state(self):
        return self.driver.execute_script(_State, Entries)

    def text_box(self, id):
        """Where a field's text is drawn, its left and right edges: the
        text in the field's own, user-agent shadow tree, whose boxes
        Chromium gives, so that the field's scrolling and padding count.
        Wider than the field, it runs on under its edges."""
        driver = self.driver
        document = driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        field = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": document, "selector": f"#{id}"})["nodeId"]
        described = driver.execute_cdp_cmd("DOM.describeNode", {"nodeId": field, "depth": -1, "pierce": True})["node"]

        def text(node):
            if node.get("nodeType") == 3:
                return node
            for child in node.get("shadowRoots", []) + node.get("children", []):
                found = text(child)
                if found:
                    return found
            return None

        found = text(described)
        if found is None or found["nodeValue"] != self.element(id).get_property("value"):
            raise AssertionError(f"{id}: its text is not in its shadow tree")
        quads = driver.execute_cdp_cmd("DOM.getContentQuads", {"backendNodeId": found["backendNodeId"]})["quads"]
        xs = [x for quad in quads for x in quad[0::2]]
        return min(xs), max(xs)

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
