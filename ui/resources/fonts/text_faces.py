#!/usr/bin/python3
"""Makes the faces of the windows' texts in a language whose script the
bundled Liberation Sans draws otherwise or not at all, at build time, from
the system's faces of that script:

    text_faces.py --catalogue i18n/tavrel_ar.ts --out DIR \
                  --noto-cjk /usr/share/fonts/opentype/noto
    text_faces.py --languages --noto-cjk ...
                                   the codes of the languages whose source
                                   faces are there, separated by ";"

writes DIR/tavrel-<code>-regular.otf and -bold.otf, subsets holding every
character of the catalogue's window texts (as i18n/catalogues.py reads
them), of Qt's word for the "Error" box's button in the language
(i18n/qt_texts.py) and Latin (LatinText), named by Sources ("Tavrel CJK TC",
"Tavrel Arabic") so that they stand apart from the system's faces:

  - Japanese, Korean and Chinese: Noto Sans CJK (Debian's fonts-noto-cjk),
    in the design of the language's own region;
  - Hebrew: Liberation Sans itself, which draws Hebrew;
  - Arabic and Persian: Noto Sans Arabic UI (beside this file, from
    Debian's fonts-noto-ui-core), whose line height suits a window's
    labels where Noto Sans Arabic's is twice a Latin line. It is carried
    here rather than installed: the package's hundred-odd faces would add
    to what every start lists of the system's fonts.

Their Latin is Liberation Sans's (beside this file), outline and advance,
as the windows draw it in every language; the rest, and the line metrics,
the script's face's. The marks that set a text's direction (the isolates
around a number in right-to-left text) are empty glyphs of no width.
The program names these faces as its texts' only family in that language,
so that Qt neither searches the system's fonts for a face that draws a
character nor maps a whole face at start (ui/fonts.cpp)."""

import argparse
import dataclasses
import pathlib
import unicodedata

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont

from i18n.catalogues import Catalogue
from i18n.qt_texts import ButtonsContext, OkButton, qt_text

# The faces carried beside this file, and the one the windows draw Latin
# text in, by style.
Here = pathlib.Path(__file__).resolve().parent
Latin = Here / "LiberationSans-{}.ttf"


@dataclasses.dataclass(frozen=True)
class Source:
    """Where a language's faces come from: the family they are named, the
    folder option that holds the source (None for a face carried here),
    its file by style, and the face's index in a collection."""

    family: str
    folder: str | None
    file: str
    index: int = 0


# Noto Sans CJK's collections hold the faces JP, KR, SC, TC, HK in order.
_cjk = "NotoSansCJK-{}.ttc"
_arabic = Source("Tavrel Arabic", None, "NotoSansArabicUI-{}.ttf")
Sources = {
    "ja": Source("Tavrel CJK JP", "noto_cjk", _cjk, 0),
    "ko": Source("Tavrel CJK KR", "noto_cjk", _cjk, 1),
    "zh_CN": Source("Tavrel CJK SC", "noto_cjk", _cjk, 2),
    "zh_TW": Source("Tavrel CJK TC", "noto_cjk", _cjk, 3),
    "he": Source("Tavrel Hebrew", None, Latin.name),
    "ar": _arabic,
    "fa": _arabic,
}

# The Latin characters the faces hold, drawn as Liberation Sans draws them:
# printable ASCII, and the accented letters fontconfig asks of a face that
# writes English. With them Qt takes the face for one that writes Latin,
# and draws a text's every script (Han, kana, Hangul, Arabic, Latin) with
# the one font engine it made for the face; without them it made one a
# script.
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


def _draw(source_glyphs, name, pen, scale):
    # Outlines alone: an accented letter's components are glyphs of the
    # source, not of the face it is drawn into.
    recording = DecomposingRecordingPen(source_glyphs)
    source_glyphs[name].draw(recording)
    recording.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))


def _set_cff_glyph(font, name, source_glyphs, source_name, scale, width):
    cff = font["CFF "].cff
    charstrings = cff.topDictIndex[0].CharStrings
    private = charstrings[name].private
    pen = T2CharStringPen(width - getattr(private, "nominalWidthX", 0), source_glyphs)
    _draw(source_glyphs, source_name, pen, scale)
    charstrings[name] = pen.getCharString(private=private, globalSubrs=cff.GlobalSubrs)
    bounds = BoundsPen(font.getGlyphSet())
    font.getGlyphSet()[name].draw(bounds)
    font["hmtx"][name] = (width, round(bounds.bounds[0]) if bounds.bounds else 0)


def _set_glyf_glyph(font, name, source_glyphs, source_name, scale, width):
    pen = TTGlyphPen(None)
    if source_name is not None:
        _draw(source_glyphs, source_name, pen, scale)
    glyph = pen.glyph()
    glyf = font["glyf"]
    if name not in glyf:
        font.setGlyphOrder(font.getGlyphOrder() + [name])
    glyf[name] = glyph
    glyph.recalcBounds(glyf)
    font["hmtx"][name] = (width, getattr(glyph, "xMin", 0))


def _map(font, code, name):
    for table in font["cmap"].tables:
        if table.isUnicode() and (code <= 0xFFFF or table.format in (12, 13)):
            table.cmap[code] = name


def take_latin(font, latin, text, replace=True):
    """Gives font text's characters that latin draws (of LatinText where
    replace is true; all of them where font lacks one) in latin's outlines
    and advances, scaled to font's units, and an empty glyph of no width for
    each format character (the marks of a text's direction) that neither
    draws."""
    scale = font["head"].unitsPerEm / latin["head"].unitsPerEm
    latin_glyphs = latin.getGlyphSet()
    latin_cmap = latin.getBestCmap()
    cmap = font.getBestCmap()
    set_glyph = _set_cff_glyph if "CFF " in font else _set_glyf_glyph
    for character in text:
        code = ord(character)
        if code in latin_cmap and ((replace and character in LatinText) or code not in cmap):
            name = cmap.get(code, f"tavrel.u{code:04X}")
            source = latin_cmap[code]
            set_glyph(font, name, latin_glyphs, source, scale, round(latin_glyphs[source].width * scale))
            _map(font, code, name)
        elif code not in cmap and unicodedata.category(character) == "Cf":
            name = f"tavrel.u{code:04X}"
            set_glyph(font, name, latin_glyphs, None, scale, 0)
            _map(font, code, name)
        elif code not in cmap:
            raise SystemExit(f"{character!r} (U+{code:04X}) is in no face to draw it from")


def rename(font, family, style):
    for record in font["name"].names:
        if record.nameID in FamilyNames:
            record.string = family
        elif record.nameID == 2 or record.nameID == 17:
            record.string = style
        elif record.nameID in FullNames:
            record.string = f"{family} {style}" if record.nameID != 6 else f"{family}-{style}".replace(" ", "")
    if "CFF " in font:
        font["CFF "].cff.fontNames = [f"{family}-{style}".replace(" ", "")]


def available(source, folders):
    """Whether the source's faces of both styles are there."""
    if source.folder is None:
        return True
    folder = folders[source.folder]
    return folder is not None and all((folder / source.file.format(style)).is_file() for style in ("Regular", "Bold"))


def source_face(source, style, folders):
    folder = Here if source.folder is None else folders[source.folder]
    path = folder / source.file.format(style)
    if path.suffix == ".ttc":
        return TTCollection(path).fonts[source.index]
    return TTFont(path)


def make(catalogue, folders, out):
    catalogue = Catalogue(catalogue)
    code = catalogue.code
    source = Sources[code]
    text = characters(catalogue)
    # The layout features a shaper applies by default, as to the whole face
    # (an Arabic letter's joining forms among them), and the face's hints,
    # with which the system's face was drawn: without the hints the texts
    # are drawn visibly otherwise than the system's fallback to the face
    # draws them; with them, only the edges' smoothing differs.
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    for style, weight in (("Regular", "regular"), ("Bold", "bold")):
        font = source_face(source, style, folders)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        # Tables of a figure per glyph, which glyphs added here would leave
        # short; a renderer does without them.
        for tag in ("hdmx", "LTSH", "VDMX"):
            if tag in font:
                del font[tag]
        # A face made from Liberation Sans has its Latin already.
        take_latin(font, TTFont(str(Latin).format(style)), text, replace=source.file != Latin.name)
        rename(font, source.family, style)
        # The same sources make the same face: no time of making in it.
        font.recalcTimestamp = False
        font.save(out / f"tavrel-{code}-{weight}.otf")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", action="store_true", help="print the codes it can make faces for, and stop")
    parser.add_argument("--catalogue", type=pathlib.Path)
    parser.add_argument("--noto-cjk", type=pathlib.Path, help="the folder of NotoSansCJK-*.ttc")
    parser.add_argument("--out", type=pathlib.Path)
    arguments = parser.parse_args()
    folders = {"noto_cjk": arguments.noto_cjk}
    if arguments.languages:
        print(";".join(code for code, source in Sources.items() if available(source, folders)), end="")
        return
    if arguments.catalogue is None or arguments.out is None:
        parser.error("--catalogue and --out are needed")
    arguments.out.mkdir(parents=True, exist_ok=True)
    make(arguments.catalogue, folders, arguments.out)


if __name__ == "__main__":
    main()
