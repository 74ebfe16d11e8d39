#!/usr/bin/python3
"""Assembles the web edition into one folder that any static server can host:

    build_site.py --wasm build-web/wasm/web/wasm/tavrel.wasm --out build-web/site

The page, its style and modules (web/site/), the engine's module, the
photograph in both densities, the icons, and the two Liberation Sans faces
subset to what the page shows, as WOFF2. The service worker is given the
list of files and a cache name made from their contents, so that the same
sources always build the same site.
"""

import argparse
import hashlib
import html.parser
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

Root = pathlib.Path(__file__).resolve().parent.parent
Sources = Root / 'web' / 'site'
Resources = Root / 'ui' / 'resources'

# Copied as they are: (from, to within the site).
Copied = [
    (Sources / 'index.html', 'index.html'),
    (Sources / 'tavrel.css', 'tavrel.css'),
    (Sources / 'main.js', 'main.js'),
    (Sources / 'engine.js', 'engine.js'),
    (Sources / 'converter.js', 'converter.js'),
    (Sources / 'dialogs.js', 'dialogs.js'),
    (Sources / 'tavrel.webmanifest', 'tavrel.webmanifest'),
    (Resources / 'photo' / 'apron-jet.jpg', 'photo/apron-jet.jpg'),
    (Resources / 'photo' / 'apron-jet@2x.jpg', 'photo/apron-jet@2x.jpg'),
    (Resources / 'icon' / 'tavrel.svg', 'icons/tavrel.svg'),
    (Resources / 'icon' / 'tavrel-192.png', 'icons/tavrel-192.png'),
    (Resources / 'icon' / 'tavrel-512.png', 'icons/tavrel-512.png'),
    (Resources / 'fonts' / 'LICENSE-LiberationSans.txt', 'fonts/LICENSE-LiberationSans.txt'),
]

# Elements drawn in the bold face: the captions, the help window's
# headings and the windows' titles.
BoldClasses = {'caption', 'heading', 'title-bar'}

# The regular face shows what is typed into the fields as well as the
# page's own texts: all of printable ASCII.
RegularText = ''.join(chr(code) for code in range(0x20, 0x7f))


class BoldText(html.parser.HTMLParser):
    """The characters of the page's texts inside elements of BoldClasses."""

    def __init__(self):
        super().__init__()
        self.depth = 0  # elements open inside the outermost bold one
        self.text = set()

    def handle_starttag(self, tag, attrs):
        classes = set((dict(attrs).get('class') or '').split())
        if self.depth or classes & BoldClasses:
            self.depth += 1

    def handle_endtag(self, tag):
        if self.depth:
            self.depth -= 1

    def handle_data(self, data):
        if self.depth:
            self.text.update(data)


def subset(face, text, output):
    with tempfile.NamedTemporaryFile('w', encoding='utf-8', suffix='.txt') as characters:
        characters.write(text)
        characters.flush()
        subprocess.run(['pyftsubset', str(face), f'--text-file={characters.name}',
                        '--flavor=woff2', '--layout-features=kern', '--desubroutinize',
                        '--no-hinting', '--name-IDs=0,1,2,3,4,5,6', '--drop-tables+=FFTM', f'--output-file={output}'],
                       check=True)


def build(wasm, out):
    if out.exists():
        shutil.rmtree(out)
    for source, target in Copied:
        (out / target).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, out / target)
    shutil.copyfile(wasm, out / 'tavrel.wasm')

    page = (Sources / 'index.html').read_text(encoding='utf-8')
    bold = BoldText()
    bold.feed(page)
    fonts = out / 'fonts'
    subset(Resources / 'fonts' / 'LiberationSans-Regular.ttf', RegularText, fonts / 'tavrel-sans-regular.woff2')
    subset(Resources / 'fonts' / 'LiberationSans-Bold.ttf', ''.join(sorted(bold.text - set('\t\n\r\f'))),
           fonts / 'tavrel-sans-bold.woff2')

    # The service worker's list: every file the page uses (not the app
    # icons, nor the fonts' licence), the page under './'.
    files = sorted(path.relative_to(out).as_posix() for path in out.rglob('*')
                   if path.is_file() and path.suffix not in ('.png', '.txt'))
    files = ['./' if file == 'index.html' else file for file in files]
    digest = hashlib.sha256()
    for file in files:
        digest.update(file.encode())
        digest.update((out / ('index.html' if file == './' else file)).read_bytes())
    site = {'cache': 'tavrel-' + digest.hexdigest()[:16], 'files': files + ['sw.js']}
    worker = (Sources / 'sw.js').read_text(encoding='utf-8')
    worker, replaced = re.subn(r'^const Site = .*$', f'const Site = {json.dumps(site)};', worker, count=1,
                               flags=re.MULTILINE)
    if replaced != 1:
        sys.exit('sw.js: no "const Site = ..." line to fill in')
    (out / 'sw.js').write_text(worker, encoding='utf-8')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--wasm', required=True, type=pathlib.Path, help="the engine's WebAssembly module")
    parser.add_argument('--out', required=True, type=pathlib.Path, help='the site folder to (re)create')
    arguments = parser.parse_args()
    build(arguments.wasm, arguments.out)


if __name__ == '__main__':
    main()
