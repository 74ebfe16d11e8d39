"""bench/record.py, with which scripts/bench writes its tables into
docs/performance.md: it replaces exactly the named block, leaves the rest
of the file as it was, and fails where the block is missing. From this
folder, with the project's root on PYTHONPATH:

    python3 -m unittest test_bench_record
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

from bench import record

Root = pathlib.Path(__file__).resolve().parents[2]

Document = (
    "# Performance\n\nBefore, with a line end of its own\r\n\n"
    "<!-- scripts/bench: desktop -->\n```text\nlast desktop run\n```\n<!-- end -->\n\n"
    "Between.\n\n"
    "<!-- scripts/bench: web -->\n```text\nlast web run\n```\n<!-- end -->\n\n"
    "After.\n"
)

Table = "Tavrel performance, a new run  \n\n  start-up    59.1 ms\n"
Fenced = "```text\nTavrel performance, a new run\n\n  start-up    59.1 ms\n```\n"


class Replacing(unittest.TestCase):
    def test_only_the_named_block_changes(self):
        self.assertEqual(
            record.replaced(Document, "desktop", Table),
            Document.replace("```text\nlast desktop run\n```\n", Fenced),
        )
        self.assertEqual(
            record.replaced(Document, "web", Table),
            Document.replace("```text\nlast web run\n```\n", Fenced),
        )

    def test_a_new_run_replaces_the_last_one(self):
        twice = record.replaced(record.replaced(Document, "desktop", "first run\n"), "desktop", Table)
        self.assertEqual(twice, record.replaced(Document, "desktop", Table))
        self.assertNotIn("first run", twice)

    def test_a_missing_block_fails(self):
        without_begin = Document.replace("<!-- scripts/bench: desktop -->\n", "")
        without_end = Document[: Document.rindex("<!-- end -->")]
        twice = Document + "<!-- scripts/bench: desktop -->\n<!-- end -->\n"
        for name, document in [("desktop", without_begin), ("web", without_end), ("desktop", twice)]:
            with self.subTest(name=name, document=document):
                with self.assertRaises(record.BlockError):
                    record.replaced(document, name, Table)
        with self.assertRaises(record.BlockError):
            record.replaced(Document, "audit", Table)

    def test_no_table_fails(self):
        with self.assertRaises(record.BlockError):
            record.replaced(Document, "desktop", "\n\n")

    def test_the_performance_document_has_both_blocks(self):
        document = (Root / "docs" / "performance.md").read_text(encoding="utf-8")
        for name in ["desktop", "web"]:
            with self.subTest(name=name):
                written = record.replaced(document, name, Table)
                self.assertIn(record.begin(name) + "\n" + Fenced + record.End + "\n", written)
                start = document.index(record.begin(name))
                self.assertTrue(written.startswith(document[:start]))
                self.assertTrue(written.endswith(document[document.index(record.End, start) :]))


class Command(unittest.TestCase):
    def run_record(self, name, document):
        """Runs the command on a copy of document; its result, and the copy's text after."""
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "performance.md"
            path.write_bytes(document.encode())
            finished = subprocess.run(
                [sys.executable, str(Root / "bench" / "record.py"), name, str(path)],
                input=Table.encode(),
                capture_output=True,
            )
            return finished, path.read_bytes().decode()

    def test_writes_the_block_and_prints_the_table(self):
        finished, after = self.run_record("web", Document)
        self.assertEqual(finished.returncode, 0, finished.stderr)
        self.assertEqual(finished.stdout.decode(), Table)
        self.assertEqual(after, record.replaced(Document, "web", Table))

    def test_leaves_a_file_without_the_block_alone(self):
        document = Document.replace("<!-- scripts/bench: web -->", "<!-- web -->")
        finished, after = self.run_record("web", document)
        self.assertNotEqual(finished.returncode, 0)
        self.assertIn("scripts/bench: web", finished.stderr.decode())
        self.assertEqual(finished.stdout.decode(), Table)
        self.assertEqual(after, document)


if __name__ == "__main__":
    unittest.main()
