"""Calculate through the page's own controls: the engine's cases of both
modes, each with the outcome, the kind of failure, its message and the
focus its table expects, and nothing else in the window changed."""

import unittest

import page
import site_server
from tests.expected import cases, shown

# The engine's kinds of failure, as the page's engine module names them.
_Kinds = """
const done = arguments[arguments.length - 1];
import('./engine.js')
  .then(({ loadEngine }) => loadEngine(new URL('tavrel.wasm', location.href)))
  .then((engine) => done(Object.keys(engine.messages)), (error) => done(String(error)));
"""


class CalculateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)
        cls.page.open()
        cls.page.driver.set_script_timeout(20)
        cls.kinds = cls.page.driver.execute_async_script(_Kinds)
        if not isinstance(cls.kinds, list):
            raise RuntimeError(f"The engine named no kinds of failure: {cls.kinds}")

    def run_case(self, case):
        entries = case._asdict()
        self.page.fill(entries, then_click="Run")
        after = self.page.state()
        before = {id: entries[id] for id in page.Entries}
        kind, first, second = case.expected
        if kind == "writes":
            self.assertFalse(after["error"], f'an "Error" box with {after["message"]!r}')
            self.assertEqual(after[first], second)
            for id in page.Entries:
                if id != first:
                    self.assertEqual(after[id], before[id], f"{id} is not as typed or picked")
            return
        self.assertTrue(after["error"], 'no "Error" box')
        self.assertEqual((after["failure"], after["message"]), (first, shown.Messages[first]))
        self.assertEqual(after["focus"], "ErrorOK", "OK has the focus in the box")
        self.page.keys("\n")
        closed = self.page.state()
        self.assertFalse(closed["error"], "the box is still open")
        self.assertEqual(closed["focus"], second, "the control at fault has the focus")
        for id in page.Entries:
            self.assertEqual(closed[id], before[id], f"{id} is not as typed or picked")

    def test_converts_dimensions(self):
        for case in cases.Conversions:
            with self.subTest(case.name):
                self.run_case(case)

    def test_finds_scales(self):
        for case in cases.FoundScales:
            with self.subTest(case.name):
                self.run_case(case)

    def test_reports_the_first_failure(self):
        for case in cases.Failures:
            with self.subTest(case.name):
                self.run_case(case)

    def test_each_kind_of_failure_has_a_case_and_a_message(self):
        self.assertEqual(sorted(self.kinds), sorted(shown.Messages))
        self.assertEqual({case.expected[1] for case in cases.Failures}, set(self.kinds))

    def test_the_found_scale_converts_on_the_next_run(self):
        self.run_case(cases.FoundScales[0])
        self.page.click("Run")
        self.assertEqual(self.page.state()["ValueOut"], "50.0")


if __name__ == "__main__":
    unittest.main()
