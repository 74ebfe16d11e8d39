#!/usr/bin/python3
"""Takes the README's pictures of the web edition in headless Chromium,
after a conversion typed in as a person would:

    /usr/bin/python3 tools/web_screenshots.py build-web/site docs

web-desktop.png: a desktop screen of 800 x 560 CSS pixels at density 1;
web-phone.png: a phone of 390 x 844 at density 2.

The same two are the install dialog's screenshots (wide and narrow): the
build puts them in the site, and the manifest gives their sizes, which a
new size here must be written into.
"""

import pathlib
import sys

Root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(Root / "tests" / "web"))

import browser  # noqa: E402
import cases  # noqa: E402
import page  # noqa: E402
import site_server  # noqa: E402


def main():
    out = pathlib.Path(sys.argv[2])
    server = site_server.SiteServer(pathlib.Path(sys.argv[1]).resolve())
    session = browser.driver()
    try:
        for name, metrics in [
            ("web-desktop.png", {"width": 800, "height": 560, "deviceScaleFactor": 1, "mobile": False}),
            ("web-phone.png", {"width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True}),
        ]:
            session.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", metrics)
            shown = page.Page(server.url, session)
            shown.open()
            shown.fill(cases.Converting, then_click="Run")
            session.execute_script(
                "document.activeElement.blur(); window.scrollTo(0, 0);" "return document.fonts.ready"
            )
            session.save_screenshot(str(out / name))
    finally:
        server.stop()


if __name__ == "__main__":
    main()
