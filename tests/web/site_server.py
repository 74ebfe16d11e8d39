"""The built site served by web/serve.py on a free port of this machine,
for as long as a test needs it, and stopped when it says so."""

import atexit
import os
import pathlib
import subprocess
import sys

Root = pathlib.Path(__file__).resolve().parents[2]
Site = pathlib.Path(os.environ.get('TAVREL_WEB_SITE', Root / 'build-web' / 'site'))


class SiteServer:
    def __init__(self):
        if not (Site / 'index.html').is_file():
            raise RuntimeError(f'No site in {Site}: build it with scripts/web')
        self.process = subprocess.Popen(
            [sys.executable, str(Root / 'web' / 'serve.py'), str(Site), '--port', '0', '--quiet'],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith('serving on '):
            self.stop()
            raise RuntimeError(f'web/serve.py did not start: {line!r}')
        self.port = int(line.split()[-1])
        self.origin = f'http://localhost:{self.port}'
        self.url = self.origin + '/'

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
