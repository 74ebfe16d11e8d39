"""Measures the web edition in Debian's headless Chromium and prints one
table (scripts/bench):

    python3 -m web.bench.page_bench build-web/site [--rounds 5] [--loads 9]

- Page weight: every file the browser asked for from a first visit until
  the page is ready to calculate and its service worker has stored the
  site, the photograph aside, as web.host.serve sent it to Chromium (Brotli
  where the build made a .br, as a host with precompressed files does),
  and gzipped, which the goal of 150 KB is for; the server's log tells
  which files were sent whole.
- Ready: what a visitor waits for, the later of the page's mark
  'tavrel-ready' and its load event (the photograph and all the page asked
  for there), against two floors: a page with the same photograph
  rendering (the site's own <picture>) and one button (minimal.html), and
  the same carrying the site's engine, which it compiles and starts as the
  site's page does (engine-only.html). On two paths: a first visit (no
  HTTP cache, no service worker) and a return visit (each page under its
  service worker, the floors under the cache-first minimal-sw.js). Rounds
  of loads of each page in turn, in the same browser, the order turned at
  each load; a round's ratio is of its medians, and each path's ratio the
  median of the rounds'.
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
  done({ perCall });
});
"""


class Browser:
    def __init__(self):
        self.driver, self.quit = start_chromium()
        self.driver.set_script_timeout(120)

    def wait(self, script, *arguments):
        """What script returns once it returns something."""
        return WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(script, *arguments))


def compressed(path, suffix=".br"):
    """The bytes of path as a host with the build's precompressed files
    sends it to Chromium (Brotli), or, with suffix ".gz", to a browser that
    takes only gzip."""
    packed = path.with_name(path.name + suffix)
    return (packed if packed.exists() else path).stat().st_size


def carried_engine(site):
    """The engine's module in base64."""
    return base64.b64encode((site / "tavrel.wasm").read_bytes()).decode("ascii")


def page_weight(site):
    with tempfile.TemporaryFile("w+") as log:
        server = Server(site, log)
        browser = Browser()
        try:
            browser.driver.get(server.url)
            browser.wait(ReadyAt, marks("Tavrel"))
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
    shown = [file for file in files if not file.startswith("photo/")]
    weight = sum(files[file] for file in shown)
    gzipped = sum(compressed(site / file, ".gz") for file in shown)
    return weight, gzipped, files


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

# What a visitor waits for: the later of the page's mark that it can
# calculate (on a page that has it) and its load event, when the
# photograph and everything the page asked for are there; with the name of
# the photograph's rendering the browser chose.
ReadyAt = """
const [marks] = arguments;
const loaded = performance.getEntriesByType('navigation')[0]?.loadEventEnd;
const marked = performance.getEntriesByName('tavrel-ready')[0]?.startTime;
if (!loaded || (marks && marked === undefined)) return null;
return [Math.max(loaded, marked ?? 0), document.querySelector('img').currentSrc.split('/').pop()];
"""

# The pages timed, the site's first, then the floors it is held against:
# the strict floor, a page with the same photograph and one button; and
# the floor for a page that carries this engine, the same with the
# engine's module in base64 that it compiles and starts as the site's page
# does. Each is the page its folder is made from.
Pages = {"Tavrel": None, "floor": "minimal.html", "engine floor": "engine-only.html"}

# What each path's goal holds the page against, and how close.
Goals = {"first visit": ("floor", 1.10), "return visit": ("engine floor", 1.05)}


def marks(page):
    """Whether page marks 'tavrel-ready': all but the floor, which has no
    engine to start."""
    return page != "floor"


def worker(page):
    """The service worker a return visit of page is under: the one the
    site's page registers itself, for a floor minimal-sw.js."""
    return None if page == "Tavrel" else "minimal-sw.js"


def page_site(site, folder, page):
    """The folder page is served from: the site itself for the site's page;
    for a floor, a site made in folder of its page with the site's
    <picture> and photographs, the site's engine where the page has room
    for it, and minimal-sw.js."""
    if Pages[page] is None:
        return site
    folder = folder / page.replace(" ", "-")
    shutil.copytree(site / "photo", folder / "photo")
    shutil.copyfile(Here / "minimal-sw.js", folder / "minimal-sw.js")
    built = (site / "index.html").read_text(encoding="utf-8")
    picture = re.search(r"<picture>.*?</picture>", built, re.DOTALL).group(0)
    room = '<script type="application/wasm" id="engine"></script>'
    engine = f'<script type="application/wasm" id="engine">{carried_engine(site)}</script>'
    text = (Here / Pages[page]).read_text(encoding="utf-8")
    (folder / "index.html").write_text(
        text.replace("<picture></picture>", picture).replace(room, engine), encoding="utf-8"
    )
    return folder


class Ready:
    """The ready times of each page on each path, by round."""

    def __init__(self, rounds):
        self.times = {(path, page, round): [] for path in Paths for page in Pages for round in range(rounds)}
        self.rounds = rounds

    def ms(self, path, page):
        """The median of every load of page on path."""
        return statistics.median(t for round in range(self.rounds) for t in self.times[path, page, round])

    def ratios(self, path, page, floor):
        """Each round's median for page over its median for floor."""
        median = statistics.median
        return [
            median(self.times[path, page, round]) / median(self.times[path, floor, round])
            for round in range(self.rounds)
        ]


def ready_times(site, rounds, loads):
    """Ready of every page on both paths: rounds of loads of each page in
    turn, the order turned at every load. Returns (Ready, the photograph's
    rendering that every page showed)."""
    with tempfile.TemporaryDirectory() as folder:
        folders = {page: page_site(site, pathlib.Path(folder), page) for page in Pages}
        # Each page of each path from a server, and so an origin and a
        # service worker, of its own.
        servers = {(path, page): Server(folders[page]) for path in Paths for page in Pages}
        browser = Browser()
        driver = browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        ready = Ready(rounds)
        shown = set()
        try:

            def load(path, page):
                url = servers[path, page].url
                if path == "first visit":
                    driver.execute_cdp_cmd(
                        "Storage.clearDataForOrigin", {"origin": url.rstrip("/"), "storageTypes": "all"}
                    )
                driver.get(url)
                took, photograph = browser.wait(ReadyAt, marks(page))
                shown.add(photograph)
                if path == "first visit" and page == "Tavrel":
                    # The worker the page registers fills its cache: done
                    # before the next load, which it would slow.
                    driver.execute_async_script(UnderWorker, None)
                return took

            # The return visits' pages once, each then under its worker.
            for page in Pages:
                load("return visit", page)
                driver.execute_async_script(UnderWorker, worker(page))
            for key in servers:
                load(*key)  # warms up the browser, and the minimal worker's cache
            pages = list(Pages)
            turn = 0
            for round in range(rounds):
                for _ in range(loads):
                    order = pages[turn % len(pages) :] + pages[: turn % len(pages)]
                    turn += 1
                    for path in Paths:
                        for page in order:
                            ready.times[path, page, round].append(load(path, page))
        finally:
            browser.quit()
            for server in servers.values():
                server.stop()
    if len(shown) != 1:
        raise SystemExit(f"The pages showed different renderings of the photograph: {sorted(shown)}")
    return ready, shown.pop()


def calculate_times(site):
    server = Server(site)
    browser = Browser()
    try:
        browser.driver.get(server.url)
        browser.wait(ReadyAt, marks("Tavrel"))
        times = {}
        for name, entries in Cases.items():
            result = browser.driver.execute_async_script(_TimeCalculate, entries, 20000, 21)
            times[name] = statistics.median(result["perCall"])
        return times
    finally:
        browser.quit()
        server.stop()


def main():
    parser = argparse.ArgumentParser(description="Measures the web edition in headless Chromium.")
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--loads", type=int, default=9, help="loads of each page in a round")
    arguments = parser.parse_args()
    site = arguments.site.resolve()

    print("Weighing the page...", file=sys.stderr)
    weight, gzipped, files = page_weight(site)
    print("Timing ready against the floors...", file=sys.stderr)
    ready, photograph = ready_times(site, arguments.rounds, arguments.loads)
    print("Timing Calculate in the page...", file=sys.stderr)
    times = calculate_times(site)
    engine = carried_engine(site)

    row = "  {:<36}{:>10}{:>12}{:>10}  {:<14}{:>10}  {}"
    print()
    print(row.format("ready", "page", "floor", "ratio", "rounds", "goal", "").rstrip())
    for path in Paths:
        goal_floor, goal = Goals[path]
        print(f"  {path}")
        for page, floor in (("Tavrel", "floor"), ("Tavrel", "engine floor"), ("engine floor", "floor")):
            ratios = ready.ratios(path, page, floor)
            ratio = statistics.median(ratios)
            judged = (page, floor) == ("Tavrel", goal_floor)
            print(
                row.format(
                    f"    {page} against the {floor}",
                    f"{ready.ms(path, page):.1f} ms",
                    f"{ready.ms(path, floor):.1f} ms",
                    f"{ratio:.2f} x",
                    f"{min(ratios):.2f} to {max(ratios):.2f}",
                    f"<= {goal:.2f} x" if judged else "",
                    ("met" if ratio <= goal else "MISSED") if judged else "",
                ).rstrip()
            )
    print(
        row.format(
            "page weight, photo aside",
            f"{weight / 1024:.1f} KiB",
            "",
            "",
            "",
            "",
            "",
        ).rstrip()
    )
    print(
        row.format(
            "  the same gzipped",
            f"{gzipped / 1024:.1f} KiB",
            "",
            "",
            "",
            "<= 150 KB",
            "met" if gzipped <= 150_000 else "MISSED",
        )
    )
    for file, size in sorted(files.items(), key=lambda item: -item[1]):
        if not file.startswith("photo/"):
            print(row.format(f"  {file}", f"{size / 1024:.1f} KiB", "", "", "", "", "").rstrip())
            if file == "index.html":
                print(
                    row.format(
                        "    of which the engine",
                        f"{len(brotli.compress(engine.encode())) / 1024:.1f} KiB",
                        "",
                        "",
                        "",
                        "",
                        f"{len(base64.b64decode(engine)) / 1024:.1f} KiB of WebAssembly",
                    )
                )
    print()
    calc = "  {:<36}{:>10}{:>12}  {}"
    print(calc.format("Calculate in the page", "median", "goal", "").rstrip())
    for name, microseconds in times.items():
        print(calc.format(name, f"{microseconds:.2f} us", "< 10 us", "met" if microseconds < 10 else "MISSED"))
    print()
    print("Page weight: each file sent whole (HTTP 200), as sent (Brotli), from a first visit until the")
    print("page is ready and its service worker has stored the site; then the same files gzipped, as sent")
    print("to a browser that takes only gzip. Ready: the later of the mark 'tavrel-ready' and the load")
    print("event. The floor: a page with the same photograph and one button (web/bench/minimal.html); the")
    print("engine floor: the same carrying the site's engine, which it compiles and starts as the site's")
    print(f"page does (engine-only.html). Each page showed {photograph}. {arguments.rounds} rounds of")
    print(f"{arguments.loads} loads of each page in turn, the order turned at each load; a round's ratio is of its")
    print("medians, the ratio the median of the rounds'. First visit: no HTTP cache, no service worker;")
    print("return visit: under its service worker (the floors under a minimal cache-first one,")
    print("minimal-sw.js), no HTTP cache. Calculate: median of 21 batches of 20000 calls of the page's")
    print("engine module.")


if __name__ == "__main__":
    main()
