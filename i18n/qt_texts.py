"""Qt's own texts in a language, as Qt's compiled catalogue of that
language says them (Debian's qt6-translations-l10n): the words the toolkit
draws itself, such as a message box's OK button, which the page says as
the desktop does and which the CJK faces must hold.

    >>> qt_text("zh_CN", "QPlatformTheme", "OK")
    '确定'
    >>> qt_text("de", "QPlatformTheme", "OK")   # Qt's German says OK too
    'OK'
    >>> qt_text("xx", "QPlatformTheme", "OK")   # no catalogue: Qt's English
    'OK'

Qt ships its catalogues compiled only (.qm); lconvert, Qt's own tool,
reads one back into Qt Linguist's format, which this reads as Tavrel's
own catalogues are read (i18n/catalogues.py)."""

import pathlib
import subprocess
import tempfile

from i18n.catalogues import Catalogue

# Where Debian puts Qt 6's catalogues and tools.
Translations = pathlib.Path("/usr/share/qt6/translations")
Lconvert = pathlib.Path("/usr/lib/qt6/bin/lconvert")

# The context of the standard buttons' words (QPlatformTheme's
# defaultStandardButtonText), and the one button Tavrel's "Error" box has.
ButtonsContext = "QPlatformTheme"
OkButton = "OK"


def catalogue_of(code, translations=Translations):
    """Qt's catalogue of the language code ("zh_TW", "pt_BR"), or None."""
    path = translations / f"qtbase_{code}.qm"
    return path if path.is_file() else None


def qt_texts(code, context, translations=Translations, lconvert=Lconvert):
    """Every finished translation of context in Qt's catalogue of code, by
    its English source; empty where Qt has no catalogue of the language."""
    catalogue = catalogue_of(code, translations)
    if catalogue is None:
        return {}
    with tempfile.TemporaryDirectory() as folder:
        readable = pathlib.Path(folder) / "qtbase.ts"
        subprocess.run([str(lconvert), "-i", str(catalogue), "-of", "ts", "-o", str(readable)], check=True)
        return Catalogue(readable).finished([context]).get(context, {})


def qt_text(code, context, source, translations=Translations, lconvert=Lconvert):
    """What Qt shows for source in the language code: its catalogue's
    translation, else source itself, as Qt falls back to its English."""
    return qt_texts(code, context, translations, lconvert).get(source, source)
