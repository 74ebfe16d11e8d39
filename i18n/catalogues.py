"""Tavrel's catalogues, i18n/tavrel_<code>.ts in Qt Linguist's format, read
one way by all that reads them: the CJK faces, the desktop entry and the
metainfo (dist/listing.py), the page's catalogues (web/builder), the check
of the catalogues and the page's tests.

    >>> from i18n import catalogues
    >>> "pt_BR" in catalogues.codes()
    True
    >>> catalogues.finished("de", ["Converter"])["Converter"][" Result    :  Units"]
    ' Ergebnis : Einheit'
    >>> message = next(catalogues.Catalogue.of("de").messages(["Listing"]))
    >>> message.context, message.state, message.finished
    ('Listing', None, True)

A translation is finished where Linguist has not marked it (a <translation>
of type "unfinished", "vanished" or "obsolete" is not; an empty type is no
mark) and it holds more than blanks. Its text is kept exactly as written,
blanks at either end included: the English texts carry blanks that mean
something (" Result    :  Units" is spaced as the window lays it out), and
a translation may carry its own. A translation of blanks alone, like an
empty one, is none: the English stands in its place, and the catalogues'
check calls it empty. Blanks are what str.isspace() calls so.

A catalogue's code is its file's ("pt_BR" for tavrel_pt_BR.ts), by which
the program and the page choose one. Tavrel's texts have no plural forms:
a plural's translation, held in its <numerusform>s, has no text of its own
and is not read as finished."""

import dataclasses
import pathlib
import xml.etree.ElementTree as ElementTree

# The folder of the catalogues, and their files' names: tavrel_<code>.ts.
Folder = pathlib.Path(__file__).resolve().parent
Prefix = "tavrel_"
Suffix = ".ts"


@dataclasses.dataclass(frozen=True)
class Message:
    """A text of a catalogue: its context, its English source, its
    translation as written (None where it has none) and Linguist's mark on
    the translation, its type (None where it has none: "unfinished",
    "vanished" or "obsolete")."""

    context: str
    source: str
    translation: str | None
    state: str | None

    @property
    def written(self):
        """Whether the translation holds more than blanks, finished or not."""
        return bool(self.translation) and not self.translation.isspace()

    @property
    def finished(self):
        """Whether the translation is one to show in place of the source."""
        return self.state is None and self.written


class Catalogue:
    """One catalogue file, read at once."""

    def __init__(self, path):
        self.path = pathlib.Path(path)
        self.code = self.path.name.removeprefix(Prefix).removesuffix(Suffix)
        self._root = ElementTree.parse(self.path).getroot()

    @classmethod
    def of(cls, code, folder=Folder):
        """The catalogue of the language code ("de", "pt_BR")."""
        return cls(path_of(code, folder))

    def messages(self, contexts=None, exclude=()):
        """Every Message of the contexts named (of all, where contexts is
        None) but those of the contexts excluded, in the file's order."""
        for context in self._root.iter("context"):
            name = context.findtext("name")
            if (contexts is not None and name not in contexts) or name in exclude:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                yield Message(
                    name,
                    message.findtext("source"),
                    None if translation is None else translation.text,
                    None if translation is None else translation.get("type") or None,
                )

    def finished(self, contexts=None, exclude=()):
        """{context: {source: translation}}, the finished translations of
        messages(contexts, exclude); a context without one is left out."""
        found = {}
        for message in self.messages(contexts, exclude):
            if message.finished:
                found.setdefault(message.context, {})[message.source] = message.translation
        return found


def path_of(code, folder=Folder):
    return folder / f"{Prefix}{code}{Suffix}"


def codes(folder=Folder):
    """The codes of the catalogues in folder, in order ("cs", "de", ...)."""
    return sorted(path.name.removeprefix(Prefix).removesuffix(Suffix) for path in folder.glob(f"{Prefix}*{Suffix}"))


def finished(code, contexts=None, exclude=(), folder=Folder):
    """Catalogue.of(code).finished(contexts, exclude)."""
    return Catalogue.of(code, folder).finished(contexts, exclude)
