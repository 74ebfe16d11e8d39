"""The one reading of the catalogues (i18n/catalogues.py), on a catalogue of
every kind of translation Qt Linguist writes or a translator may leave:
which are finished, that each is kept exactly as written, blanks and all,
and that the catalogues' check finds fault with exactly the others."""

import doctest
import pathlib
import tempfile
import unittest

import check_catalogues
from i18n import catalogues
from i18n.catalogues import Catalogue, Message

Fixture = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Window</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ajuda</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Sumiu</translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="obsolete">Antigo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation> \t </translation>
    </message>
    <message>
        <source> Result    :  Units</source>
        <translation> Resultado : Unid. </translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="">Escala</translation>
    </message>
    <message>
        <source>Units</source>
    </message>
</context>
<context>
    <name>Listing</name>
    <message>
        <source>Scale converter</source>
        <translation>Conversor de escalas</translation>
    </message>
</context>
</TS>
"""

# What the fixture holds, message by message, as written.
Written = [
    Message("Window", "Close", "Fechar", None),
    Message("Window", "Help", "Ajuda", "unfinished"),
    Message("Window", "Gone", "Sumiu", "vanished"),
    Message("Window", "Old", "Antigo", "obsolete"),
    Message("Window", "Clear", None, None),
    Message("Window", "Calculate", " \t ", None),
    Message("Window", " Result    :  Units", " Resultado : Unid. ", None),
    Message("Window", "Scale", "Escala", None),
    Message("Window", "Units", None, None),
    Message("Listing", "Scale converter", "Conversor de escalas", None),
]

# Its finished translations: blanks at either end kept, blanks alone none.
Finished = {
    "Window": {"Close": "Fechar", " Result    :  Units": " Resultado : Unid. ", "Scale": "Escala"},
    "Listing": {"Scale converter": "Conversor de escalas"},
}


def load_tests(loader, tests, ignore):
    # The module's own example, on the project's catalogues.
    tests.addTests(doctest.DocTestSuite(catalogues))
    return tests


class CatalogueReaderTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = pathlib.Path(scratch.name)
        self.path = self.folder / "tavrel_pt_BR.ts"
        self.path.write_text(Fixture, encoding="utf-8")

    def test_every_message_as_written(self):
        self.assertEqual(list(Catalogue(self.path).messages()), Written)

    def test_finished_translations_kept_as_written(self):
        self.assertEqual(Catalogue(self.path).finished(), Finished)
        self.assertEqual(
            [message.source for message in Catalogue(self.path).messages() if message.finished],
            ["Close", " Result    :  Units", "Scale", "Scale converter"],
        )

    def test_blanks_alone_are_no_translation_blank_edges_are_kept(self):
        found = {message.source: message for message in Catalogue(self.path).messages()}
        self.assertFalse(found["Calculate"].written)
        self.assertFalse(found["Calculate"].finished)
        self.assertFalse(found["Clear"].written)
        self.assertTrue(found[" Result    :  Units"].finished)
        self.assertEqual(found[" Result    :  Units"].translation, " Resultado : Unid. ")
        # Marked, but with a translation written: not finished all the same.
        self.assertTrue(found["Help"].written)
        self.assertFalse(found["Help"].finished)

    def test_contexts_named_and_excluded(self):
        catalogue = Catalogue(self.path)
        self.assertEqual(catalogue.finished(["Listing"]), {"Listing": Finished["Listing"]})
        self.assertEqual(catalogue.finished(exclude=["Listing"]), {"Window": Finished["Window"]})
        self.assertEqual(catalogue.finished(["Window"], exclude=["Window"]), {})
        self.assertEqual(catalogue.finished(["Nowhere"]), {})
        self.assertEqual([message.context for message in catalogue.messages(exclude=["Window"])], ["Listing"])

    def test_codes_of_a_folder_by_file_name(self):
        (self.folder / "tavrel_de.ts").write_text(Fixture, encoding="utf-8")
        (self.folder / "qtbase_de.ts").write_text(Fixture, encoding="utf-8")
        self.assertEqual(catalogues.codes(self.folder), ["de", "pt_BR"])
        self.assertEqual(Catalogue(self.path).code, "pt_BR")
        self.assertEqual(Catalogue.of("de", self.folder).code, "de")
        self.assertEqual(catalogues.finished("de", folder=self.folder), Finished)
        self.assertEqual(catalogues.path_of("pt_BR", self.folder), self.path)

    def test_the_check_faults_exactly_the_unfinished(self):
        expected = {(message.context, message.source) for message in Written}
        self.assertEqual(
            check_catalogues.faults(self.path, expected),
            [
                "empty: [Window] 'Calculate'",
                "empty: [Window] 'Clear'",
                "vanished: [Window] 'Gone'",
                "unfinished: [Window] 'Help'",
                "obsolete: [Window] 'Old'",
                "empty: [Window] 'Units'",
            ],
        )

    def test_the_projects_catalogues(self):
        codes = catalogues.codes()
        self.assertIn("pt_BR", codes)
        self.assertEqual([Catalogue.of(code).code for code in codes], codes)


if __name__ == "__main__":
    unittest.main()
