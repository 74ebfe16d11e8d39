"""A second visit with the server gone: the service worker has kept the
site, as the server sent it (compressed), and the page opens and
calculates from it."""

import unittest
import urllib.error
import urllib.request

import page
import site_server

# The page, which carries the engine, as the service worker keeps it: how
# the server sent it, and the bytes the browser gets.
_Kept = """
const done = arguments[arguments.length - 1];
caches.keys()
  .then((names) => caches.open(names[0]))
  .then((cache) => cache.match('./'))
  .then(async (kept) => done([kept.headers.get('Content-Encoding'), (await kept.arrayBuffer()).byteLength]));
"""

_Controlled = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(() => {
  if (navigator.serviceWorker.controller) {
    done(true);
  } else {
    navigator.serviceWorker.addEventListener('controllerchange', () => done(true), { once: true });
  }
});
"""


class OfflineTest(unittest.TestCase):
    def setUp(self):
        # A server of its own, stopped below: its port makes an origin, and
        # a service worker, of their own.
        self.server = site_server.SiteServer()
        self.addCleanup(self.server.stop)
        self.page = page.Page(self.server.url)

    def test_reload_with_the_server_stopped(self):
        self.page.open()
        self.page.driver.set_script_timeout(20)
        self.assertTrue(self.page.driver.execute_async_script(_Controlled))
        self.assertEqual(
            self.page.driver.execute_async_script(_Kept), ["br", (site_server.Site / "index.html").stat().st_size]
        )
        self.server.stop()
        with self.assertRaises(urllib.error.URLError):
            urllib.request.urlopen(self.server.url, timeout=5)

        self.page.driver.refresh()
        self.page.wait_ready()
        self.page.fill(
            {"ScaleIn": "1/48", "ScaleOut": "?", "UnitsIn": "mm", "UnitsOut": "mm", "ValueIn": "100", "ValueOut": "50"},
            then_click="Run",
        )
        self.assertEqual(self.page.state()["ScaleOut"], "1/96")
        looks = self.page.driver.execute_script(
            'const photo = document.querySelector(".photograph");'
            "return [photo.complete && photo.naturalWidth > 0,"
            "        document.fonts.check('700 13px \"Tavrel Sans\"') && document.fonts.check('12px \"Tavrel Sans\"')]"
        )
        self.assertEqual(looks, [True, True])
        self.page.click("Help")
        self.assertTrue(self.page.state()["help"])


if __name__ == "__main__":
    unittest.main()
