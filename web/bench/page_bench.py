"""Measures the web edition in Debian's headless Chromium and prints one
table (scripts/bench):

    python3 -m web.bench.page_bench build-web/site [--rounds 15]

- Page weight: every file the browser asked for from a first visit until
  the page is ready to calculate and its service worker has stored the
  site, the photograph aside, as web.host.serve sent it to Chromium (Brotli
  where the build made a .br, as a host with precompressed files does);
  the server's log tells which files were sent whole.
- Ready: performance.mark('tavrel-ready') against the load event of a page
  with the same photograph and one button (minimal.html), on two paths: a
  first visit (no HTTP cache, no service worker) and a return visit (the
  page under its service worker, the minimal page under the cache-first
  minimal-sw.js). Beside them the floor for a page that carries the
  engine: the minimal page with the site's engine written in, which it
  compiles and starts (engine-only.html, under minimal-sw.js too). The
  pages loaded in the same browser, their order turned each round; for
  each path the median of the rounds' ratios to the minimal page.
- Calculate: the page's engine module, six texts in and the outcome out,
  timed over batches of calls; the median of the batches.
"""

import argparse
import base64
import brotli
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

from tests.expected import cases  # the tests' cases

Here = pathlib.Path(__file__).resolve().parent
Root = Here.parent.parent
sys.path.insert(0, str(Root / "tests" / "web"))

from browser import start as start_chromium  # noqa: E402  the tests' Chromium, started the same way
from site_server import SiteServer as Server  # noqa: E402  and their server

# How the page is loaded: anew (no HTTP cache, no service worker), and
# again under the service worker it registered (the minimal page under
# minimal-sw.js), the HTTP cache still off.
Paths = ("first visit", "return visit")


def _named(table, name):
    """The six entries of the case of table named name."""
    return cases.entries(next(case for case in table if case.name == name))


# Cases of both modes and a failure, each from the engine's tables, as the
# tests have them.
Cases = {
    "convert 1/48 to 1/24": cases.Converting,
    "convert ft/in to mm": _named(cases.Conversions, "ft/in in, mm out"),
    "find a scale": _named(cases.FoundScales, "two decimals"),
    "invalid value": _named(cases.Failures, "ValueIn word"),
}

_TimeCalculate = """
const [entries, calls, batches] = arguments;
const done = arguments[arguments.length - 1];
import('./engine.js').then(async ({ loadEngine }) => {
  const engine = await loadEngine(new URL('tavrel.wasm', location.href));
  for (let i = 0; i < 1000; ++i) engine.calculate(entries);
  const perCall = [];
  for (let batch = 0; batch < batches; ++batch) {
    const start = performance.now();
    for (let i = 0; i < calls; ++i) engine.calculate(entries);
    perCall.push((performance.now() - start) * 1000 / calls);
  }
  done({ perCall, outcome: engine.calculate(entries) });
});
"""


class Browser:
    def __init__(self):
        self.driver, self.quit = start_chromium()
        self.driver.set_script_timeout(120)

    def wait(self, script):
        """What script returns once it returns something."""
        return WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(script))


def compressed(path):
    """The bytes of path as a host with the build's precompressed files
    sends it to Chromium."""
    packed = path.with_name(path.name + ".br")
    return (packed if packed.exists() else path).stat().st_size


def carried_engine(site):
    """The engine's module as the page carries it, in base64."""
    page = (site / "index.html").read_text(encoding="utf-8")
    return re.search(r'<script type="application/wasm" id="engine">([^<]*)</script>', page).group(1)


def page_weight(site):
    with tempfile.TemporaryFile("w+") as log:
        server = Server(site, log)
        browser = Browser()
        try:
            browser.driver.get(server.url)
            browser.wait("return performance.getEntriesByName('tavrel-ready').length > 0")
            browser.driver.execute_async_script(
                "const done = arguments[arguments.length - 1]; navigator.serviceWorker.ready.then(() => done(true));"
            )
        finally:
            browser.quit()
            server.stop()
        log.seek(0)
        sent = re.findall(r'"GET (\S+) HTTP/[\d.]+" 200 ', log.read())
    files = {}
    for path in sent:
        file = path.split("?")[0].lstrip("/") or "index.html"
        files[file] = files.get(file, 0) + compressed(site / file)
    weight = sum(size for file, size in files.items() if not file.startswith("photo/"))
    return weight, files


# Resolves once the page is under a service worker (the one it has, or
# the one given by URL, registered here when the page registers none).
UnderWorker = """
const [worker, done] = [arguments[0], arguments[arguments.length - 1]];
const container = navigator.serviceWorker;
if (worker) container.register(worker);
container.ready.then(() => {
  if (container.controller) done(true);
  else container.addEventListener('controllerchange', () => done(true), { once: true });
});
"""

ReadyAt = "return performance.getEntriesByName('tavrel-ready')[0]?.startTime"
LoadedAt = "return performance.getEntriesByType('navigation')[0]?.loadEventEnd || undefined"


# The pages timed, the site's first; each but the site's own a minimal
# page, and the page its folder is made from.
Pages = {"Tavrel": None, "minimal": "minimal.html", "engine only": "engine-only.html"}


def minimal_site(site, folder, page):
    """A site in folder of page, the site's photograph and minimal-sw.js;
    the site's engine written into the page where it has room for it."""
    shutil.copytree(site / "photo", folder / "photo")
    shutil.copyfile(Here / "minimal-sw.js", folder / "minimal-sw.js")
    text = (Here / page).read_text(encoding="utf-8")
    room = '<script type="application/wasm" id="engine"></script>'
    engine = f'<script type="application/wasm" id="engine">{carried_engine(site)}</script>'
    (folder / "index.html").write_text(text.replace(room, engine), encoding="utf-8")


def ready_ratios(site, rounds):
    """{path: {page: (ms, ratio to the minimal page)}} for a first visit and
    a return visit, each the median of rounds of loads of every page."""
    with tempfile.TemporaryDirectory() as folder:
        folders = {"Tavrel": site}
        for page, source in Pages.items():
            if source:
                folders[page] = pathlib.Path(folder) / page.replace(" ", "-")
                minimal_site(site, folders[page], source)
        # Each page of each path from a server, and so an origin and a
        # service worker, of its own.
        servers = {(path, page): Server(folders[page]) for path in Paths for page in Pages}
        browser = Browser()
        driver = browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        times = {key: [] for key in servers}
        try:

            def load(path, page):
                url = servers[path, page].url
                if path == "first visit":
                    driver.execute_cdp_cmd(
                        "Storage.clearDataForOrigin", {"origin": url.rstrip("/"), "storageTypes": "all"}
                    )
                driver.get(url)
                script = LoadedAt if page == "minimal" else ReadyAt
                took = browser.wait(script)
                if path == "first visit" and page == "Tavrel":
                    # The worker the page registers fills its cache: done
                    # before the next load, which it would slow.
                    driver.execute_async_script(UnderWorker, None)
                return took

            # The return visits' pages once, each then under its worker.
            for page in Pages:
                load("return visit", page)
                driver.execute_async_script(UnderWorker, None if page == "Tavrel" else "minimal-sw.js")
            for key in servers:
                load(*key)  # warms up the browser itself
            pages = list(Pages)
            for round in range(rounds):
                order = pages[round % len(pages) :] + pages[: round % len(pages)]
                for path in Paths:
                    for page in order:
                        times[path, page].append(load(path, page))
        finally:
            browser.quit()
            for server in servers.values():
                server.stop()
    return {
        path: {
            page: (
                statistics.median(times[path, page]),
                statistics.median(t / m for t, m in zip(times[path, page], times[path, "minimal"])),
            )
            for page in Pages
        }
        for path in Paths
    }


def calculate_times(site):
    server = Server(site)
    browser = Browser()
    try:
        browser.driver.get(server.url)
        browser.wait("return performance.getEntriesByName('tavrel-ready').length > 0")
        times = {}
        for name, entries in Cases.items():
            result = browser.driver.execute_async_script(_TimeCalculate, entries, 20000, 21)
            times[name] = (statistics.median(result["perCall"]), result["outcome"])
        return times
    finally:
        browser.quit()
        server.stop()


def main():
    parser = argparse.ArgumentParser(description="Measures the web edition in headless Chromium.")
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--rounds", type=int, default=15)
    arguments = parser.parse_args()
    site = arguments.site.resolve()

    print("Weighing the page...", file=sys.stderr)
    weight, files = page_weight(site)
    print("Timing ready against a minimal page...", file=sys.stderr)
    ready = ready_ratios(site, arguments.rounds)
    print("Timing Calculate in the page...", file=sys.stderr)
    times = calculate_times(site)
    engine = carried_engine(site)

    row = "  {:<36}{:>10}{:>12}{:>10}{:>12}  {}"
    print()
    print(row.format("", "Tavrel", "minimal", "ratio", "goal", "").rstrip())
    for path, pages in ready.items():
        (tavrel_ms, ratio), (minimal_ms, _) = pages["Tavrel"], pages["minimal"]
        print(
            row.format(
                f"ready, {path}",
                f"{tavrel_ms:.1f} ms",
                f"{minimal_ms:.1f} ms",
                f"{ratio:.2f} x",
                "<= 1.20 x",
                "met" if ratio <= 1.2 else "MISSED",
            )
        )
        floor_ms, floor = pages["engine only"]
        print(row.format("  minimal page carrying the engine", f"{floor_ms:.1f} ms", "", f"{floor:.2f} x", "", ""))
    print(
        row.format(
            "page weight, photo aside",
            f"{weight / 1024:.1f} KiB",
            "",
            "",
            "<= 150 KB",
            "met" if weight <= 150_000 else "MISSED",
        )
    )
    for file, size in sorted(files.items(), key=lambda item: -item[1]):
        if not file.startswith("photo/"):
            print(row.format(f"  {file}", f"{size / 1024:.1f} KiB", "", "", "", ""))
            if file == "index.html":
                print(
                    row.format(
                        "    of which the engine",
                        f"{len(brotli.compress(engine.encode())) / 1024:.1f} KiB",
                        "",
                        "",
                        "",
                        f"{len(base64.b64decode(engine)) / 1024:.1f} KiB of WebAssembly",
                    )
                )
    print()
    calc = "  {:<36}{:>10}{:>12}  {}"
    print(calc.format("Calculate in the page", "median", "goal", "").rstrip())
    for name, (microseconds, outcome) in times.items():
        print(
            calc.format(name, f"{microseconds:.2f} us", "< 10 us", "met" if microseconds < 10 else "MISSED")
            + f"  {outcome}"
        )
    print()
    print("Page weight: each file sent whole (HTTP 200), as sent (Brotli), from a first visit until the")
    print(f"page is ready and its service worker has stored the site. Ready: medians of {arguments.rounds} loads of")
    print("each page, order turned each round, the ratio the median of the rounds' ratios; first visit: no")
    print("HTTP cache, no service worker; return visit: under its service worker (the minimal pages under a")
    print("cache-first one), no HTTP cache. The minimal page carrying the engine (web/bench/engine-only.html)")
    print("compiles and starts it as the site's page does: the floor for a page that has it. Calculate:")
    print("median of 21 batches of 20000 calls of the page's engine module.")


if __name__ == "__main__":
    main()
