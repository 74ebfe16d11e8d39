"""The names the page's code refers to, written once by the build as one
module, built/names.js, which the page's modules import:

    import * as names from './built/names.js';
    document.getElementById(names.Run)

- each window of the designs (ui/*.ui) and each of its widgets that the
  page makes an element of with that id (its controls and captions, not
  its plain texts), by the design's name;
- the page's own elements, by their ids in the skeleton (web/site/);
- the engine's, from its module's description of itself: the catalogue
  context of its failures' messages, and a check that each of its entry
  controls is a control of the main window;
- Qt's: the catalogue context of the words Qt itself puts on a message
  box's buttons (i18n/qt_texts.py), which the "Error" box's OK says as
  the desktop's does;
- the site's: the languages it has besides English, and the files the
  page asks for by name.

The build merges the modules with esbuild, which fails where a module
uses a name this module does not export: a name the designs lose fails
the build, not a click."""

import dataclasses
import json
import re
import xml.etree.ElementTree as ET

from i18n.qt_texts import ButtonsContext
from web.builder.page_template import plain_text
from web.builder.ui_design import DesignError

# Where the page's modules find it: built/ beside them in the folder the
# build merges them from, never in the sources.
Module = "built/names.js"

# A JavaScript identifier that is not a reserved word.
_Identifier = re.compile(r"[A-Za-z_$][A-Za-z0-9_$]*")
_Reserved = set(
    "await break case catch class const continue debugger default delete do else enum export extends false "
    "finally for function if implements import in instanceof interface let new null package private protected "
    "public return static super switch this throw true try typeof var void while with yield".split()
)


@dataclasses.dataclass(frozen=True)
class PageNames:
    groups: tuple  # (what they are, {name: value}), in the module's order
    elements: frozenset  # the ids of the page's elements among the values
    contexts: tuple  # the catalogue contexts of every text the page shows

    def module(self):
        lines = [
            "// The names the page's code refers to, written by the build (web/builder/names.py)",
            "// from the windows' designs, the page's skeleton, the engine and the site.",
        ]
        for what, named in self.groups:
            lines.append(f"\n// {what}")
            lines.extend(f"export const {name} = {json.dumps(value)};" for name, value in named.items())
        return "\n".join(lines) + "\n"


def _identifier(name, source):
    if not _Identifier.fullmatch(name) or name in _Reserved:
        raise DesignError(f'{source}: "{name}" cannot be a name the page\'s code refers to')
    return name


def collect(designs, skeleton, description, languages, files):
    """The page's names, from designs (the main window's first), the
    skeleton's text, the engine's description (describe_engine.js), the
    codes of the site's languages besides English, and files (name: the
    site's file the page asks for by it)."""
    taken = set()
    groups = []

    def group(what, source, names):
        named = {}
        for name in names:
            if name not in taken:
                taken.add(name)
                named[_identifier(name, source)] = name
        groups.append((what, named))

    for design in designs:
        group(
            f"{design.source.name}: the window {design.window.name}, also its catalogue context, and its controls",
            design.source.name,
            [design.window.name] + [widget.name for widget in design.window.descendants() if not plain_text(widget)],
        )
    root = ET.fromstring(skeleton)
    group(
        "The page's own elements (web/site/index.html)",
        "index.html",
        [element.get("id") for element in root.iter() if element.get("id")],
    )

    elements = frozenset(value for _, named in groups for value in named.values())

    main = designs[0]
    for control in description["controls"]:
        widget = main.widget(control)
        if widget is None or plain_text(widget):
            raise DesignError(f"{main.source.name} has no control {control}, one of the engine's entry controls")
    groups.append(
        (
            "The engine's: the catalogue context of its failures' messages",
            {"FailureContext": description["failureContext"]},
        )
    )
    groups.append(
        (
            "Qt's: the catalogue context of the words it puts on a message box's buttons",
            {"ButtonsContext": ButtonsContext},
        )
    )
    groups.append(
        (
            "The site's: its languages besides English, and the files the page asks for by name",
            {"Languages": list(languages), **{_identifier(name, "the build"): file for name, file in files.items()}},
        )
    )

    contexts = [design.window.name for design in designs]
    contexts += [element.get("data-context") for element in root.iter() if element.get("data-context")]
    contexts += [description["failureContext"], ButtonsContext]
    return PageNames(tuple(groups), elements, tuple(dict.fromkeys(contexts)))
