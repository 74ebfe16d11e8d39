"""What the windows must show, written once for the Python tests as the
product must show it, never read from the code these tests check: the
titles, captions, accessible names and buttons, the failures' messages,
the lists, the texts the window opens with and the help's texts, and a
few texts of the translated windows. Every test that needs one takes it
from here; a test that only needs whatever the engine lists asks the
engine."""

# The windows' titles and the "Error" box's.
MainTitle = "Tavrel"
HelpTitle = "Tavrel Help"
ErrorTitle = "Error"
OK = "OK"

# The main window's captions and buttons, by the design's names.
Captions = {
    "ScaleInLabel": "Scale to Convert From",
    "ScaleOutLabel": "Scale to Convert To",
    "ValueInLabel": "Value to Convert From : Units",
    "ValueOutLabel": " Result    :  Units",
}
Buttons = {"Help": "Help", "Clear": "Clear", "Run": "Calculate"}

# What a screen reader says for each control of the main window.
AccessibleNames = {
    "ScaleIn": "Scale to Convert From",
    "ScaleOut": "Scale to Convert To",
    "ValueIn": "Value to Convert From",
    "UnitsIn": "Units to Convert From",
    "ValueOut": "Result",
    "UnitsOut": "Result Units",
    **Buttons,
}
Photograph = "Photograph of a jet aircraft on an apron"

# The message of each kind of failure, by the engine's name for the kind.
Messages = {
    "InvalidScaleFrom": "Invalid Scale to Convert From",
    "InvalidScaleTo": "Invalid Scale to Convert To",
    "InvalidValueFrom": "Invalid Value to Convert From",
    "InvalidValueTo": "Invalid Value to Convert To",
    "ZeroValueFrom": "Zero is Invalid Value From",
    "ZeroValueTo": "Zero is Invalid Value To",
    "OutOfRange": "Value out of range",
}

# The lists' items, in their order: both scale lists, then the item that
# only the target scale list offers after them; both unit lists.
Scales = [
    "1/144", "1/96", "1/76", "1/72", "1/48", "1/32", "1/24", "1/12", "1/9",
    "1/8", "1/1", "1/1200", "1/720", "1/700", "1/600", "1/500", "1/350",
]  # fmt: skip
FindScale = "?"
Units = ["mm", "cm", "m", "in", "ft/in"]

# The six entry controls as the window opens.
Started = {"ScaleIn": "1/1", "ScaleOut": "1/1", "UnitsIn": "mm", "UnitsOut": "mm", "ValueIn": "0", "ValueOut": "0"}

# The help window: its headings and instructions in their order, each by
# the design's name ("Help" is the first heading's), and its button.
Help = [
    ("Help", "Mode 1: Converting a dimension from one Scale to another"),
    (
        "Label1",
        "1) Choose the scale of the known dimension from the drop down list. If the scale desired isn't included in "
        'the list it may be manually entered in the format "n/n" with "n" being a numeric value',
    ),
    (
        "Label2",
        "2) Enter the value of the known dimension, if the units are going to be feet and inches the format should "
        'be "feet/inches".',
    ),
    ("Label3", "3) Choose the units of the known value from the drop down list."),
    (
        "Label4",
        '4) Choose the units and scale of the unknown dimension in the same manner and click on "Calculate". The '
        'dimension converted to the desired scale and units will be displayed in the "Results" box.',
    ),
    (
        "Label5",
        "NOTE: By choosing the same scale in both sides of the calculation and using different units this "
        "application may be used to convert from one unit to another.",
    ),
    ("Label6", "Mode B: Obtaining an unknown scale from two known dimensions."),
    ("Label7", "1) Enter the first known scale and dimension, value and units as above."),
    ("Label8", "2) Enter the second known dimension, value and units instead of just the units."),
    (
        "Label9",
        '3) Choose "?" from the scale in the dropdown list on the right side of the form. It is the last thing in '
        "the drop down list. ",
    ),
    (
        "Label10",
        '4) Click on "Calculate" and the previously unknown scale will appear in the box labeled "Scale to Convert '
        'To". The format is "1/n" or "n/1". If "n" is greater than 100 it will be rounded. If not, it will display '
        "with two digits to the right of the decimal point.",
    ),
]
HelpHeadings = ["Help", "Label6"]
Close = "Close"

# A text of each translated window as its translator wrote it, by the
# design's name: proof that the catalogue itself is used.
Translated = {"de": ("ScaleInLabel", "Ausgangsmaßstab"), "ja": ("Run", "計算")}

# The same help texts as a phone's layout words them, by the design's name:
# tapped, not clicked, and the "?" in the list under the target scale's
# caption rather than on the right of the window.
PhoneHelp = {
    "Label4": '4) Choose the units and scale of the unknown dimension in the same manner and tap "Calculate". The '
    'dimension converted to the desired scale and units will be displayed in the "Result" box.',
    "Label9": '3) Choose "?" from the list under "Scale to Convert To", the second scale list. It is the last thing in '
    "the list.",
    "Label10": '4) Tap "Calculate" and the previously unknown scale will appear in the box labeled "Scale to Convert '
    'To". The format is "1/n" or "n/1". If "n" is greater than 100 it will be rounded. If not, it will display '
    "with two digits to the right of the decimal point.",
}
