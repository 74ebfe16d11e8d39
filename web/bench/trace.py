"""Records where the time of the page's start goes, in Chromium's own
trace, on both paths that page_bench.py times:

    python3 -m web.bench.trace build-web/site [--page floor] [--out DIR]

For a first visit and a return visit it loads the site's page, or with
--page one of the floors page_bench.py holds it against, once under the
DevTools protocol's Tracing, writes the whole trace to
DIR/trace-PAGE-first.json and DIR/trace-PAGE-return.json (DevTools'
Performance panel opens them), and
prints the page's timeline from the start of the navigation: each request
(sent, first byte, done; a service worker's answer where one gave it),
each module and script compiled and run, the engine's compilation and
instantiation, the load event and the mark 'tavrel-ready'.

The browser's own DevTools connection, over Debian's websockets (asyncio):
Selenium's CDP calls cannot receive the trace's events.
"""

import argparse
import asyncio
import json
import pathlib
import sys
import tempfile
import urllib.request

import websockets

from web.bench import page_bench

Root = page_bench.Root

# What the timeline is made of: loading and script, the workers', the
# engine's compilation, and the page's own marks.
Categories = [
    "devtools.timeline",
    "disabled-by-default-devtools.timeline",
    "loading",
    "blink.user_timing",
    "v8",
    "v8.execute",
    "v8.wasm",
    "ServiceWorker",
    "blink",
    "navigation",
    "toplevel",
]


def debugger_url(driver):
    """The WebSocket of the browser's DevTools endpoint."""
    address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
    with urllib.request.urlopen(f"http://{address}/json/version") as response:
        return json.load(response)["webSocketDebuggerUrl"]


class DevTools:
    """The browser's DevTools endpoint: commands, and the events they bring."""

    def __init__(self, socket):
        self.socket = socket
        self.next_id = 0

    async def command(self, method, params=None, until=None):
        """Sends a command; returns its result, or, with until, the events
        up to the first one of that name."""
        self.next_id += 1
        await self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        events = []
        while True:
            message = json.loads(await self.socket.recv())
            if "error" in message:
                raise RuntimeError(f'{method}: {message["error"]}')
            if until is None and message.get("id") == self.next_id:
                return message["result"]
            if "method" in message:
                events.append(message)
                if message["method"] == until:
                    return events


async def record(devtools, load):
    await devtools.command(
        "Tracing.start", {"traceConfig": {"includedCategories": Categories}, "transferMode": "ReportEvents"}
    )
    load()
    events = await devtools.command("Tracing.end", until="Tracing.tracingComplete")
    return [
        event
        for message in events
        if message["method"] == "Tracing.dataCollected"
        for event in message["params"]["value"]
    ]


def timeline(events, origin):
    """(ms from the navigation's start, what) for the page's own events."""
    starts = [
        event["ts"]
        for event in events
        if event.get("name") == "navigationStart" and origin in json.dumps(event.get("args", {}))
    ]
    start = starts[-1] if starts else min(event["ts"] for event in events if event.get("ts"))
    rows = []

    def add(event, what):
        rows.append(((event["ts"] - start) / 1000, (event.get("dur") or 0) / 1000, what))

    requests = {}
    for event in events:
        name, data = event.get("name"), event.get("args", {}).get("data") or {}
        url = data.get("url") or data.get("sourceURL") or ""
        if name == "ResourceSendRequest" and url.startswith(origin):
            requests[data["requestId"]] = url[len(origin) :] or "/"
            add(event, f'request   {requests[data["requestId"]]}  ({data.get("priority", "")})')
        elif name in ("ResourceReceiveResponse", "ResourceFinish") and data.get("requestId") in requests:
            file = requests[data["requestId"]]
            if name == "ResourceReceiveResponse":
                worker = " from the service worker" if data.get("fromServiceWorker") else ""
                add(event, f"response  {file}{worker}")
            else:
                add(event, f'finished  {file}  ({data.get("encodedDataLength", 0)} B)')
        elif name in (
            "v8.compileModule",
            "v8.evaluateModule",
            "v8.compile",
            "EvaluateScript",
            "v8.run",
        ) and url.startswith(origin):
            add(event, f"{name:<18}{url[len(origin):]}")
        elif name and (
            name.startswith("v8.wasm.")
            or name
            in (
                "wasm.StartStreamingCompilation",
                "wasm.FinishStreaming",
                "wasm.AsyncInstantiate",
                "wasm.BaselineFinished",
            )
        ):
            add(event, name)
        elif name and name.startswith("ServiceWorkerGlobalScope::Dispatch") and "Fetch" in name:
            add(event, name)
        elif name in (
            "tavrel-ready",
            "domContentLoadedEventEnd",
            "loadEventEnd",
            "firstContentfulPaint",
            "largestContentfulPaint::Candidate",
            "MarkLoad",
            "MarkDOMContent",
        ):
            add(event, f"* {name}")
    rows = [row for row in rows if row[0] >= 0]
    return sorted(rows)


async def trace(site, page, out):
    with tempfile.TemporaryDirectory() as folder:
        await trace_site(page_bench.page_site(site.resolve(), pathlib.Path(folder), page), page, out)


async def trace_site(site, page, out):
    server = page_bench.Server(site.resolve())
    browser = page_bench.Browser()
    driver = browser.driver
    try:
        # No limit on a message's size, which a trace's messages pass; no
        # keepalive, as the loop stands still while Selenium drives the
        # browser.
        async with websockets.connect(debugger_url(driver), max_size=None, ping_interval=None) as socket:
            devtools = DevTools(socket)
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

            def load():
                driver.get(server.url)
                browser.wait(page_bench.ReadyAt, page_bench.marks(page))

            # A first visit on a browser that has loaded the page before, as
            # in page_bench.py, then the service worker's.
            load()
            driver.execute_cdp_cmd(
                "Storage.clearDataForOrigin", {"origin": server.url.rstrip("/"), "storageTypes": "all"}
            )
            driver.get("about:blank")
            for path in page_bench.Paths:
                events = await record(devtools, load)
                if path == "first visit":
                    driver.execute_async_script(page_bench.UnderWorker, page_bench.worker(page))
                    load()  # fills the minimal worker's cache
                    driver.get("about:blank")
                name = f"trace-{page.replace(' ', '-')}-{path.split()[0]}.json"
                (out / name).write_text(json.dumps({"traceEvents": events}), encoding="utf-8")
                print(f"\n{path} ({out / name})")
                for at, took, what in timeline(events, server.url.rstrip("/")):
                    print(f"  {at:8.1f} ms  {took:6.1f}  {what}")
    finally:
        browser.quit()
        server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--page", choices=page_bench.Pages, default="Tavrel", help="the site's page or a floor")
    parser.add_argument("--out", type=pathlib.Path, default=Root / "build-web")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    asyncio.run(trace(arguments.site, arguments.page, arguments.out))


if __name__ == "__main__":
    sys.exit(main())
