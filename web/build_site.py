#!/usr/bin/python3
"""Assembles the web edition into one folder that any static server can host:

    build_site.py --wasm build-web/web/wasm/tavrel.wasm --out build-web/site

The page from its skeleton and the windows' designs (ui/*.ui), carrying
what it needs to be ready: its style with the designed boxes, its modules
merged by esbuild into one, and the engine's module in base64; the policy
that allows that script and style by their hashes, in the page and in the
headers a host sends (_headers). The manifest and service worker from
web/site/; the engine's module and engine.js also as files, for tests and
benchmarks; the photograph in both densities as JPEG and in the AVIF and
WebP renderings the page names, the icons, and the two Liberation Sans
faces subset to what the page shows, as WOFF2. The service worker is given
the list of files and a cache name made from their contents, so that the
same sources always build the same site. Beside each text file, its gzip
and Brotli forms, which a host that has precompressed files sends.
"""

import argparse
import base64
import brotli
import gzip
import hashlib
import html.parser
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import catalogues
import design_css
import page_template
import site_policy
import ui_design

Root = pathlib.Path(__file__).resolve().parent.parent
Sources = Root / 'web' / 'site'
Resources = Root / 'ui' / 'resources'

# The windows, the main one first, and how each is laid out on a desktop
# screen.
Designs = [
    (Root / 'ui' / 'converter.ui', design_css.placed),
    (Root / 'ui' / 'help_form.ui', design_css.flowing),
]

# The style, written into the page; the engine's module, written into the
# page and shipped beside it.
StyleFile = 'tavrel.css'
EngineFile = 'tavrel.wasm'

# Of web/site/, these are built; the rest is copied as it is.
Built = {'index.html', StyleFile}

# From ui/resources/: (from, to within the site).
Artwork = [
    (Resources / 'photo' / 'apron-jet.jpg', 'photo/apron-jet.jpg'),
    (Resources / 'photo' / 'apron-jet@2x.jpg', 'photo/apron-jet@2x.jpg'),
    (Resources / 'icon' / 'tavrel.svg', 'icons/tavrel.svg'),
    (Resources / 'icon' / 'tavrel-192.png', 'icons/tavrel-192.png'),
    (Resources / 'icon' / 'tavrel-512.png', 'icons/tavrel-512.png'),
    (Resources / 'icon' / 'tavrel-maskable-512.png', 'icons/tavrel-maskable-512.png'),
    # The install dialog's pictures of the app: the README's, which
    # web/screenshots.py takes, a desktop screen and a phone.
    (Root / 'docs' / 'web-desktop.png', 'screenshots/wide.png'),
    (Root / 'docs' / 'web-phone.png', 'screenshots/narrow.png'),
    (Resources / 'fonts' / 'LICENSE-LiberationSans.txt', 'fonts/LICENSE-LiberationSans.txt'),
]

# The page's modules: main.js and every module it imports, merged into one
# that the page carries. engine.js is also shipped as it is, for the tests
# and benchmarks that load the engine without the window (not the page's,
# so not the service worker's either).
Esbuild = Root / 'build-npm' / 'node_modules' / '.bin' / 'esbuild'
EntryModule = 'main.js'
EngineModule = 'engine.js'

# How each form of a file that a host may send compressed is made.
Encoders = {'.br': lambda data: brotli.compress(data, quality=11),
            '.gz': lambda data: gzip.compress(data, 9, mtime=0)}

# The photograph's AVIF and WebP renderings, each at the width the page
# names for it (photo/NAME-WIDTH.avif or .webp in a srcset), drawn from
# NAME's SVG source: one lossy step from the drawing, not two.
Rendering = re.compile(r'photo/([a-z-]+)-(\d+)\.(avif|webp)\s+(\d+)w')

# The service worker's list, which it loads with importScripts: a change
# to it is a change to the worker, so a new build is a new worker.
WorkerList = 'site-list.js'

# Elements drawn in the bold face: the captions the designs make bold, the
# help window's headings and the windows' titles.
BoldClasses = {'bold', 'heading', 'title-bar'}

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


def looked_up_ids(modules):
    """The ids the page's modules look up by name."""
    ids = set()
    for module in modules:
        ids.update(re.findall(r"""getElementById\(\s*['"]([^'"]+)['"]\s*\)""", module.read_text(encoding='utf-8')))
    return ids


def fill_in(text, source, values):
    """text with each line "/* build: NAME */" replaced by values[NAME]."""
    for name, value in values.items():
        mark = f'/* build: {name} */'
        if text.count(mark) != 1:
            raise ui_design.DesignError(f'{source}: {text.count(mark)} "{mark}", not one')
        text = text.replace(mark, value)
    return text


def style(source, designs, manifest):
    rules = [rule for design, layout in designs for rule in layout(design)]
    return fill_in(source, StyleFile, {
        'page colours': f'--page: {manifest["background_color"]};',
        'designed boxes': '\n  '.join(rules),
    })


def inline_code(carried):
    """The script and style of the carried files, which the policy allows."""
    return {'scripts': [carried[EntryModule]], 'styles': [carried[StyleFile]]}


def page(template, designs, manifest, modules, carried):
    """The page, carrying the built files carried (name: text): the style,
    the merged modules and the engine; and its policy, which allows that
    style and script."""
    policy = site_policy.policy(**inline_code(carried), meta=True)
    return page_template.build(template, [design for design, _ in designs], manifest, policy,
                               looked_up_ids(modules), catalogues.languages(), carried)


def merge_modules(out):
    """main.js and the modules it imports, as one module's text; none of
    them is left in out but engine.js."""
    if not Esbuild.exists():
        raise ui_design.DesignError(f'no {Esbuild.relative_to(Root)}: install it with scripts/install-deps --web')
    with tempfile.TemporaryDirectory() as folder:
        meta = pathlib.Path(folder) / 'meta.json'
        merged_module = pathlib.Path(folder) / EntryModule
        subprocess.run([str(Esbuild), str(Sources / EntryModule), '--bundle', '--format=esm', '--target=es2022',
                        '--minify', '--charset=utf8', '--log-level=warning', f'--metafile={meta}',
                        f'--outfile={merged_module}'], check=True)
        merged = {pathlib.Path(input).name for input in json.loads(meta.read_text(encoding='utf-8'))['inputs']}
        text = merged_module.read_text(encoding='utf-8')
    for name in merged - {EngineModule}:
        (out / name).unlink()
    return text


def render_photographs(page, out):
    """The AVIF and WebP renderings the page names, from their SVG sources."""
    with tempfile.TemporaryDirectory() as folder:
        for name, width, kind, descriptor in sorted(set(Rendering.findall(page))):
            if width != descriptor:
                raise ui_design.DesignError(f'index.html: photo/{name}-{width}.{kind} is said to be {descriptor}w')
            drawn = pathlib.Path(folder) / f'{name}-{width}.png'
            if not drawn.exists():
                # At the drawing's own proportions, to the nearest pixel,
                # and opaque to the edges.
                source = Resources / 'photo' / f'{name}.svg'
                drawing = ET.parse(source).getroot()
                height = round(int(width) * float(drawing.get('height')) / float(drawing.get('width')))
                subprocess.run(['rsvg-convert', '--width', width, '--height', str(height), '--background-color=white',
                                '--format', 'png', '--output', str(drawn), str(source)], check=True)
            target = out / 'photo' / f'{name}-{width}.{kind}'
            if kind == 'avif':
                subprocess.run(['avifenc', '--min', '18', '--max', '28', '--speed', '4', '--yuv', '420',
                                '--ignore-icc', str(drawn), str(target)], check=True, stdout=subprocess.DEVNULL)
            else:
                subprocess.run(['cwebp', '-quiet', '-q', '80', '-m', '6', '-metadata', 'none',
                                str(drawn), '-o', str(target)], check=True)


def compress(out):
    for path in sorted(out.rglob('*')):
        if path.is_file() and path.suffix in site_policy.Compressible:
            data = path.read_bytes()
            for _, suffix in site_policy.Encodings:
                path.with_name(path.name + suffix).write_bytes(Encoders[suffix](data))


def worker_list(out):
    """Writes the service worker's list: every file the page uses (not the
    app icons, nor the fonts' licence, nor the engine alone, which the page
    carries), the page under './', and a cache named after their contents."""
    files = sorted(path.relative_to(out).as_posix() for path in out.rglob('*')
                   if path.is_file() and path.suffix not in ('.png', '.txt')
                   and path.name not in (WorkerList, EngineModule, EngineFile, site_policy.HeadersFile))
    files = ['./' if file == 'index.html' else file for file in files]
    digest = hashlib.sha256()
    for file in files:
        digest.update(file.encode())
        digest.update((out / ('index.html' if file == './' else file)).read_bytes())
    files, languages = catalogues.worker_files(out, files)
    site = {'cache': 'tavrel-' + digest.hexdigest()[:16], 'files': files, 'languages': languages}
    (out / WorkerList).write_text(f'// The site\'s files and their cache, written by web/build_site.py.\n'
                                  f'const Site = {json.dumps(site)};\n', encoding='utf-8')


def build(wasm, out):
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    for source in Sources.iterdir():
        if source.is_file() and source.name not in Built:
            shutil.copyfile(source, out / source.name)
    for source, target in Artwork:
        (out / target).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, out / target)
    shutil.copyfile(wasm, out / EngineFile)

    designs = [(ui_design.read(path), layout) for path, layout in Designs]
    manifest = json.loads((Sources / 'tavrel.webmanifest').read_text(encoding='utf-8'))
    carried = {
        StyleFile: style((Sources / StyleFile).read_text(encoding='utf-8'), designs, manifest),
        EntryModule: merge_modules(out),
        EngineFile: base64.b64encode(wasm.read_bytes()).decode('ascii'),
    }
    built = page((Sources / 'index.html').read_text(encoding='utf-8'), designs, manifest,
                 sorted(Sources.glob('*.js')), carried)
    (out / 'index.html').write_text(built, encoding='utf-8')
    (out / site_policy.HeadersFile).write_text(
        site_policy.headers_file(site_policy.headers(**inline_code(carried))),
        encoding='utf-8')
    render_photographs(built, out)

    bold = BoldText()
    bold.feed(built)
    fonts = out / 'fonts'
    subset(Resources / 'fonts' / 'LiberationSans-Regular.ttf', RegularText, fonts / 'tavrel-sans-regular.woff2')
    subset(Resources / 'fonts' / 'LiberationSans-Bold.ttf', ''.join(sorted(bold.text - set('\t\n\r\f'))),
           fonts / 'tavrel-sans-bold.woff2')
    catalogues.build(out, subset, [(Resources / 'fonts' / 'LiberationSans-Regular.ttf', 400, RegularText),
                                   (Resources / 'fonts' / 'LiberationSans-Bold.ttf', 700, bold.text)])
    worker_list(out)
    compress(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--wasm', required=True, type=pathlib.Path, help="the engine's WebAssembly module")
    parser.add_argument('--out', required=True, type=pathlib.Path, help='the site folder to (re)create')
    arguments = parser.parse_args()
    try:
        build(arguments.wasm, arguments.out)
    except ui_design.DesignError as error:
        sys.exit(f'build_site.py: {error}')


if __name__ == '__main__':
    main()
