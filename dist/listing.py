#!/usr/bin/python3
"""The desktop entry and the AppStream metainfo in every language Tavrel
speaks, from the same catalogues as the windows (i18n/tavrel_*.ts), under
the context "Listing":

    listing.py texts    --desktop D --metainfo M --description T --out FILE
    listing.py desktop  --desktop D --catalogues TS... --out FILE
    listing.py metainfo --metainfo M --catalogues TS... --out FILE

"texts" writes what lupdate reads to put the listing's English texts into
the catalogues: the desktop entry's GenericName, Comment and Keywords, the
metainfo's summary and each paragraph of the description (description.txt,
a paragraph joined into one line). "desktop" and "metainfo" add each
language's translation beside the English, as Name[de]= and
xml:lang="de" do; a text without a finished translation (as
i18n/catalogues.py reads the catalogues) stays English. A translation of
blanks alone is none, so no entry gets an empty value.
"""

import argparse
import pathlib
import re
import xml.etree.ElementTree as ElementTree

from i18n.catalogues import Catalogue

Context = "Listing"
Translated = ("GenericName", "Comment", "Keywords")


def desktop_texts(desktop):
    found = {}
    for line in pathlib.Path(desktop).read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        if key in Translated:
            found[key] = value
    return found


def summary(metainfo):
    return ElementTree.parse(metainfo).getroot().findtext("summary")


def paragraphs(description):
    text = "\n".join(
        line for line in pathlib.Path(description).read_text(encoding="utf-8").splitlines() if not line.startswith("#")
    )
    return [" ".join(paragraph.split()) for paragraph in re.split(r"\n\s*\n", text.strip())]


def translations(catalogues):
    """language -> {English: translation}, the listing's finished ones."""
    languages = {}
    for path in catalogues:
        catalogue = Catalogue(path)
        languages[catalogue.code] = catalogue.finished([Context]).get(Context, {})
    return dict(sorted(languages.items()))


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_texts(arguments):
    texts = list(desktop_texts(arguments.desktop).values()) + [summary(arguments.metainfo)]
    texts += paragraphs(arguments.description)
    lines = ["// Made by dist/listing.py for lupdate alone; never compiled."]
    lines += [f"QT_TRANSLATE_NOOP({c_string(Context)}, {c_string(text)})" for text in texts]
    pathlib.Path(arguments.out).write_text("\n".join(lines) + "\n", encoding="utf-8")


def write_desktop(arguments):
    languages = translations(arguments.catalogues)
    out = []
    for line in pathlib.Path(arguments.desktop).read_text(encoding="utf-8").splitlines():
        out.append(line)
        key, _, value = line.partition("=")
        if key in Translated:
            out += [f"{key}[{language}]={texts[value]}" for language, texts in languages.items() if value in texts]
    pathlib.Path(arguments.out).write_text("\n".join(out) + "\n", encoding="utf-8")


def write_metainfo(arguments):
    languages = translations(arguments.catalogues)
    parser = ElementTree.XMLParser(target=ElementTree.TreeBuilder(insert_comments=True))
    tree = ElementTree.parse(arguments.metainfo, parser)
    root = tree.getroot()
    xml_lang = "{http://www.w3.org/XML/1998/namespace}lang"

    def add_beside(parent, element, text_of):
        at = list(parent).index(element)
        english = text_of(element)
        for language, texts in reversed(languages.items()):
            if english in texts:
                translated = ElementTree.Element(element.tag, {xml_lang: language})
                translated.text = texts[english]
                translated.tail = element.tail
                parent.insert(at + 1, translated)

    add_beside(root, root.find("summary"), lambda element: element.text)
    description = root.find("description")
    for paragraph in list(description.findall("p")):
        add_beside(description, paragraph, lambda element: " ".join(element.text.split()))
    tree.write(arguments.out, encoding="UTF-8", xml_declaration=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=("texts", "desktop", "metainfo"))
    parser.add_argument("--desktop")
    parser.add_argument("--metainfo")
    parser.add_argument("--description")
    parser.add_argument("--catalogues", nargs="*", default=[])
    parser.add_argument("--out", required=True)
    arguments = parser.parse_args()
    {"texts": write_texts, "desktop": write_desktop, "metainfo": write_metainfo}[arguments.what](arguments)


if __name__ == "__main__":
    main()
