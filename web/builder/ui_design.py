"""Reads a window's design from its Qt Designer file (ui/*.ui): the window
and its widgets, each with its class, box and properties, and the tab
order. Custom widgets are taken as the Qt class they extend."""

import dataclasses
import pathlib
import xml.etree.ElementTree as ET


class DesignError(Exception):
    """A design, or the page it is built into, that the web edition cannot
    be made from."""


@dataclasses.dataclass(frozen=True)
class Box:
    x: int
    y: int
    width: int
    height: int


@dataclasses.dataclass(frozen=True)
class Widget:
    name: str
    kind: str  # the Qt class, or the one a custom widget extends
    box: Box
    properties: dict
    bold: bool
    children: tuple

    def text(self, name):
        return self.properties.get(name)

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()


@dataclasses.dataclass(frozen=True)
class Design:
    source: pathlib.Path
    window: Widget
    tab_order: tuple

    @property
    def title(self):
        return self.window.text("windowTitle")

    def widget(self, name):
        for widget in self.window.descendants():
            if widget.name == name:
                return widget
        return None


def _value(property_element):
    value = property_element[0]
    if value.tag == "rect":
        return Box(*(int(value.findtext(field)) for field in ("x", "y", "width", "height")))
    if value.tag == "bool":
        return value.text == "true"
    if value.tag == "number":
        return int(value.text)
    # string, cstring, enum, set: as written; an empty <string/> is empty.
    return value.text or ""


def _widget(element, extends, source):
    name = element.get("name")
    properties = {}
    bold = False
    for property_element in element.findall("property"):
        if property_element.get("name") == "font":
            bold = property_element.findtext("font/bold") == "true"
        else:
            properties[property_element.get("name")] = _value(property_element)
    if not isinstance(properties.get("geometry"), Box):
        raise DesignError(f"{source.name}: {name} has no geometry")
    kind = element.get("class")
    while kind in extends:
        kind = extends[kind]
    children = tuple(_widget(child, extends, source) for child in element.findall("widget"))
    return Widget(name, kind, properties.pop("geometry"), properties, bold, children)


def read(source):
    root = ET.parse(source).getroot()
    extends = {
        custom.findtext("class"): custom.findtext("extends") for custom in root.findall("customwidgets/customwidget")
    }
    window = root.find("widget")
    if window is None:
        raise DesignError(f"{source.name}: no window")
    design = Design(
        source, _widget(window, extends, source), tuple(stop.text for stop in root.findall("tabstops/tabstop"))
    )
    if not design.title:
        raise DesignError(f"{source.name}: {design.window.name} has no windowTitle")
    for name in design.tab_order:
        if design.widget(name) is None:
            raise DesignError(f"{source.name}: the tab order names {name}, which the window does not hold")
    for widget in design.window.descendants():
        buddy = widget.text("buddy")
        if buddy is not None and design.widget(buddy) is None:
            raise DesignError(
                f"{source.name}: {widget.name} names {buddy} as its buddy, " "which the window does not hold"
            )
    return design
