"""Representative rows of the engine's own tables (tests/engine/*.cpp),
under the same names, with the outcome those tables expect: the text
written and where, or the kind of failure and the control to focus. A
kind is named as the engine names it; its message is the engine's."""

from collections import namedtuple

Case = namedtuple("Case", "name ScaleIn ScaleOut ValueIn UnitsIn ValueOut UnitsOut expected")


def writes(control, text):
    return ("writes", control, text)


def fails(kind, focus):
    return ("fails", kind, focus)


Huge = "1" + "0" * 60

Conversions = [
    Case("1/48 to 1/24", "1/48", "1/24", "10", "mm", "0", "mm", writes("ValueOut", "20.0")),
    Case("1/48 to 1/72", "1/48", "1/72", "100", "mm", "0", "mm", writes("ValueOut", "66.67")),
    Case("in to mm", "1/1", "1/1", "1", "in", "0", "mm", writes("ValueOut", "25.4")),
    Case("m to in", "1/1", "1/1", "1", "m", "0", "in", writes("ValueOut", "39.37")),
    Case("cm to m", "1/1", "1/1", "1", "cm", "0", "m", writes("ValueOut", "0.01")),
    Case("single-precision 1/500", "1/500", "1/1", "1000", "mm", "0", "mm", writes("ValueOut", "499999.97")),
    Case(
        "single-precision factor 1/700 to 1/48",
        "1/700",
        "1/48",
        "100000",
        "mm",
        "0",
        "mm",
        writes("ValueOut", "1458333.3"),
    ),
    Case("negative scale", "-1/48", "1/24", "10", "mm", "0", "mm", writes("ValueOut", "-20.0")),
    Case("as started", "1/1", "1/1", "0", "mm", "0", "mm", writes("ValueOut", "0.0")),
    Case("typed scale", "1/35", "1/72", "72", "mm", "0", "mm", writes("ValueOut", "35.0")),
    Case("decimal sides", "1.5/48", "1/24.5", "10", "mm", "0", "mm", writes("ValueOut", "13.06")),
    Case("signed value", "1/1", "1/1", "+.5", "mm", "0", "mm", writes("ValueOut", "0.5")),
    Case("ValueOut is ignored", "1/1", "1/1", "3", "mm", "abc", "mm", writes("ValueOut", "3.0")),
    Case("ft/in in, mm out", "1/1", "1/1", "5/6", "ft/in", "0", "mm", writes("ValueOut", "1676.4")),
    Case("-0.0001 in ft/in", "1/1", "1/1", "-0.0001", "in", "0", "ft/in", writes("ValueOut", "0/.")),
]

FoundScales = [
    Case("1/96", "1/48", "?", "100", "mm", "50", "mm", writes("ScaleOut", "1/96")),
    Case("typed scale", "1/87", "?", "100", "mm", "50", "mm", writes("ScaleOut", "1/174")),
    Case("144.0014 rounds down", "1/48", "?", "100", "mm", "33.333", "mm", writes("ScaleOut", "1/144")),
    Case("two decimals", "1/48", "?", "12", "mm", "7", "mm", writes("ScaleOut", "1/82.29")),
    Case("trailing separator", "1/48", "?", "100", "mm", "66.6667", "mm", writes("ScaleOut", "1/72.")),
    Case("enlargement", "1/1", "?", "10", "mm", "25", "mm", writes("ScaleOut", "2.5/1")),
    Case("in against mm", "1/48", "?", "1", "in", "10", "mm", writes("ScaleOut", "1/121")),
    Case("ft/in second", "1/48", "?", "100", "mm", "4/2", "ft/in", writes("ScaleOut", "1/3.78")),
    Case("negative enlargement", "1/1", "?", "1", "mm", "-2", "mm", writes("ScaleOut", "1/-.5")),
    Case("m and cm: 99.99999 shows as 100.", "1/1", "?", "1", "m", "1", "cm", writes("ScaleOut", "1/100.")),
]

Failures = [
    Case("ScaleIn without slash", "48", "1/24", "10", "mm", "0", "mm", fails("InvalidScaleFrom", "ScaleIn")),
    Case("ScaleIn empty", "", "1/24", "10", "mm", "0", "mm", fails("InvalidScaleFrom", "ScaleIn")),
    Case("ScaleIn question mark", "?", "1/24", "10", "mm", "0", "mm", fails("InvalidScaleFrom", "ScaleIn")),
    Case("ScaleIn denominator 0", "1/0", "1/24", "10", "mm", "0", "mm", fails("InvalidScaleFrom", "ScaleIn")),
    Case("ScaleOut without slash", "1/48", "24", "10", "mm", "0", "mm", fails("InvalidScaleTo", "ScaleOut")),
    Case("ScaleOut ? after", "1/48", "? ", "10", "mm", "0", "mm", fails("InvalidScaleTo", "ScaleOut")),
    Case("ScaleOut and ValueIn invalid", "1/48", "1:24", "abc", "mm", "0", "mm", fails("InvalidScaleTo", "ScaleOut")),
    Case("ValueIn word", "1/48", "1/24", "abc", "mm", "0", "mm", fails("InvalidValueFrom", "ValueIn")),
    Case("ValueIn comma", "1/48", "1/24", "1,5", "in", "0", "mm", fails("InvalidValueFrom", "ValueIn")),
    Case("ValueIn feet/inches in mm", "1/48", "1/24", "5/6", "mm", "0", "mm", fails("InvalidValueFrom", "ValueIn")),
    Case("ValueIn ft/in 5/x", "1/1", "1/1", "5/x", "ft/in", "0", "mm", fails("InvalidValueFrom", "ValueIn")),
    Case("0 (second dimension)", "1/48", "?", "100", "mm", "0", "mm", fails("ZeroValueTo", "ValueOut")),
    Case("0/0 in ft/in", "1/48", "?", "100", "mm", "0/0", "ft/in", fails("ZeroValueTo", "ValueOut")),
    Case("abc (second dimension)", "1/48", "?", "100", "mm", "abc", "mm", fails("InvalidValueTo", "ValueOut")),
    Case(
        "a bad ValueIn comes before a zero ValueOut",
        "1/48",
        "?",
        "abc",
        "mm",
        "0",
        "mm",
        fails("InvalidValueFrom", "ValueIn"),
    ),
    Case("first dimension 0", "1/48", "?", "0", "mm", "50", "mm", fails("ZeroValueFrom", "ValueIn")),
    Case(
        "ScaleIn numerator 0 after ValueOut's checks",
        "0/48",
        "?",
        "10",
        "mm",
        "abc",
        "mm",
        fails("InvalidValueTo", "ValueOut"),
    ),
    Case("ValueIn beyond double", "1/1", "1/1", "1" + "0" * 400, "mm", "0", "mm", fails("OutOfRange", "ValueIn")),
    Case("second dimension beyond single", "1/48", "?", "100", "mm", Huge, "mm", fails("OutOfRange", "ValueOut")),
    Case("source ratio beyond single", "1" + Huge + "/1", "1/1", "1", "mm", "0", "mm", fails("OutOfRange", "ScaleIn")),
]


def entries(case):
    """The six entries of a case, by the controls' names."""
    return {name: getattr(case, name) for name in ("ScaleIn", "ScaleOut", "UnitsIn", "UnitsOut", "ValueIn", "ValueOut")}


# The conversion a person tries first, and the README's pictures show: 10 mm
# from 1/48 to 1/24.
Converting = entries(Conversions[0])
