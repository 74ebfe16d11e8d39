"""The documents agree with the tree they describe:

- Licences: every licence file of the tree (named LICENSE or LICENSE-*) is
  named in the README's "Licence" section and in dist/copyright.in, the
  template of the package's Debian copyright file, so that a licence added
  to the tree is added where a reader and Debian look for it.
- Links: every relative link and image of README.md, CONTRIBUTING.md and
  docs/*.md leads to a file or folder of the tree, and a link's #anchor
  into a Markdown file to one of its headings, as GitHub makes anchors.

The tree is what git lists from the project's root: the files it tracks and
those it would take (not ignored). From this folder, with the project's root
on PYTHONPATH:

    python3 -m unittest test_documents
"""

import os
import pathlib
import re
import subprocess
import unittest
import urllib.parse

import markdown_reading

Root = pathlib.Path(__file__).resolve().parents[2]


def tree():
    """The files of the tree, as paths from its root."""
    listed = subprocess.run(
        ["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        cwd=Root,
        capture_output=True,
        text=True,
        check=True,
    ).stdout
    return {path for path in listed.split("\0") if path and (Root / path).is_file()}


def named(text):
    """The paths text names: its runs of the characters paths are made of,
    without a full stop at their end."""
    return {token.rstrip(".") for token in re.findall(r"[\w./-]+", text)}


def read(path):
    return (Root / path).read_text(encoding="utf-8")


class Licences(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.licences = sorted(
            path
            for path in tree()
            if pathlib.PurePosixPath(path).name == "LICENSE" or pathlib.PurePosixPath(path).name.startswith("LICENSE-")
        )

    def test_the_tree_has_its_own_licence(self):
        # The listing itself is what the other tests rely on.
        self.assertIn("LICENSE", self.licences)

    def test_the_readme_names_every_licence(self):
        section = markdown_reading.section(read("README.md"), "Licence")
        self.assertIsNotNone(section, 'README.md has no section "Licence"')
        missing = [path for path in self.licences if path not in named(section)]
        self.assertEqual(missing, [], 'licence files that the README\'s "Licence" section does not name')

    def test_the_debian_copyright_file_names_every_licence(self):
        missing = [path for path in self.licences if path not in named(read("dist/copyright.in"))]
        self.assertEqual(missing, [], "licence files that dist/copyright.in does not name")


class Links(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.files = tree()
        cls.folders = {str(folder) for path in cls.files for folder in pathlib.PurePosixPath(path).parents}

    def test_relative_links_lead_into_the_tree(self):
        documents = ["README.md", "CONTRIBUTING.md"] + sorted(
            path for path in self.files if re.fullmatch(r"docs/[^/]+\.md", path)
        )
        self.assertIn("docs/architecture.md", documents)
        for document in documents:
            with self.subTest(document=document):
                self.assertEqual(self.broken(document), [], f"links of {document} that lead nowhere")

    def broken(self, document):
        """The relative links of document whose file, folder or anchor is missing."""
        broken = []
        for target in markdown_reading.links(read(document)):
            if re.match(r"[A-Za-z][A-Za-z0-9+.-]*:", target):
                continue  # http(s) and other schemes: not in the tree
            path, _, anchor = target.partition("#")
            path = urllib.parse.unquote(path)
            if path.startswith("/"):
                resolved = path.lstrip("/")
            elif path:
                resolved = os.path.normpath(os.path.join(os.path.dirname(document), path))
            else:
                resolved = document
            if resolved not in self.files and resolved not in self.folders:
                broken.append(target)
            elif anchor and resolved.endswith(".md"):
                if urllib.parse.unquote(anchor) not in markdown_reading.anchors(read(resolved)):
                    broken.append(target)
        return broken


class Reading(unittest.TestCase):
    """The reading the link test relies on finds what GitHub renders."""

    def test_links_and_images_outside_code(self):
        text = "\n".join(
            [
                "See [the map](docs/architecture.md#web) and ![a picture](docs/a.png).",
                '<img src="docs/b.png" width="10" alt="B">',
                "Not `[code](c.md)`, nor:",
                "```sh",
                "[fenced](d.md)",
                "```",
                "[after](e.md)",
            ]
        )
        self.assertEqual(
            list(markdown_reading.links(text)),
            ["docs/architecture.md#web", "docs/a.png", "docs/b.png", "e.md"],
        )

    def test_anchors_as_github_makes_them(self):
        text = "\n".join(
            ["# What scripts/bench measures", "### `web/`", "## Using it", "## Using it", "```", "# In code", "```"]
        )
        self.assertEqual(
            markdown_reading.anchors(text),
            {"what-scriptsbench-measures", "web", "using-it", "using-it-1"},
        )

    def test_a_section_ends_at_its_level(self):
        text = "## Licence\nMIT\n### Fonts\nOFL\n## Next\nother"
        self.assertEqual(markdown_reading.section(text, "Licence"), "MIT\n### Fonts\nOFL")
        self.assertIsNone(markdown_reading.section(text, "Missing"))


if __name__ == "__main__":
    unittest.main()
