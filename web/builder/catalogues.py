"""The page's languages, from the desktop program's catalogues
(i18n/tavrel_<code>.ts, as i18n/catalogues.py reads them): for each,
i18n/<code>.json in the site, which the page fetches only when the browser
asks for that language first.

A catalogue holds, by context, each English text the page shows and its
finished translation: the windows' texts ("Converter", "HelpForm"), the
message box's title and the failures' messages; and the word Qt's own
catalogue of the language (Debian's qt6-translations-l10n) puts on the
message box's OK, as the desktop's "Error" box says it, where that word is
not OK itself. Its "faces" name the characters of its texts that the
page's subset faces lack (accented Latin letters, Hebrew, and letters no
English bold text has) and the face that draws them:
fonts/tavrel-sans-<weight>-translated.woff2, one per weight, subset from
the same Liberation Sans to every catalogue's characters, and for what
Liberation Sans does not draw, the faces of other scripts the build is
given (Arabic's: fonts/tavrel-arabic-<weight>.woff2). English visitors
never load them; the system's fonts draw what none of them has
(Japanese). Its "direction" is the way its texts are written: "rtl" where
most of their letters are written from right to left (Hebrew, Arabic),
else "ltr"; the page then reads, and is laid out, from that side.
"""

import json
import unicodedata

from fontTools.ttLib import TTFont

from i18n import qt_texts
from i18n.catalogues import codes, finished
from web.builder.ui_design import DesignError

# The page's module that applies a catalogue (web/site/).
Module = "translation.js"


def languages():
    """The codes of the languages the site has besides English, as a
    browser names them ("pt-BR" for tavrel_pt_BR.ts)."""
    return [code.replace("_", "-") for code in codes()]


def texts(code, contexts):
    """English -> finished translation, by context, of the contexts given:
    those whose texts the page shows ("Listing" is the desktop entry's)."""
    return finished(code.replace("-", "_"), contexts)


def qt_words(code):
    """Qt's word for the message box's OK in the language, by its context,
    where it is not OK itself: the page's button says OK unless told
    otherwise."""
    word = qt_texts.qt_text(code.replace("-", "_"), qt_texts.ButtonsContext, qt_texts.OkButton)
    return {} if word == qt_texts.OkButton else {qt_texts.ButtonsContext: {qt_texts.OkButton: word}}


def _check_qt_catalogues():
    # Without Qt's catalogues every language would quietly say OK.
    if not any(qt_texts.Translations.glob("qtbase_*.qm")):
        raise DesignError(f"no Qt catalogues in {qt_texts.Translations}: install qt6-translations-l10n")
    if not qt_texts.Lconvert.is_file():
        raise DesignError(f"no {qt_texts.Lconvert}, which reads Qt's catalogues: install qt6-l10n-tools")


def worker_files(out, files):
    """files, as the service worker keeps them: those every visit keeps,
    and by language those that only a visit in it needs (translation.js,
    its catalogue and the faces that catalogue names), which an English
    visit's cache, read whole on every return, is better without."""
    by_language = {}
    for file in files:
        if file.startswith("i18n/") and file.endswith(".json"):
            catalogue = json.loads((out / file).read_text(encoding="utf-8"))
            by_language[file.removeprefix("i18n/").removesuffix(".json")] = [Module, file] + [
                face["src"] for face in catalogue["faces"]
            ]
    some = set().union(*by_language.values())
    return [file for file in files if file not in some], by_language


def _unicode_range(characters):
    return ",".join(f"U+{ord(character):X}" for character in sorted(characters))


def direction(catalogue):
    """ "rtl" where most letters of the catalogue's texts are written from
    right to left, else "ltr"."""
    kinds = [
        unicodedata.bidirectional(character)
        for context in catalogue.values()
        for text in context.values()
        for character in text
    ]
    return "rtl" if kinds.count("R") + kinds.count("AL") > kinds.count("L") else "ltr"


def build(out, contexts, subset, faces):
    """Writes out/i18n/<code>.json for every language, its texts of the
    page's contexts, the faces that draw its characters beyond the page's
    and its direction: faces is [(font, weight, the characters its page
    subset holds, the file it is made into, whether its texts are shaped)],
    the first face that draws a character drawing it; subset(font, text,
    output, shaped) makes one."""
    _check_qt_catalogues()
    catalogues = {code: {**texts(code, contexts), **qt_words(code)} for code in languages()}
    characters = {
        code: {character for context in catalogue.values() for text in context.values() for character in text}
        for code, catalogue in catalogues.items()
    }
    extra = []  # (file, weight, {code: characters the face adds for it})
    drawn_before = {}  # weight -> characters an earlier face of the weight draws
    for font, weight, held, file, shaped in faces:
        drawn = set(map(chr, TTFont(font).getBestCmap()))
        before = drawn_before.setdefault(weight, set(held))
        needed = {code: (wanted & drawn) - before for code, wanted in characters.items()}
        before |= drawn
        everything = set().union(*needed.values())
        if everything:
            subset(font, "".join(sorted(everything)), out / file, shaped)
            extra.append((file, weight, needed))
    (out / "i18n").mkdir()
    for code, catalogue in catalogues.items():
        page_faces = [
            {"src": file, "weight": str(weight), "unicodeRange": _unicode_range(needed[code])}
            for file, weight, needed in extra
            if needed[code]
        ]
        (out / "i18n" / f"{code}.json").write_text(
            json.dumps(
                {"texts": catalogue, "faces": page_faces, "direction": direction(catalogue)},
                ensure_ascii=False,
                separators=(",", ":"),
            ),
            encoding="utf-8",
        )
