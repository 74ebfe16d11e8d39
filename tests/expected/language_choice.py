"""Which catalogue speaks the languages a user asks for, as the tests take
it from tests/data/language_choice.json: the desktop program's rule and the
page's are both tried on every row. The build writes the C++ tests'
tests/language_choice.hpp from the rows below (tests/expected/headers.py)."""

import json
import pathlib
from collections import namedtuple

_Data = json.loads(
    (pathlib.Path(__file__).resolve().parent.parent / "data" / "language_choice.json").read_text(encoding="utf-8")
)

# The languages asked for, most wanted first (a desktop's LANGUAGE or LANG,
# or a browser's list), and the catalogue's code ("de", "pt_BR"), "en" for
# English, which has none.
Choice = namedtuple("Choice", ["asked", "speaks"])


def _choice(row):
    asked = row["asked"]
    if not isinstance(asked, list) or not all(isinstance(tag, str) and "," not in tag for tag in asked):
        raise ValueError(f"language_choice.json: {asked!r} is not a list of language tags")
    return Choice(tuple(asked), row["speaks"])


Rows = [_choice(row) for row in _Data["rows"]]


def tag(code):
    """A catalogue's code as a browser and the page write it: "pt-BR" for
    "pt_BR"."""
    return code.replace("_", "-")
