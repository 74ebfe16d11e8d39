"""The site's build on designs and sources it must refuse, and the service
worker's cache name, which changes with the site and only with it. No
browser: web/build_site.py's steps on copies of ui/*.ui and web/site/."""

import pathlib
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

Root = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(Root / 'web'))

import build_site  # noqa: E402
import site_policy  # noqa: E402
import ui_design  # noqa: E402

Manifest = {'description': 'd', 'theme_color': '#000', 'background_color': '#fff'}

# What the page carries, but the built style: a module and an engine.
Carried = {build_site.EntryModule: 'document.title = "x < y && y > z";', build_site.EngineFile: 'AGFzbQEAAAA='}


def without(ui_text, name):
    """The design without the widget name, nor its tab stop or a caption's
    buddy naming it."""
    root = ET.fromstring(ui_text)
    for parent in root.iter():
        for child in list(parent):
            if child.tag == 'widget' and child.get('name') == name:
                parent.remove(child)
            elif child.tag == 'tabstop' and child.text == name:
                parent.remove(child)
            elif child.tag == 'property' and child.get('name') == 'buddy' and child.findtext('cstring') == name:
                parent.remove(child)
    return ET.tostring(root, encoding='unicode')


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.sources = {path.name: path.read_text(encoding='utf-8') for path, _ in build_site.Designs}
        for name in ('index.html', 'tavrel.css'):
            self.sources[name] = (build_site.Sources / name).read_text(encoding='utf-8')

    def build(self, sources, carried=Carried):
        designs = []
        for path, layout in build_site.Designs:
            copy = pathlib.Path(self.folder.name) / path.name
            copy.write_text(sources[path.name], encoding='utf-8')
            designs.append((ui_design.read(copy), layout))
        carried = {build_site.StyleFile: build_site.style(sources['tavrel.css'], designs, Manifest), **carried}
        return build_site.page(sources['index.html'], designs, Manifest, sorted(build_site.Sources.glob('*.js')),
                               carried)

    def assert_refused(self, sources, naming):
        with self.assertRaises(ui_design.DesignError) as refusal:
            self.build(sources)
        self.assertIn(naming, str(refusal.exception))

    def test_builds_from_the_designs_as_they_are(self):
        page = self.build(self.sources)
        for path, _ in build_site.Designs:
            self.assertIn(f'id="{ui_design.read(path).window.name}"', page)
        # Each carried file whole, as the element's text, and the script
        # and style allowed by their hashes.
        self.assertIn(f'<script type="module">{Carried[build_site.EntryModule]}</script>', page)
        self.assertIn(f'<script type="application/wasm" id="engine">{Carried[build_site.EngineFile]}</script>', page)
        self.assertNotIn('data-file', page)
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', page).group(1)
        style = re.search(r'<style>(.*?)</style>', page, re.S).group(1)
        self.assertIn(site_policy.hash_source(Carried[build_site.EntryModule]), policy.split('; ')[1])
        self.assertIn(site_policy.hash_source(style), policy.split('; ')[2])

    def test_refuses_a_design_without_a_control_the_modules_look_up(self):
        looked_up = build_site.looked_up_ids(build_site.Sources.glob('*.js'))
        cases = [(path.name, widget.name) for path, _ in build_site.Designs
                 for widget in ui_design.read(path).window.descendants()
                 if widget.kind != 'QLabel' and not widget.children and widget.name in looked_up]
        self.assertIn(('help_form.ui', 'Close'), cases)
        for file, name in cases:
            with self.subTest(f'{name} in {file}'):
                self.assert_refused(dict(self.sources, **{file: without(self.sources[file], name)}), name)

    def test_refuses_designs_and_sources_the_page_cannot_be_made_from(self):
        for case, file, old, new, naming in [
            ('a buddy that is not there', 'converter.ui', '<cstring>ScaleIn</cstring>', '<cstring>Scale</cstring>',
             'names Scale as its buddy'),
            ('a tab stop that is not there', 'converter.ui', '<tabstop>Clear</tabstop>', '<tabstop>Erase</tabstop>',
             'Erase'),
            ('a control the page has no element for', 'converter.ui', 'class="QPushButton" name="Clear"',
             'class="QSlider" name="Clear"', 'QSlider'),
            ('a control under a name the page already uses', 'help_form.ui', 'name="Close"', 'name="Run"', 'Run'),
            ('a window without a title', 'help_form.ui', '<string>Tavrel Help</string>', '<string/>',
             'windowTitle'),
            ('a window the skeleton has no place for', 'index.html', 'id="HelpForm"', 'id="Help_Form"', 'HelpForm'),
            ("a skeleton without the window's client area", 'index.html', 'class="client"></div>', '></div>',
             'client'),
            ('a style without its place for the boxes', 'tavrel.css', '/* build: designed boxes */', '',
             'designed boxes'),
            ('a skeleton without room for the engine', 'index.html', ' data-file="tavrel.wasm"', '', 'tavrel.wasm'),
            ('a style that would end its element early', 'tavrel.css', '/* build: designed boxes */',
             '/* build: designed boxes */ /* </STYLE> */', '</style'),
        ]:
            with self.subTest(case):
                self.assertEqual(self.sources[file].count(old), 1)
                self.assert_refused(dict(self.sources, **{file: self.sources[file].replace(old, new)}), naming)

    def test_refuses_a_module_that_would_end_its_element_early(self):
        for text, naming in [('let a = "</script>";', '</script'), ('let a = 1 <!--b;', '<!--')]:
            with self.subTest(text):
                with self.assertRaises(ui_design.DesignError) as refusal:
                    self.build(self.sources, dict(Carried, **{build_site.EntryModule: text}))
                self.assertIn(naming, str(refusal.exception))

    def test_the_cache_is_named_after_the_sites_contents(self):
        site = pathlib.Path(self.folder.name) / 'site'
        (site / 'photo').mkdir(parents=True)
        (site / 'index.html').write_text('<!DOCTYPE html>', encoding='utf-8')
        (site / 'photo' / 'a.jpg').write_bytes(b'\xff\xd8')

        def cache():
            build_site.worker_list(site)
            return (site / build_site.WorkerList).read_text(encoding='utf-8')

        first = cache()
        self.assertIn('"./"', first)
        self.assertIn('"photo/a.jpg"', first)
        self.assertEqual(cache(), first)
        (site / 'photo' / 'a.jpg').write_bytes(b'\xff\xd9')
        changed = cache()
        self.assertNotEqual(changed, first)
        (site / 'photo' / 'a.jpg').write_bytes(b'\xff\xd8')
        self.assertEqual(cache(), first)


if __name__ == '__main__':
    unittest.main()
