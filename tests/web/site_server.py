"""The built site served by web.host.serve on a free port of this machine,
for as long as a test (or a measurement) needs it, and stopped when it
says so."""

import atexit
import os
import pathlib
import subprocess
import sys

Root = pathlib.Path(__file__).resolve().parents[2]
Site = pathlib.Path(os.environ.get("TAVREL_WEB_SITE", Root / "build-web" / "site"))


class SiteServer:
    """site: the folder served, the built site by default; log: a file the
    server writes a line to for each request, none by default."""

    def __init__(self, site=None, log=None):
        site = site or Site
        if not (site / "index.html").is_file():
            raise RuntimeError(f"No site in {site}: build it with scripts/web")
        self.process = subprocess.Popen(
            [sys.executable, "-m", "web.host.serve", str(site), "--port", "0"] + ([] if log else ["--quiet"]),
            cwd=Root,
            stdout=subprocess.PIPE,
            stderr=log,
            text=True,
        )
        line = self.process.stdout.readline()
        if not line.startswith("serving on "):
            self.stop()
            raise RuntimeError(f"web.host.serve did not start: {line!r}")
        self.port = int(line.split()[-1])
        self.origin = f"http://localhost:{self.port}"
        self.url = self.origin + "/"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.process.stdout.close()


_shared = None


def shared():
    """One server for the tests that leave it running, started on first use."""
    global _shared
    if _shared is None:
        _shared = SiteServer()
        atexit.register(_shared.stop)
    return _shared
