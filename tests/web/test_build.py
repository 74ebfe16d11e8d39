"""The site's build on designs and sources it must refuse, also without
Qt's own catalogues, and the service worker's cache name, which changes
with the site and only with it. No browser: web.builder's steps on copies
of ui/*.ui and web/site/."""

import pathlib
import re
import tempfile
import unittest
import xml.etree.ElementTree as ET
from unittest import mock

import page
from i18n import qt_texts
from web.builder import assemble, catalogues, names, ui_design
from web.host import policy
from tests.expected import shown

Manifest = {"description": "d", "theme_color": "#000", "background_color": "#fff"}

# What the page carries, but the built style: a module and an engine.
Carried = {assemble.EntryModule: 'document.title = "x < y && y > z";', assemble.EngineFile: "AGFzbQEAAAA="}

# What the engine says of itself, as far as the names take it.
Description = {"controls": page.Entries, "failureContext": "Failure"}


def without(ui_text, name):
    """The design without the widget name, nor its tab stop or a caption's
    buddy naming it."""
    root = ET.fromstring(ui_text)
    for parent in root.iter():
        for child in list(parent):
            if child.tag == "widget" and child.get("name") == name:
                parent.remove(child)
            elif child.tag == "tabstop" and child.text == name:
                parent.remove(child)
            elif child.tag == "property" and child.get("name") == "buddy" and child.findtext("cstring") == name:
                parent.remove(child)
    return ET.tostring(root, encoding="unicode")


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.sources = {path.name: path.read_text(encoding="utf-8") for path, _ in assemble.Designs}
        for name in (assemble.PageFile, assemble.StyleFile):
            self.sources[name] = (assemble.Sources / name).read_text(encoding="utf-8")

    def designs(self, sources):
        designs = []
        for path, layout in assemble.Designs:
            copy = pathlib.Path(self.folder.name) / path.name
            copy.write_text(sources[path.name], encoding="utf-8")
            designs.append((ui_design.read(copy), layout))
        return designs

    def page_names(self, sources, designs):
        return names.collect(
            [design for design, _ in designs], sources[assemble.PageFile], Description, ["de"], assemble.AskedFor
        )

    def build(self, sources, carried=Carried):
        """The page, as the build makes it from sources."""
        designs = self.designs(sources)
        carried = {assemble.StyleFile: assemble.style(sources[assemble.StyleFile], designs, Manifest), **carried}
        return assemble.page(sources[assemble.PageFile], designs, Manifest, self.page_names(sources, designs), carried)

    def merge(self, sources):
        """The page's modules merged, with the names the build takes from
        sources."""
        with assemble.module_sources(self.page_names(sources, self.designs(sources))) as modules:
            return assemble.merge(modules / assemble.EntryModule)

    def assert_refused(self, sources, naming):
        with self.assertRaises(ui_design.DesignError) as refusal:
            self.build(sources)
        self.assertIn(naming, str(refusal.exception))

    def test_builds_from_the_designs_as_they_are(self):
        built = self.build(self.sources)
        for path, _ in assemble.Designs:
            self.assertIn(f'id="{ui_design.read(path).window.name}"', built)
        # Each carried file whole, as the element's text, and the script
        # and style allowed by their hashes.
        self.assertIn(f'<script type="module">{Carried[assemble.EntryModule]}</script>', built)
        self.assertIn(f'<script type="application/wasm" id="engine">{Carried[assemble.EngineFile]}</script>', built)
        self.assertNotIn("data-file", built)
        allowed = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', built).group(1)
        style = re.search(r"<style>(.*?)</style>", built, re.S).group(1)
        self.assertIn(policy.hash_source(Carried[assemble.EntryModule]), allowed.split("; ")[1])
        self.assertIn(policy.hash_source(style), allowed.split("; ")[2])
        # The page's modules merge with the names the build took.
        merged, modules = self.merge(self.sources)
        self.assertIn("converter.js", modules)
        self.assertNotIn("built/", merged)

    def test_refuses_a_design_without_a_control_the_modules_use(self):
        # Each of these the page's modules use by name: without it, they do
        # not merge, and the merge names it.
        for file, name in [
            ("help_form.ui", "Close"),
            ("converter.ui", "Run"),
            ("converter.ui", "Clear"),
            ("converter.ui", "Help"),
        ]:
            with self.subTest(f"{name} in {file}"):
                with self.assertRaises(ui_design.DesignError) as refusal:
                    self.merge(dict(self.sources, **{file: without(self.sources[file], name)}))
                self.assertIn(f'"{name}"', str(refusal.exception))

    def test_refuses_a_design_without_one_of_the_engines_entry_controls(self):
        for name in page.Entries:
            with self.subTest(name):
                sources = dict(self.sources, **{"converter.ui": without(self.sources["converter.ui"], name)})
                with self.assertRaises(ui_design.DesignError) as refusal:
                    self.page_names(sources, self.designs(sources))
                self.assertIn(name, str(refusal.exception))

    def test_refuses_designs_and_sources_the_page_cannot_be_made_from(self):
        for case, file, old, new, naming in [
            (
                "a buddy that is not there",
                "converter.ui",
                "<cstring>ScaleIn</cstring>",
                "<cstring>Scale</cstring>",
                "names Scale as its buddy",
            ),
            (
                "a tab stop that is not there",
                "converter.ui",
                "<tabstop>Clear</tabstop>",
                "<tabstop>Erase</tabstop>",
                "Erase",
            ),
            (
                "a control the page has no element for",
                "converter.ui",
                'class="QPushButton" name="Clear"',
                'class="QSlider" name="Clear"',
                "QSlider",
            ),
            ("a control under a name the page already uses", "help_form.ui", 'name="Close"', 'name="Run"', "Run"),
            (
                "a window without a title",
                "help_form.ui",
                f"<string>{shown.HelpTitle}</string>",
                "<string/>",
                "windowTitle",
            ),
            ("a window the skeleton has no place for", "index.html", 'id="HelpForm"', 'id="Help_Form"', "HelpForm"),
            ("a skeleton without the window's client area", "index.html", 'class="client"></div>', "></div>", "client"),
            (
                "a style without its place for the boxes",
                "tavrel.css",
                "/* build: designed boxes */",
                "",
                "designed boxes",
            ),
            (
                "a window with two button bars",
                "index.html",
                '<div class="button-bar"></div>',
                '<div class="button-bar"></div><div class="button-bar"></div>',
                "button bars",
            ),
            ("a skeleton without room for the engine", "index.html", ' data-file="tavrel.wasm"', "", "tavrel.wasm"),
            (
                "a style that would end its element early",
                "tavrel.css",
                "/* build: designed boxes */",
                "/* build: designed boxes */ /* </STYLE> */",
                "</style",
            ),
        ]:
            with self.subTest(case):
                self.assertEqual(self.sources[file].count(old), 1)
                self.assert_refused(dict(self.sources, **{file: self.sources[file].replace(old, new)}), naming)

    def test_refuses_a_module_that_would_end_its_element_early(self):
        for text, naming in [('let a = "</script>";', "</script"), ("let a = 1 <!--b;", "<!--")]:
            with self.subTest(text):
                with self.assertRaises(ui_design.DesignError) as refusal:
                    self.build(self.sources, dict(Carried, **{assemble.EntryModule: text}))
                self.assertIn(naming, str(refusal.exception))

    def test_refuses_to_write_the_catalogues_without_qts_own(self):
        # Else every language's "Error" box would quietly say OK.
        empty = pathlib.Path(self.folder.name)
        for what, patched, naming in [
            ("Qt's catalogues", "Translations", "qt6-translations-l10n"),
            ("lconvert", "Lconvert", "qt6-l10n-tools"),
        ]:
            with self.subTest(what), mock.patch.object(qt_texts, patched, empty / "none"):
                with self.assertRaises(ui_design.DesignError) as refusal:
                    catalogues.build(empty / "site", (), None, [])
                self.assertIn(naming, str(refusal.exception))
                self.assertFalse((empty / "site").exists())

    def test_the_cache_is_named_after_the_sites_contents(self):
        site = pathlib.Path(self.folder.name) / "site"
        (site / "photo").mkdir(parents=True)
        (site / "index.html").write_text("<!DOCTYPE html>", encoding="utf-8")
        (site / "photo" / "a.jpg").write_bytes(b"\xff\xd8")

        def cache():
            return assemble.worker_list(site)

        first = cache()
        self.assertIn('"./"', first)
        self.assertIn('"photo/a.jpg"', first)
        self.assertEqual(cache(), first)
        (site / "photo" / "a.jpg").write_bytes(b"\xff\xd9")
        changed = cache()
        self.assertNotEqual(changed, first)
        (site / "photo" / "a.jpg").write_bytes(b"\xff\xd8")
        self.assertEqual(cache(), first)


if __name__ == "__main__":
    unittest.main()
