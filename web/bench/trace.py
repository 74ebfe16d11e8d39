"""Records where the time of the page's start goes, in Chromium's own
trace, on both paths that page_bench.py times:

    python3 -m web.bench.trace build-web/site [--out DIR]

For a first visit and a return visit it loads the page once under the
DevTools protocol's Tracing, writes the whole trace to DIR/trace-first.json
and DIR/trace-return.json (DevTools' Performance panel opens them), and
prints the page's timeline from the start of the navigation: each request
(sent, first byte, done; a service worker's answer where one gave it),
each module and script compiled and run, the engine's compilation and
instantiation, the load event and the mark 'tavrel-ready'.

The browser's own DevTools connection, spoken over a WebSocket with the
standard library only: Selenium's CDP calls cannot receive the trace's
events.
"""

import argparse
import base64
import json
import os
import pathlib
import socket
import struct
import sys
import urllib.parse
import urllib.request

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


class WebSocket:
    """A client end of RFC 6455, text frames only, enough for DevTools."""

    def __init__(self, url):
        parts = urllib.parse.urlparse(url)
        self.socket = socket.create_connection((parts.hostname, parts.port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall(
            (
                f"GET {parts.path} HTTP/1.1\r\nHost: {parts.netloc}\r\nUpgrade: websocket\r\n"
                f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
            ).encode()
        )
        self.stream = self.socket.makefile("rb")
        status = self.stream.readline()
        if b" 101 " not in status:
            raise RuntimeError(f"DevTools refused the WebSocket: {status!r}")
        while self.stream.readline() not in (b"\r\n", b""):
            pass

    def send(self, text):
        data = text.encode()
        mask = os.urandom(4)
        if len(data) < 126:
            head = struct.pack("!BB", 0x81, 0x80 | len(data))
        elif len(data) < 1 << 16:
            head = struct.pack("!BBH", 0x81, 0x80 | 126, len(data))
        else:
            head = struct.pack("!BBQ", 0x81, 0x80 | 127, len(data))
        self.socket.sendall(head + mask + bytes(byte ^ mask[i % 4] for i, byte in enumerate(data)))

    def receive(self):
        message = b""
        while True:
            first, second = self.stream.read(2)
            length = second & 0x7F
            if length == 126:
                (length,) = struct.unpack("!H", self.stream.read(2))
            elif length == 127:
                (length,) = struct.unpack("!Q", self.stream.read(8))
            payload = self.stream.read(length)
            if first & 0x0F in (0x1, 0x0):
                message += payload
                if first & 0x80:
                    return message.decode()

    def close(self):
        self.stream.close()
        self.socket.close()


class DevTools:
    """The browser's DevTools endpoint: commands, and the events they bring."""

    def __init__(self, driver):
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json/version") as response:
            self.socket = WebSocket(json.load(response)["webSocketDebuggerUrl"])
        self.next_id = 0

    def command(self, method, params=None, until=None):
        """Sends a command; returns its result, or, with until, the events
        up to the first one of that name."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params or {}}))
        events = []
        while True:
            message = json.loads(self.socket.receive())
            if "error" in message:
                raise RuntimeError(f'{method}: {message["error"]}')
            if until is None and message.get("id") == self.next_id:
                return message["result"]
            if "method" in message:
                events.append(message)
                if message["method"] == until:
                    return events


def record(devtools, load):
    devtools.command(
        "Tracing.start", {"traceConfig": {"includedCategories": Categories}, "transferMode": "ReportEvents"}
    )
    load()
    events = devtools.command("Tracing.end", until="Tracing.tracingComplete")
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site", type=pathlib.Path)
    parser.add_argument("--out", type=pathlib.Path, default=Root / "build-web")
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)

    server = page_bench.Server(arguments.site.resolve())
    browser = page_bench.Browser()
    driver = browser.driver
    devtools = DevTools(driver)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

        def load():
            driver.get(server.url)
            browser.wait(page_bench.ReadyAt)
            browser.wait(page_bench.LoadedAt)

        # A first visit on a browser that has loaded the page before, as
        # in page_bench.py, then the service worker's.
        load()
        driver.execute_cdp_cmd("Storage.clearDataForOrigin", {"origin": server.url.rstrip("/"), "storageTypes": "all"})
        driver.get("about:blank")
        for path in page_bench.Paths:
            events = record(devtools, load)
            if path == "first visit":
                driver.execute_async_script(page_bench.UnderWorker, None)
                driver.get("about:blank")
            name = "trace-" + path.split()[0] + ".json"
            (arguments.out / name).write_text(json.dumps({"traceEvents": events}), encoding="utf-8")
            print(f"\n{path} ({arguments.out / name})")
            for at, took, what in timeline(events, server.url.rstrip("/")):
                print(f"  {at:8.1f} ms  {took:6.1f}  {what}")
    finally:
        devtools.socket.close()
        browser.quit()
        server.stop()


if __name__ == "__main__":
    sys.exit(main())
