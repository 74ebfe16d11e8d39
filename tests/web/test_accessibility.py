"""The page checked by axe-core, as a desktop screen and a phone show it:
the main window alone, with Help open, with the "Error" box open and with a
scale list dropped down. Any violation of axe's rules (WCAG 2 A and AA and
axe's best practices) fails, named with its impact and the elements at
fault. axe-core comes from npm, pinned and installed by
scripts/install-deps --web into node_modules/; the test puts it into the page
itself, which its own policy would not let load it."""

import unittest

from selenium.webdriver.common.keys import Keys

import page
import site_server

Axe = site_server.Root / "node_modules" / "axe-core" / "axe.min.js"

Sizes = {
    "desktop": {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False},
    "phone": {"width": 390, "height": 740, "deviceScaleFactor": 3, "mobile": True},
}

_Run = """
const done = arguments[arguments.length - 1];
axe.run(document, { resultTypes: ['violations'] })
  .then((results) => done({ version: axe.version, violations: results.violations.map((v) => ({
      id: v.id, impact: v.impact, help: v.help,
      nodes: v.nodes.map((n) => ({ target: n.target.join(' '), summary: n.failureSummary })) })) }),
        (error) => done({ error: String(error) }));
"""


def report(violations):
    lines = []
    for violation in violations:
        lines.append(f'{violation["id"]} ({violation["impact"]}): {violation["help"]}')
        for node in violation["nodes"]:
            lines.append(f'  {node["target"]}: {" ".join(node["summary"].split())}')
    return "\n".join(lines)


class AccessibilityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not Axe.is_file():
            raise RuntimeError(f"No {Axe}: install it with scripts/install-deps --web")
        cls.axe = Axe.read_text(encoding="utf-8")
        cls.page = page.Page(site_server.shared().url)
        cls.page.driver.set_script_timeout(30)

    @classmethod
    def tearDownClass(cls):
        cls.page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def check(self, open_state):
        """Opens the page at each size, brings it to the state, and runs axe."""
        driver = self.page.driver
        for size, metrics in Sizes.items():
            with self.subTest(size):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
                self.page.open()
                open_state()
                driver.execute_script(self.axe)
                found = driver.execute_async_script(_Run)
                self.assertNotIn("error", found)
                self.assertTrue(found["version"].startswith("4.10."), found["version"])
                if found["violations"]:
                    self.fail("axe found:\n" + report(found["violations"]))

    def test_the_main_window(self):
        self.check(lambda: None)

    def test_with_help_open(self):
        def help_open():
            self.page.click("Help")
            self.assertTrue(self.page.state()["help"])

        self.check(help_open)

    def test_with_the_error_box_open(self):
        def failed():
            self.page.type_into("ValueIn", "abc")
            self.page.click("Run")
            self.assertTrue(self.page.state()["error"])

        self.check(failed)

    def test_with_a_scale_list_dropped_down(self):
        def dropped_down():
            self.page.click("ScaleOut")
            self.page.keys(Keys.ALT, Keys.DOWN, Keys.NULL, Keys.UP)
            self.assertEqual(self.page.element("ScaleOut").get_attribute("aria-expanded"), "true")

        self.check(dropped_down)


if __name__ == "__main__":
    unittest.main()
