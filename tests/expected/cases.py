"""Cases of the Calculate command, as the Python tests take them from
tests/data/cases.json, which the desktop window's tests and the benchmark
share: representative rows of the engine's own tables (tests/engine/*.cpp),
under the same names, with the outcome those tables expect: the text
written and where, or the kind of failure and the control to focus. A kind
is named as the engine names it; its message is the engine's. The build
writes the C++ tests' tests/cases.hpp and the benchmark's
bench/engine_cases.hpp from the rows below (tests/expected/headers.py)."""

import json
import pathlib
from collections import namedtuple

from tests.expected import shown

_Data = json.loads((pathlib.Path(__file__).resolve().parent.parent / "data" / "cases.json").read_text(encoding="utf-8"))

# A case's name, its six texts by the controls' names, and its outcome.
Case = namedtuple("Case", ["name", *shown.Entries, "expected"])


def writes(control, text):
    return ("writes", control, text)


def fails(kind, focus):
    return ("fails", kind, focus)


def _case(row):
    name = row["name"]
    if len(row["entries"]) != len(shown.Entries):
        raise ValueError(f"cases.json: {name} has not one text for each of {', '.join(shown.Entries)}")
    if "writes" in row:
        expected = writes(row["writes"]["control"], row["writes"]["text"])
        if expected[1] not in shown.Entries:
            raise ValueError(f"cases.json: {name} writes into {expected[1]}, which is no entry control")
    else:
        expected = fails(row["fails"]["kind"], row["fails"]["focus"])
        if expected[1] not in shown.Messages or expected[2] not in shown.Entries:
            raise ValueError(f"cases.json: {name} fails with {expected[1]} on {expected[2]}, not a kind and a control")
    return Case(name, *row["entries"], expected)


Conversions = [_case(row) for row in _Data["conversions"]]
FoundScales = [_case(row) for row in _Data["foundScales"]]
Failures = [_case(row) for row in _Data["failures"]]

# The cases the benchmark times, by the names it reports them under.
Benchmarked = [_case(row) for row in _Data["benchmarked"]]


def entries(case):
    """The six entries of a case, by the controls' names."""
    return {name: getattr(case, name) for name in shown.Entries}


# The conversion a person tries first, and the README's pictures show: 10 mm
# from 1/48 to 1/24.
Converting = entries(Conversions[0])
