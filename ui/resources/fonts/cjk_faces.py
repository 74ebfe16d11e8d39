#!/usr/bin/python3
"""Makes the faces of the windows' texts in a language written in a CJK
script, at build time, from the system's Noto Sans CJK (Debian's
fonts-noto-cjk), in the design of the language's own region:

    cjk_faces.py --catalogue i18n/tavrel_zh_TW.ts --region TC \
                 --faces /usr/share/fonts/opentype/noto --out DIR

writes DIR/tavrel-cjk-zh_TW-regular.otf and -bold.otf, subsets holding
every character of the catalogue's window texts (as i18n/catalogues.py
reads them), of Qt's word for the "Error" box's button in the language
(i18n/qt_texts.py) and Latin (LatinText), named "Tavrel CJK TC" so that
they stand apart from the system's faces.
Their Latin is Liberation Sans's (beside this file), outline and advance,
as the windows draw it in every language; the rest, and the line
metrics, Noto Sans CJK's. The program names them as its texts' only family
in that language, so that Qt neither searches the system's fonts for a
face that draws them nor maps a whole CJK face at start (ui/fonts.cpp):
the texts are drawn as a fallback to Noto Sans CJK drew them, faster."""

import argparse
import pathlib

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection, TTFont

from i18n.catalogues import Catalogue
from i18n.qt_texts import ButtonsContext, OkButton, qt_text

# The face the windows draw Latin text in, by weight.
Latin = pathlib.Path(__file__).resolve().parent / "LiberationSans-{}.ttf"

# The collection's faces in order: Noto Sans CJK JP, KR, SC, TC, HK.
Regions = ["JP", "KR", "SC", "TC", "HK"]

# The Latin characters the faces hold, drawn as Liberation Sans draws them:
# printable ASCII, and the accented letters fontconfig asks of a face that
# writes English. With them Qt takes the face for one that writes Latin,
# and draws a text's every script (Han, kana, Hangul, Latin) with the one
# font engine it made for the face; without them it made one a script.
LatinText = "".join(chr(code) for code in range(0x20, 0x7F)) + "ÀÇÈÉÊËÏÑÔÖàçèéêëïñôö"

# The catalogue context whose texts the desktop draws, not the windows: the
# desktop entry's and the metainfo's (dist/listing.py).
ListingContext = "Listing"

# Names in the name table that carry the family's name, and the family's
# name with its style.
FamilyNames = {1, 16}
FullNames = {3, 4, 6, 17}


def characters(catalogue):
    """Every character of the Catalogue's window texts, English and
    finished translations (the program compiles no unfinished one), of
    Qt's word for OK in its language, and LatinText."""
    found = set(LatinText) | set(qt_text(catalogue.code, ButtonsContext, OkButton))
    for message in catalogue.messages(exclude=[ListingContext]):
        found.update(message.source or "")
        if message.finished:
            found.update(message.translation)
    return "".join(sorted(found - set("\n\t")))


def take_latin(font, latin):
    """Gives font's LatinText the outlines and advances of latin's, scaled
    to font's units."""
    scale = font["head"].unitsPerEm / latin["head"].unitsPerEm
    latin_glyphs = latin.getGlyphSet()
    latin_cmap = latin.getBestCmap()
    cff = font["CFF "].cff
    charstrings = cff.topDictIndex[0].CharStrings
    glyphs = font.getGlyphSet()
    for code, name in font.getBestCmap().items():
        if chr(code) not in LatinText or code not in latin_cmap:
            continue
        source = latin_glyphs[latin_cmap[code]]
        width = round(source.width * scale)
        private = charstrings[name].private
        pen = T2CharStringPen(width - getattr(private, "nominalWidthX", 0), latin_glyphs)
        source.draw(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
        charstrings[name] = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)
        bounds = BoundsPen(glyphs)
        glyphs[name].draw(bounds)
        font["hmtx"][name] = (width, round(bounds.bounds[0]) if bounds.bounds else 0)


def rename(font, family, style):
    for record in font["name"].names:
        if record.nameID in FamilyNames:
            record.string = family
        elif record.nameID == 2 or record.nameID == 17:
            record.string = style
        elif record.nameID in FullNames:
            record.string = f"{family} {style}" if record.nameID != 6 else f"{family}-{style}".replace(" ", "")
    font["CFF "].cff.fontNames = [f"{family}-{style}".replace(" ", "")]


def make(catalogue, region, faces, out):
    catalogue = Catalogue(catalogue)
    code = catalogue.code
    text = characters(catalogue)
    # The layout features a shaper applies by default, as to the whole face,
    # and the face's hints, with which the system's face was drawn: without
    # the hints the texts are drawn visibly otherwise than the system's
    # fallback to Noto Sans CJK draws them; with them, only the edges'
    # smoothing differs.
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    for style, weight in (("Regular", "regular"), ("Bold", "bold")):
        font = TTCollection(faces / f"NotoSansCJK-{style}.ttc").fonts[Regions.index(region)]
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        take_latin(font, TTFont(str(Latin).format(style)))
        rename(font, f"Tavrel CJK {region}", style)
        # The same sources make the same face: no time of making in it.
        font.recalcTimestamp = False
        font.save(out / f"tavrel-cjk-{code}-{weight}.otf")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--catalogue", required=True, type=pathlib.Path)
    parser.add_argument("--region", required=True, choices=Regions)
    parser.add_argument("--faces", required=True, type=pathlib.Path, help="the folder of NotoSansCJK-*.ttc")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    arguments = parser.parse_args()
    arguments.out.mkdir(parents=True, exist_ok=True)
    make(arguments.catalogue, arguments.region, arguments.faces, arguments.out)


if __name__ == "__main__":
    main()
