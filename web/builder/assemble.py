"""Assembles the web edition into one folder that any static server can host
(python3 -m web.builder, from the project's root):

    python3 -m web.builder --wasm build-web/web/wasm/tavrel.wasm --out build-web/site

The page from its skeleton and the windows' designs (ui/*.ui), carrying
what it needs to be ready: its style with the designed boxes, its modules
merged by esbuild into one, and the engine's module in base64; the policy
that allows that script and style by their hashes, in the page and in the
headers a host sends (_headers). The modules import the names of what
they refer to from built/names.js, which the build writes from the
designs, the skeleton and the engine's description of itself (names.py);
the service worker is merged with the list of the site's files and a
cache name made from their contents, so that the same sources always build
the same site. The manifest from web/site/; the engine's module and
engine.js also as files, for tests and benchmarks; the photograph in both
densities as JPEG and in the AVIF and WebP renderings the page names, the
icons, and the two Liberation Sans faces subset to what the page shows, as
WOFF2. Beside each text file, its gzip and Brotli forms, which a host that
has precompressed files sends.
"""

import argparse
import base64
import brotli
import contextlib
import gzip
import hashlib
import html.parser
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

from web.builder import catalogues, design_css, names, page_template, photographs, ui_design
from web.host import policy

Root = pathlib.Path(__file__).resolve().parents[2]
Sources = Root / "web" / "site"
Resources = Root / "ui" / "resources"
Tools = Root / "node_modules" / ".bin"

# The windows, the main one first, and how each is laid out on a desktop
# screen.
Designs = [
    (Root / "ui" / "converter.ui", design_css.placed),
    (Root / "ui" / "help_form.ui", design_css.flowing),
]

# The skeleton and the style, written into the page; the engine's module,
# written into the page and shipped beside it.
PageFile = "index.html"
StyleFile = "tavrel.css"
EngineFile = "tavrel.wasm"

# The page's modules: main.js and every module it imports, merged into one
# that the page carries. engine.js is also shipped as it is, for the tests
# and benchmarks that load the engine without the window (not the page's,
# so not the service worker's either). The service worker, merged with
# the site's list and the modules it imports, is a script of its own.
EntryModule = "main.js"
EngineModule = "engine.js"
WorkerScript = "sw.js"

# The files the page asks for by name (names.js exports them).
AskedFor = {"ServiceWorker": WorkerScript, "TranslationModule": catalogues.Module}

# The service worker's list, merged into it: a change to the list is a
# change to the worker, so a new build is a new worker.
WorkerList = "built/site-list.js"

# Of web/site/, these are built into the page; the rest is copied as it is,
# and the modules merged into the page or the worker dropped again.
Built = {PageFile, StyleFile}

# From ui/resources/: (from, to within the site).
Artwork = [
    (Resources / "photo" / "apron-jet.jpg", "photo/apron-jet.jpg"),
    (Resources / "photo" / "apron-jet@2x.jpg", "photo/apron-jet@2x.jpg"),
    (Resources / "icon" / "tavrel.svg", "icons/tavrel.svg"),
    (Resources / "icon" / "tavrel-192.png", "icons/tavrel-192.png"),
    (Resources / "icon" / "tavrel-512.png", "icons/tavrel-512.png"),
    (Resources / "icon" / "tavrel-maskable-512.png", "icons/tavrel-maskable-512.png"),
    # The install dialog's pictures of the app: the README's, which
    # tools/web_screenshots.py takes, a desktop screen and a phone.
    (Root / "docs" / "web-desktop.png", "screenshots/wide.png"),
    (Root / "docs" / "web-phone.png", "screenshots/narrow.png"),
    (Resources / "fonts" / "LICENSE-LiberationSans.txt", "fonts/LICENSE-LiberationSans.txt"),
    (Resources / "fonts" / "LICENSE-NotoSansArabicUI.txt", "fonts/LICENSE-NotoSansArabicUI.txt"),
]

# The faces made for the catalogues' characters that the page's own faces
# lack, by weight: Liberation Sans's, and for the Arabic script, whose
# letters Liberation Sans lacks, Noto Sans Arabic UI's (carried beside
# Liberation Sans).
TranslatedFace = "fonts/tavrel-sans-{}-translated.woff2"
ArabicFace = "fonts/tavrel-arabic-{}.woff2"
ArabicFaces = Resources / "fonts"

# How each form of a file that a host may send compressed is made.
Encoders = {".br": lambda data: brotli.compress(data, quality=11), ".gz": lambda data: gzip.compress(data, 9, mtime=0)}

# Elements drawn in the bold face: the captions the designs make bold, the
# help window's headings and the windows' titles.
BoldClasses = {"bold", "heading", "title-bar"}

# The regular face shows what is typed into the fields as well as the
# page's own texts: all of printable ASCII.
RegularText = "".join(chr(code) for code in range(0x20, 0x7F))


class BoldText(html.parser.HTMLParser):
    """The characters of the page's texts inside elements of BoldClasses."""

    def __init__(self):
        super().__init__()
        self.depth = 0  # elements open inside the outermost bold one
        self.text = set()

    def handle_starttag(self, tag, attrs):
        classes = set((dict(attrs).get("class") or "").split())
        if self.depth or classes & BoldClasses:
            self.depth += 1

    def handle_endtag(self, tag):
        if self.depth:
            self.depth -= 1

    def handle_data(self, data):
        if self.depth:
            self.text.update(data)


def subset(face, text, output, shaped=False):
    """Makes output, a WOFF2 subset of face to text's characters, with its
    kerning, or where shaped with every feature a shaper applies by default
    (an Arabic letter's joining forms among them)."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as characters:
        characters.write(text)
        characters.flush()
        subprocess.run(
            [
                "pyftsubset",
                str(face),
                f"--text-file={characters.name}",
                "--flavor=woff2",
                *([] if shaped else ["--layout-features=kern"]),
                "--desubroutinize",
                "--no-hinting",
                "--name-IDs=0,1,2,3,4,5,6",
                "--drop-tables+=FFTM",
                f"--output-file={output}",
            ],
            check=True,
        )


def describe_engine(wasm):
    """The engine module's description of itself (describe_engine.js)."""
    described = subprocess.run(
        ["node", str(pathlib.Path(__file__).with_name("describe_engine.js")), str(wasm)],
        check=True,
        capture_output=True,
        text=True,
    )
    return json.loads(described.stdout)


def fill_in(text, source, values):
    """text with each line "/* build: NAME */" replaced by values[NAME]."""
    for name, value in values.items():
        mark = f"/* build: {name} */"
        if text.count(mark) != 1:
            raise ui_design.DesignError(f'{source}: {text.count(mark)} "{mark}", not one')
        text = text.replace(mark, value)
    return text


def style(source, designs, manifest):
    rules = [rule for design, layout in designs for rule in layout(design)]
    return fill_in(
        source,
        StyleFile,
        {
            "page colours": f'--page: {manifest["background_color"]};',
            "designed boxes": "\n  ".join(rules),
        },
    )


def inline_code(carried):
    """The script and style of the carried files, which the policy allows."""
    return {"scripts": [carried[EntryModule]], "styles": [carried[StyleFile]]}


def page(template, designs, manifest, page_names, carried):
    """The page, carrying the built files carried (name: text): the style,
    the merged modules and the engine; and its policy, which allows that
    style and script."""
    return page_template.build(
        template,
        [design for design, _ in designs],
        manifest,
        policy.content_security_policy(**inline_code(carried), meta=True),
        page_names.elements,
        carried,
    )


@contextlib.contextmanager
def module_sources(page_names):
    """A folder of the page's modules (web/site/*.js) with the build's own
    beside them in built/: names.js, from page_names."""
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        for module in Sources.glob("*.js"):
            shutil.copyfile(module, folder / module.name)
        (folder / "built").mkdir()
        (folder / names.Module).write_text(page_names.module(), encoding="utf-8")
        yield folder


def merge(entry, script=False):
    """The module entry and every module it imports, as one text: a module,
    or a script (for a service worker); and the names of the page's modules
    merged. A module that uses a name another does not export fails it."""
    esbuild = Tools / "esbuild"
    if not esbuild.exists():
        raise ui_design.DesignError(f"no {esbuild.relative_to(Root)}: install it with scripts/install-deps --web")
    with tempfile.TemporaryDirectory() as folder:
        meta = pathlib.Path(folder) / "meta.json"
        merged = pathlib.Path(folder) / entry.name
        run = subprocess.run(
            [
                str(esbuild),
                str(entry),
                "--bundle",
                f'--format={"iife" if script else "esm"}',
                "--target=es2022",
                "--minify",
                "--charset=utf8",
                "--log-level=warning",
                "--log-override:import-is-undefined=error",
                f"--metafile={meta}",
                f"--outfile={merged}",
            ],
            capture_output=True,
            text=True,
        )
        if run.returncode != 0:
            raise ui_design.DesignError(f"{entry.name} does not merge:\n{run.stderr}")
        inputs = {
            path.name
            for path in map(pathlib.Path, json.loads(meta.read_text(encoding="utf-8"))["inputs"])
            if path.parent.name != "built"
        }
        return merged.read_text(encoding="utf-8"), inputs


def worker_list(out):
    """The service worker's list, as the module's text: every file the page
    uses (not the app icons, nor the fonts' licence, nor the engine alone,
    which the page carries, nor the worker itself, which the browser keeps),
    the page under './', and a cache named after their contents."""
    left_out = {WorkerScript, EngineModule, EngineFile, policy.HeadersFile}
    files = sorted(
        path.relative_to(out).as_posix()
        for path in out.rglob("*")
        if path.is_file() and path.suffix not in (".png", ".txt") and path.name not in left_out
    )
    files = ["./" if file == PageFile else file for file in files]
    digest = hashlib.sha256()
    for file in files:
        digest.update(file.encode())
        digest.update((out / (PageFile if file == "./" else file)).read_bytes())
    files, languages = catalogues.worker_files(out, files)
    site = {"cache": "tavrel-" + digest.hexdigest()[:16], "files": files, "languages": languages}
    return f"// The site's files and their cache, written by web/builder.\nexport const Site = {json.dumps(site)};\n"


def compress(out):
    for path in sorted(out.rglob("*")):
        if path.is_file() and path.suffix in policy.Compressible:
            data = path.read_bytes()
            for _, suffix in policy.Encodings:
                path.with_name(path.name + suffix).write_bytes(Encoders[suffix](data))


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
    manifest = json.loads((Sources / "tavrel.webmanifest").read_text(encoding="utf-8"))
    template = (Sources / PageFile).read_text(encoding="utf-8")
    page_names = names.collect(
        [design for design, _ in designs], template, describe_engine(wasm), catalogues.languages(), AskedFor
    )
    with module_sources(page_names) as modules:
        merged, merged_modules = merge(modules / EntryModule)
        for name in merged_modules - {EngineModule}:
            (out / name).unlink()
        carried = {
            StyleFile: style((Sources / StyleFile).read_text(encoding="utf-8"), designs, manifest),
            EntryModule: merged,
            EngineFile: base64.b64encode(wasm.read_bytes()).decode("ascii"),
        }
        built = page(template, designs, manifest, page_names, carried)
        (out / PageFile).write_text(built, encoding="utf-8")
        (out / policy.HeadersFile).write_text(
            policy.headers_file(policy.headers(**inline_code(carried))), encoding="utf-8"
        )
        photographs.render(built, Resources / "photo", out / "photo")

        bold = BoldText()
        bold.feed(built)
        fonts = out / "fonts"
        subset(Resources / "fonts" / "LiberationSans-Regular.ttf", RegularText, fonts / "tavrel-sans-regular.woff2")
        subset(
            Resources / "fonts" / "LiberationSans-Bold.ttf",
            "".join(sorted(bold.text - set("\t\n\r\f"))),
            fonts / "tavrel-sans-bold.woff2",
        )
        catalogues.build(
            out,
            page_names.contexts,
            subset,
            [
                (
                    Resources / "fonts" / "LiberationSans-Regular.ttf",
                    400,
                    RegularText,
                    TranslatedFace.format(400),
                    False,
                ),
                (Resources / "fonts" / "LiberationSans-Bold.ttf", 700, bold.text, TranslatedFace.format(700), False),
                (ArabicFaces / "NotoSansArabicUI-Regular.ttf", 400, "", ArabicFace.format(400), True),
                (ArabicFaces / "NotoSansArabicUI-Bold.ttf", 700, "", ArabicFace.format(700), True),
            ],
        )

        (modules / WorkerList).write_text(worker_list(out), encoding="utf-8")
        worker, _ = merge(modules / WorkerScript, script=True)
    (out / WorkerScript).write_text(worker, encoding="utf-8")
    compress(out)


def main():
    parser = argparse.ArgumentParser(prog="python3 -m web.builder", description=__doc__.splitlines()[0])
    parser.add_argument("--wasm", required=True, type=pathlib.Path, help="the engine's WebAssembly module")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the site folder to (re)create")
    arguments = parser.parse_args()
    try:
        build(arguments.wasm, arguments.out)
    except ui_design.DesignError as error:
        sys.exit(f"web.builder: {error}")
