"""What the site is made of and what the page does beyond its window: its
own files and the script and style the build wrote into the page only, each
allowed by its hash, no console error, no request to another origin, no
cookie or storage but the service worker's cache, fonts subset to the page,
a manifest that makes it installable."""

import brotli
import gzip
import html.parser
import http.client
import json
import re
import statistics
import struct
import time
import unittest
import urllib.error
import urllib.request

from fontTools.ttLib import TTFont

import browser
import page
import site_server
from web.host import policy
from tests.expected import shown

# What the page may run and style: its own files, the script and style
# the build wrote into it (by their hashes), and compiled WebAssembly.
Allowed = {"script-src": {"'self'", "'wasm-unsafe-eval'"}, "style-src": {"'self'"}}
Hash = re.compile(r"'sha256-[A-Za-z0-9+/]{43}='")


class InlineCode(html.parser.HTMLParser):
    """The script and style written into the page, and the attributes that
    would run or style it inline."""

    def __init__(self):
        super().__init__()
        self.scripts, self.styles, self.data, self.attributes = [], [], [], []
        self.into = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if tag == "style":
            self.into = self.styles
        elif tag == "script" and "src" not in attributes:
            # A script of any type but a script's is data, which nothing runs.
            self.into = self.scripts if attributes.get("type") in (None, "module", "text/javascript") else self.data
        for name in attributes:
            if name == "style" or name.startswith("on"):
                self.attributes.append(f"{name}= on <{tag}>")

    def handle_endtag(self, tag):
        self.into = None

    def handle_data(self, data):
        if self.into is not None:
            self.into.append(data)


# A script and a style the page did not carry, added as an attacker's
# markup would be: neither may take effect, and the browser says why.
_Injected = """
const done = arguments[arguments.length - 1];
const refused = [];
document.addEventListener('securitypolicyviolation', (event) => refused.push(event.effectiveDirective));
const script = document.createElement('script');
script.textContent = 'window.injected = true;';
document.head.append(script);
const style = document.createElement('style');
style.textContent = '#Run { visibility: hidden; }';
document.head.append(style);
setTimeout(() => done({ ran: window.injected === true,
                        styled: getComputedStyle(document.getElementById('Run')).visibility === 'hidden',
                        refused }), 200);
"""


def directives(policy):
    return {name: set(values) for name, *values in (part.split() for part in policy.split(";") if part.strip())}


def fetch(url, accepting=None):
    request = urllib.request.Request(url, headers={} if accepting is None else {"Accept-Encoding": accepting})
    with urllib.request.urlopen(request, timeout=10) as response:
        return response.headers, response.read()


Decoders = {None: lambda data: data, "br": brotli.decompress, "gzip": gzip.decompress}

# The maskable icon in a canvas: whether every pixel outside the centred
# circle of 80 % of its width, which a phone's mask always keeps, is the
# background colour, and whether any pixel inside is not.
_MaskableIcon = """
const [src, background, done] = [arguments[0], arguments[1], arguments[arguments.length - 1]];
const image = new Image();
image.onload = () => {
  const size = image.naturalWidth;
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = size;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const pixels = context.getImageData(0, 0, size, size).data;
  const wanted = [1, 3, 5].map((at) => parseInt(background.slice(at, at + 2), 16));
  let outsidePlain = true, insideDrawn = false;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const at = (y * size + x) * 4;
      const plain = wanted.every((value, channel) => Math.abs(pixels[at + channel] - value) <= 2);
      const inside = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) <= 0.4 * size;
      if (inside) insideDrawn ||= !plain; else outsidePlain &&= plain;
    }
  }
  done({ outsidePlain, insideDrawn });
};
image.onerror = () => done(null);
image.src = src;
"""


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", data[16:24])


class SiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = site_server.shared()
        # A browser that keeps its console and network logs, for the
        # tests below to read.
        session, quit = browser.start(logs=True)
        cls.addClassCleanup(quit)
        cls.page = page.Page(cls.server.url, session)

    def test_no_console_error_and_no_request_to_another_origin(self):
        driver = self.page.driver
        browser.console_errors(driver)
        browser.requested_urls(driver)
        self.page.open()
        self.page.fill(
            {
                "ScaleIn": "1/48",
                "ScaleOut": "1/24",
                "UnitsIn": "ft/in",
                "UnitsOut": "cm",
                "ValueIn": "abc",
                "ValueOut": "0",
            },
            then_click="Run",
        )
        self.page.click("ErrorOK")
        self.page.click("Help")
        self.page.click("Close")
        driver.execute_script("return navigator.serviceWorker.ready")
        self.assertEqual(browser.console_errors(driver), [])
        urls = browser.requested_urls(driver)
        self.assertIn(self.server.url, urls)
        self.assertEqual([url for url in urls if not url.startswith(self.server.origin + "/")], [])
        resources = driver.execute_script("return performance.getEntriesByType('resource').map((r) => r.name)")
        self.assertEqual([url for url in resources if not url.startswith(self.server.origin + "/")], [])

    def test_only_the_sites_own_files_and_the_code_it_carries_may_run(self):
        headers, body = fetch(self.server.url)
        text = body.decode("utf-8")
        sent = directives(headers["Content-Security-Policy"])
        said = directives(re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', text).group(1))
        # The page says what the host sends, but what only a header can say.
        self.assertEqual(said, {name: values for name, values in sent.items() if name not in policy.HeaderOnly})
        self.assertEqual(sent["frame-ancestors"], {"'none'"})
        for name, allowed in Allowed.items():
            with self.subTest(name):
                self.assertEqual({value for value in sent[name] if not Hash.fullmatch(value)}, allowed)
        inline = InlineCode()
        inline.feed(text)
        self.assertEqual(inline.attributes, [])
        self.assertEqual(len(inline.data), 1, "the engine, as data")
        # Each carried script and style allowed by its own hash; nothing else is.
        for name, written in [("script-src", inline.scripts), ("style-src", inline.styles)]:
            with self.subTest(name):
                self.assertEqual(len(written), 1)
                self.assertEqual(
                    {value for value in sent[name] if Hash.fullmatch(value)},
                    {policy.hash_source(code) for code in written},
                )

    def test_a_script_or_style_the_page_did_not_carry_is_refused(self):
        self.page.open()
        browser.console_errors(self.page.driver)
        found = self.page.driver.execute_async_script(_Injected)
        self.assertEqual((found["ran"], found["styled"]), (False, False))
        # Refused by the page's policy and the header's alike.
        self.assertEqual(set(found["refused"]), {"script-src-elem", "style-src-elem"})
        errors = browser.console_errors(self.page.driver)
        self.assertTrue(errors)
        self.assertTrue(all("Content Security Policy" in error["message"] for error in errors), errors)

    def test_the_hosts_headers_file_is_what_is_sent_and_is_not_served(self):
        headers, _ = fetch(self.server.url)
        rules = policy.read_headers_file((site_server.Site / policy.HeadersFile).read_text(encoding="utf-8"))
        self.assertEqual(set(rules), {"Content-Security-Policy", "X-Content-Type-Options", "Referrer-Policy"})
        for name, value in rules.items():
            self.assertEqual(headers[name], value)
        with self.assertRaises(urllib.error.HTTPError) as refusal:
            fetch(self.server.url + policy.HeadersFile)
        self.assertEqual(refusal.exception.code, 404)

    def test_each_response_is_sent_at_once_on_a_kept_connection(self):
        # As a real host sends them: a response's body does not wait for
        # the browser to acknowledge its headers (Nagle's algorithm against
        # a delayed acknowledgement), which held each file of a page back
        # by up to 40 ms and every figure of the page's benchmark with it.
        connection = http.client.HTTPConnection("localhost", self.server.port, timeout=10)
        took = []
        try:
            for _ in range(7):
                start = time.perf_counter()
                connection.request("GET", "/icons/tavrel.svg")
                connection.getresponse().read()
                took.append(time.perf_counter() - start)
        finally:
            connection.close()
        self.assertLess(statistics.median(took[1:]), 0.02, took)

    def test_served_with_the_types_browsers_need(self):
        for file, wanted in [
            ("tavrel.wasm", "application/wasm"),
            ("tavrel.webmanifest", "application/manifest+json"),
            ("sw.js", "text/javascript; charset=utf-8"),
            ("fonts/tavrel-sans-regular.woff2", "font/woff2"),
        ]:
            with self.subTest(file):
                self.assertEqual(fetch(self.server.url + file)[0]["Content-Type"], wanted)

    def test_no_cookie_or_storage_but_the_service_workers_cache(self):
        driver = self.page.driver
        self.page.open()
        self.page.click("Run")
        driver.set_script_timeout(20)
        stored = driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(async () => done({
              cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
              databases: (await indexedDB.databases()).length, caches: await caches.keys() }));"""
        )
        self.assertEqual(driver.get_cookies(), [])
        self.assertEqual((stored["cookie"], stored["local"], stored["session"], stored["databases"]), ("", 0, 0, 0))
        self.assertEqual(len(stored["caches"]), 1)
        self.assertTrue(stored["caches"][0].startswith("tavrel-"))

    def test_installable_with_icons_at_192_and_512(self):
        _, body = fetch(self.server.url + "tavrel.webmanifest")
        manifest = json.loads(body)
        self.assertEqual((manifest["name"], manifest["display"]), ("Tavrel", "standalone"))
        sizes = {}
        for icon in manifest["icons"]:
            if icon["type"] == "image/png":
                sizes[icon["sizes"], icon.get("purpose", "any")] = png_size(fetch(self.server.url + icon["src"])[1])
        self.assertEqual(
            sizes, {("192x192", "any"): (192, 192), ("512x512", "any"): (512, 512), ("512x512", "maskable"): (512, 512)}
        )
        # The page says what the manifest says.
        self.page.open()
        said = self.page.driver.execute_script(
            'const meta = (name) => document.querySelector(`meta[name="${name}"]`).content;'
            'return [meta("theme-color"), meta("description")]'
        )
        self.assertEqual(said, [manifest["theme_color"], manifest["description"]])

    def test_the_maskable_icon_keeps_its_drawing_in_the_safe_zone(self):
        _, body = fetch(self.server.url + "tavrel.webmanifest")
        manifest = json.loads(body)
        self.page.open()
        self.page.driver.set_script_timeout(20)
        for icon in manifest["icons"]:
            if icon.get("purpose") == "maskable":
                with self.subTest(icon["src"]):
                    found = self.page.driver.execute_async_script(
                        _MaskableIcon, icon["src"], manifest["background_color"]
                    )
                    self.assertEqual(found, {"outsidePlain": True, "insideDrawn": True})

    def test_screenshots_for_the_install_dialog_are_the_sizes_the_manifest_says(self):
        _, body = fetch(self.server.url + "tavrel.webmanifest")
        shapes = {}
        for screenshot in json.loads(body)["screenshots"]:
            width, height = png_size(fetch(self.server.url + screenshot["src"])[1])
            with self.subTest(screenshot["src"]):
                self.assertEqual(screenshot["sizes"], f"{width}x{height}")
                self.assertTrue(screenshot["label"])
                # Chromium's limits: 320 to 3840 pixels a side, the long
                # side at most 2.3 times the short one.
                self.assertTrue(320 <= min(width, height) and max(width, height) <= min(3840, 2.3 * min(width, height)))
            shapes[screenshot["form_factor"]] = "wide" if width > height else "narrow"
        self.assertEqual(shapes, {"wide": "wide", "narrow": "narrow"})

    def test_text_files_are_sent_compressed_where_the_browser_takes_it(self):
        for file, accepting, sent in [
            ("tavrel.wasm", "gzip, deflate, br, zstd", "br"),
            ("sw.js", "gzip", "gzip"),
            ("", "br;q=0, gzip;q=0.5", "gzip"),
            ("translation.js", "*", "br"),
            ("tavrel.webmanifest", "identity", None),
            ("icons/tavrel.svg", "", None),
            ("photo/apron-jet.jpg", "gzip, br", None),
        ]:
            with self.subTest(f'{file or "the page"} to {accepting!r}'):
                headers, body = fetch(self.server.url + file, accepting)
                self.assertEqual(headers["Content-Encoding"], sent)
                self.assertEqual(Decoders[sent](body), (site_server.Site / (file or "index.html")).read_bytes())
                if file.endswith(".jpg"):
                    self.assertIsNone(headers["Vary"])
                else:
                    # A cache between may keep both forms, each for those who take it.
                    self.assertEqual(headers["Vary"], "Accept-Encoding")

    def test_the_page_carries_its_modules_style_and_engine(self):
        # Merged by the build and written into the page: the page asks for
        # no module, style or engine, at once or later, but its service
        # worker, which the build merged with the site's list.
        driver = self.page.driver
        browser.requested_urls(driver)
        self.page.open()
        self.page.click("Help")
        self.page.click("Close")
        asked = {url[len(self.server.url) :] for url in browser.requested_urls(driver)}
        self.assertEqual({file for file in asked if file.endswith((".js", ".css", ".wasm"))} - {"sw.js"}, set())

    def test_what_the_first_view_shows_is_asked_for_as_the_head_is_read(self):
        # The photograph's rendering for this window and both faces, each
        # asked for once and by the head: not after the style, the script
        # and the layout before them, nor a second time where the head
        # asked for one the page then does not use.
        self.page.open()
        fetched = self.page.driver.execute_script(
            "return performance.getEntriesByType('resource')"
            ".map((r) => [new URL(r.name).pathname.slice(1), r.initiatorType])"
        )
        self.assertCountEqual(
            [(file, by) for file, by in fetched if file.startswith(("photo/", "fonts/"))],
            [
                ("photo/apron-jet-584.avif", "link"),
                ("fonts/tavrel-sans-regular.woff2", "link"),
                ("fonts/tavrel-sans-bold.woff2", "link"),
            ],
        )

    def test_fonts_are_subsets_of_liberation_sans_as_woff2(self):
        faces = {}
        for face in ("regular", "bold"):
            path = site_server.Site / "fonts" / f"tavrel-sans-{face}.woff2"
            font = TTFont(str(path))
            self.assertEqual(font.flavor, "woff2")
            self.assertIn("Liberation Sans", font["name"].getDebugName(1))
            faces[face] = set(map(chr, font.getBestCmap()))
        # Every caption, title and heading in bold; the full original has
        # thousands.
        headings = [text for name, text in shown.Help if name in shown.HelpHeadings]
        for text in [*shown.Captions.values(), shown.MainTitle, shown.HelpTitle, shown.ErrorTitle, *headings]:
            self.assertLessEqual(set(text), faces["bold"], text)
        self.assertLess(len(faces["bold"]), 60)
        # What can be typed, shown or written in the controls: printable ASCII.
        self.assertEqual(faces["regular"], set(map(chr, range(0x20, 0x7F))))

    def test_the_engine_the_page_carries_starts_where_base64_is_decoded_by_hand(self):
        # Browsers before 2025 lack Uint8Array.fromBase64: the page's engine
        # is the same from atob, and the same as the file beside the page.
        self.page.open()
        self.page.driver.set_script_timeout(20)
        found = self.page.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            const entries = { ScaleIn: '1/48', ScaleOut: '1/24', UnitsIn: 'mm', UnitsOut: 'mm',
                              ValueIn: '10', ValueOut: '0' };
            import('./engine.js').then(async ({ carriedEngine }) => {
              const block = document.getElementById('engine');
              const carried = Uint8Array.fromBase64(block.textContent);
              const file = new Uint8Array(await (await fetch('tavrel.wasm')).arrayBuffer());
              const decode = Uint8Array.fromBase64;
              delete Uint8Array.fromBase64;
              try {
                done({ outcome: carriedEngine(block).calculate(entries),
                       same: carried.length === file.length && carried.every((byte, at) => byte === file[at]) });
              } finally {
                Uint8Array.fromBase64 = decode;
              }
            }).catch((error) => done(String(error)));"""
        )
        self.assertEqual(found, {"outcome": {"writes": "ValueOut", "text": "20.0"}, "same": True})

    def test_the_engine_is_webassembly_that_asks_for_no_more_than_wasi(self):
        self.page.open()
        self.page.driver.set_script_timeout(20)
        module = self.page.driver.execute_async_script(
            """
            const done = arguments[arguments.length - 1];
            WebAssembly.compileStreaming(fetch('tavrel.wasm')).then((module) => done({
              imports: WebAssembly.Module.imports(module).map((i) => i.module),
              exports: WebAssembly.Module.exports(module).map((e) => e.name) }));"""
        )
        self.assertEqual(set(module["imports"]) - {"wasi_snapshot_preview1"}, set())
        # Whatever the page's engine.js calls, the module exports.
        called = set(re.findall(r"exports\.(\w+)", (site_server.Site / "engine.js").read_text(encoding="utf-8")))
        self.assertLessEqual({"memory", "_initialize"}, called)
        self.assertLessEqual(called, set(module["exports"]))

    def test_lists_and_messages_are_the_engines_not_the_pages(self):
        # The page learns them from the engine; none is written into it but
        # in the engine's own bytes, which the page carries as data: no
        # item as a string of its code or an element's text, and no
        # message at all.
        site = site_server.Site
        page_text = (site / "index.html").read_text(encoding="utf-8")
        page_text = re.sub(r'<script type="application/wasm"[^>]*>[^<]*</script>', "", page_text)
        module = re.search(r'<script type="module">(.*?)</script>', page_text, re.S).group(1)
        markup = page_text.replace(module, "")
        code = {
            "the page's module": module,
            **{name: (site / name).read_text(encoding="utf-8") for name in ("sw.js", "translation.js")},
        }
        items = [*shown.Scales, shown.FindScale, *shown.Units]
        for name, text in {
            **code,
            "the page": markup,
            "engine.js": (site / "engine.js").read_text(encoding="utf-8"),
        }.items():
            with self.subTest(name):
                if name in code:
                    self.assertEqual(
                        [item for item in items for quote in "\"'`" if f"{quote}{item}{quote}" in text], []
                    )
                self.assertEqual([item for item in items if f">{item}<" in text], [])
                self.assertEqual([message for message in shown.Messages.values() if message in text], [])


if __name__ == "__main__":
    unittest.main()
