"""What the windows must show, as the Python tests take it from
tests/data/shown.json, where it is written once for the C++ and the Python
tests alike as the product must show it, never read from the code these
tests check: the titles, captions, accessible names and buttons, the
failures' messages, the lists, the texts the window opens with and the
help's texts, and a few texts of the translated windows. Every test that
needs one takes it from here; a test that only needs whatever the engine
lists asks the engine. The build writes the C++ tests' tests/shown.hpp
from the names below (tests/expected/headers.py), so the file has this one
reader."""

import json
import pathlib

_Data = json.loads((pathlib.Path(__file__).resolve().parent.parent / "data" / "shown.json").read_text(encoding="utf-8"))

# The windows' titles, the "Error" box's, and its button's word.
MainTitle = _Data["titles"]["main"]
HelpTitle = _Data["titles"]["help"]
ErrorTitle = _Data["titles"]["error"]
OK = _Data["ok"]

# The main window's captions and buttons, by the design's names.
Captions = dict(_Data["captions"])
Buttons = dict(_Data["buttons"])

# The six entry controls by their names, in the window's order; those a
# person types into (all but the unit lists, which only offer their items);
# the two scale lists; and the caption that names a control, by the control.
_Controls = _Data["entryControls"]
Entries = [control["name"] for control in _Controls]
TypedEntries = [control["name"] for control in _Controls if control["kind"] != "unit list"]
ScaleLists = [control["name"] for control in _Controls if control["kind"] == "scale list"]
CaptionOf = {control["name"]: control["caption"] for control in _Controls if "caption" in control}

# What a screen reader says for each control of the main window: a
# button's caption is its name.
AccessibleNames = {**{control["name"]: control["accessibleName"] for control in _Controls}, **Buttons}
Photograph = _Data["photograph"]

# The message of each kind of failure, by the engine's name for the kind.
Messages = dict(_Data["messages"])

# The lists' items, in their order: both scale lists, then the item that
# only the target scale list offers after them; both unit lists.
Scales = list(_Data["scales"])
FindScale = _Data["findScale"]
Units = list(_Data["units"])

# The six entry controls as the window opens.
Started = {control["name"]: control["opensWith"] for control in _Controls}

# The help window: its headings and instructions in their order, each by
# the design's name ("Help" is the first heading's), and its button.
Help = [(text["name"], text["text"]) for text in _Data["help"]]
HelpHeadings = [text["name"] for text in _Data["help"] if text.get("heading")]
Close = _Data["close"]

# The same help texts as a phone's layout words them, by the design's name:
# tapped, not clicked, and the "?" in the list under the target scale's
# caption rather than on the right of the window.
PhoneHelp = {text["name"]: text["onAPhone"] for text in _Data["help"] if "onAPhone" in text}

# The same few texts in each language the windows are tried in, by the
# language's code: English's are the texts above, the others as their
# translators wrote them; "ok" is the "Error" box's button in Qt's own
# words, "face" the face the box draws in where the language has one of its
# own ("" where the desktop's font draws it), "direction" the way the
# windows read: "ltr" from the left, "rtl" from the right, mirrored.
LanguageTexts = (
    "language",
    "scaleInCaption",
    "scaleInName",
    "run",
    "errorTitle",
    "invalidValueFrom",
    "helpTitle",
    "firstHeading",
    "ok",
    "face",
    "direction",
)


def _check():
    """Names that the file refers to must be there, and every language
    give every text."""
    for control in _Controls:
        if control["kind"] not in ("scale list", "field", "unit list"):
            raise ValueError(f"shown.json: {control['name']} is of no kind a test knows: {control['kind']}")
        if "caption" in control and control["caption"] not in Captions:
            raise ValueError(f"shown.json: {control['name']}'s caption {control['caption']} is not a caption")
    for row in _Data["languages"]:
        if sorted(row) != sorted(LanguageTexts):
            raise ValueError(f"shown.json: the texts of {row.get('language')} are not {', '.join(LanguageTexts)}")


_check()

_English = {
    "language": "en",
    "scaleInCaption": Captions["ScaleInLabel"],
    "scaleInName": AccessibleNames["ScaleIn"],
    "run": Buttons["Run"],
    "errorTitle": ErrorTitle,
    "invalidValueFrom": Messages["InvalidValueFrom"],
    "helpTitle": HelpTitle,
    "firstHeading": dict(Help)["Help"],
    "ok": OK,
    "face": "",
    "direction": "ltr",
}
Languages = {row["language"]: {name: row[name] for name in LanguageTexts} for row in [_English, *_Data["languages"]]}

# A text of each translated window as its translator wrote it, by the
# design's name: proof that the catalogue itself is used.
Translated = {"de": ("ScaleInLabel", Languages["de"]["scaleInCaption"]), "ja": ("Run", Languages["ja"]["run"])}
