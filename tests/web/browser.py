"""Debian's Chromium, headless, driven through ChromeDriver by Selenium:
one browser for the whole run, started on first use with a profile of its
own; and a browser that keeps its console and network logs for a test to
read, where it asks for one (start(logs=True)): ChromeDriver then takes
down every event of every page load, which slows the tests that never
read them."""

import atexit
import json
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# A closed network: nothing of Chromium's own may go out, and nothing of it
# slows the start.
Flags = [
    "--headless=new",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--window-size=1280,900",
]

_driver = None


def start(prefs=None, logs=False, desktop=None):
    """A new browser with a profile of its own, and the preferences given;
    with logs, it keeps its console and network logs. With desktop, the
    environment of a desktop (its display and buses), it runs there, not
    headless, and gives its accessibility to assistive technology.
    (driver, quit)."""
    profile = tempfile.mkdtemp(prefix="tavrel-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    if desktop is None:
        flags = Flags
    else:
        flags = [flag for flag in Flags if not flag.startswith("--headless")] + ["--force-renderer-accessibility"]
    for flag in flags + [f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    if logs:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    session = webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=desktop), options=options)

    def quit():
        session.quit()
        shutil.rmtree(profile, ignore_errors=True)

    return session, quit


def driver():
    global _driver
    if _driver is None:
        _driver, quit = start()
        atexit.register(quit)
    return _driver


def console_errors(session):
    """The console's errors and warnings since the last call."""
    return [entry for entry in session.get_log("browser") if entry["level"] in ("SEVERE", "WARNING")]


def requested_urls(session):
    """Every URL asked for over a network since the last call: the
    browser's own chrome:// pages are not."""
    urls = []
    for entry in session.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent":
            url = message["params"]["request"]["url"]
            if url.split(":", 1)[0] in ("http", "https", "ws", "wss", "ftp"):
                urls.append(url)
    return urls
