"""Fills the page's skeleton (web/site/index.html) from the windows'
designs: each window's title, and its widgets as the page's controls, with
their texts, accessible names and captions' buddies. The skeleton says
where each window and each widget that holds others stands, by the
design's names; the controls themselves come only from the design.

The page's tab order is its reading order, not the designed tab order
that the desktop program keeps: a page with a positive tabindex sends the
keyboard elsewhere than a screen reader's reading and takes the focus
before anything else on the page.

A window's own buttons stand in its button bar where the skeleton gives
it one (an element of the class "button-bar" beside its client area), so
that the style can keep them apart from the texts; else with the rest.

The skeleton is well-formed XML, so that ElementTree reads it, and is
written out as HTML."""

import re
import xml.etree.ElementTree as ET

from web.builder.ui_design import DesignError

# How a phone's keyboard serves the typed entries: a text keyboard, which
# has the "/" of scales and feet/inches; Enter as "go"; nothing corrected.
TypedEntry = {
    "inputmode": "text",
    "enterkeyhint": "go",
    "autocomplete": "off",
    "autocapitalize": "off",
    "autocorrect": "off",
    "spellcheck": "false",
}


# A label's text for a phone's layout, where the desktop's would speak of
# what a phone does not show (a click, the right side of the window): the
# design gives it as a dynamic property of the label, which lupdate takes
# into the catalogues with the label's text.
PhoneWording = "phoneText"


def plain_text(widget):
    """Whether the page makes the widget a plain text, a paragraph or a
    heading, rather than a control, a caption or a holder of others: a
    text's id is no name for the page's code to refer to."""
    return widget.kind == "QLabel" and not widget.text("buddy") and not widget.children


def combobox_holder(name):
    """The id of the element that holds the combobox of the editable list
    name, and takes its designed box."""
    return f"{name}Holder"


def _classes(element):
    return (element.get("class") or "").split()


def _with_class(root, name):
    return [element for element in root.iter() if name in _classes(element)]


def _one(found, what):
    if len(found) != 1:
        raise DesignError(f"index.html: {len(found)} {what}, not one")
    return found[0]


def _collapses_blanks(text):
    return text != " ".join(text.split())


class _Filler:
    def __init__(self, root):
        self.root = root
        self.ids = {element.get("id") for element in root.iter() if element.get("id")}
        self.text_ids = set()  # of the designs' texts, which no module may take for a control
        self.worded = []  # the texts in two wordings, whose blanks are all their own

    def by_id(self, within, name, design):
        found = [element for element in within.iter() if element.get("id") == name]
        if not found:
            raise DesignError(f'index.html has no element id="{name}" for {design.source.name}')
        return found[0]

    def fill_window(self, design):
        window = self.by_id(self.root, design.window.name, design)
        title = _one(_with_class(window, "title-bar"), f"title bars in {design.window.name}")
        title.text = design.title
        # The catalogues' context for the window's texts, as lupdate names
        # it: the design's class, which is its window's name.
        window.set("data-context", design.window.name)
        client = _one(
            [child for child in window if "client" in _classes(child)], f"client areas in {design.window.name}"
        )
        bars = [child for child in window if "button-bar" in _classes(child)]
        if len(bars) > 1:
            raise DesignError(f"index.html: {len(bars)} button bars in {design.window.name}, not one at most")
        # A window's texts are headed one level below its title.
        if title.tag not in ("h1", "h2", "h3", "h4", "h5"):
            raise DesignError(f"index.html: the title bar of {design.window.name} is a <{title.tag}>, not a heading")
        heading = f"h{int(title.tag[1]) + 1}"
        self.fill(client, window, design.window, design, heading, buttons=bars[0] if bars else None)

    def fill(self, into, window, widget, design, heading, buttons=None):
        """Appends widget's children to into: a caption just before the
        control it names, so that on a phone each stands above its own;
        its buttons to buttons, if given."""
        children = widget.children
        captions = {
            child.text("buddy"): child
            for child in children
            if child.kind == "QLabel" and child.text("buddy") in {other.name for other in children}
        }
        for child in children:
            if child in captions.values():
                continue
            if child.name in captions:
                self.append(into, self.control(captions[child.name], design, heading))
            if child.children:
                self.fill_holder(window, child, design, heading)
            else:
                control = self.control(child, design, heading)
                if child.kind == "QComboBox" and child.text("editable"):
                    self.append(into, self.combobox(child, control))
                elif child.kind == "QPushButton" and buttons is not None:
                    self.append(buttons, control)
                else:
                    self.append(into, control, text=plain_text(child))

    def combobox(self, widget, field):
        """An editable list as a combobox: its field, the button that
        drops its list down and the list, which scale_list.js fills and
        drives. The three stand in a holder that takes the designed box.

        The button is for a pointer alone, the arrow a mouse or a finger
        presses: the keyboard has Alt+Down in the field, and a screen
        reader has the field itself, a combobox that says whether its list
        is down. Out of the tab order and hidden from assistive technology,
        it is no second control of the same name to stop at."""
        items = f"{widget.name}Items"
        name = widget.text("accessibleName") or ""
        holder = ET.Element("div", id=combobox_holder(widget.name), attrib={"class": "scale-list"})
        field.set("role", "combobox")
        field.set("aria-expanded", "false")
        field.set("aria-controls", items)
        holder.append(field)
        ET.SubElement(
            holder,
            "button",
            {"type": "button", "class": "drop-down", "tabindex": "-1", "aria-hidden": "true"},
        )
        self.ids.update({holder.get("id"), widget.name, items})
        ET.SubElement(
            holder,
            "ul",
            {"id": items, "class": "drop-down-list", "role": "listbox", "aria-label": name, "hidden": "hidden"},
        )
        return holder

    def fill_holder(self, window, widget, design, heading):
        holder = self.by_id(window, widget.name, design)
        # A widget that draws a picture names it for a screen reader.
        for picture in holder.iter("img"):
            picture.set("alt", widget.text("accessibleName") or "")
        self.fill(holder, window, widget, design, heading)

    def append(self, into, element, text=False):
        name = element.get("id")
        if name:
            self.ids.add(name)
            if text:
                self.text_ids.add(name)
        into.append(element)

    def control(self, widget, design, heading):
        # Ids are the design's names; one already on the page (the help
        # window's heading "Help" beside the main window's button) is left
        # to the first.
        element = ET.Element(self.tag(widget, heading))
        if widget.name not in self.ids:
            element.set("id", widget.name)
        elif not plain_text(widget):
            raise DesignError(f"{design.source.name}: {widget.name} is a name the page already uses")
        classes = self.classes(widget)
        if classes:
            element.set("class", " ".join(classes))
        text = widget.text("text")
        if widget.kind == "QLabel":
            if widget.text("buddy"):
                element.set("for", widget.text("buddy"))
            phone = widget.text(PhoneWording)
            if phone:
                # Both wordings, of which the style shows one: the phone's
                # where the page has a phone's layout.
                ET.SubElement(element, "span", {"class": "desktop-wording"}).text = text
                ET.SubElement(element, "span", {"class": "phone-wording"}).text = phone
                self.worded.append(element)
            else:
                element.text = text
        elif widget.kind == "QPushButton":
            element.set("type", "button")
            element.text = text
        elif element.tag == "input":
            element.set("type", "text")
            element.set("value", (widget.text("currentText") if widget.kind == "QComboBox" else text) or "")
        if widget.text("accessibleName"):
            element.set("aria-label", widget.text("accessibleName"))
        if element.tag == "input":
            for name, value in TypedEntry.items():
                element.set(name, value)
        return element

    @staticmethod
    def tag(widget, heading):
        if widget.kind == "QLabel":
            return "label" if widget.text("buddy") else heading if widget.bold else "p"
        if widget.kind == "QLineEdit" or (widget.kind == "QComboBox" and widget.text("editable")):
            return "input"
        if widget.kind == "QComboBox":
            return "select"
        if widget.kind == "QPushButton":
            return "button"
        raise DesignError(f"{widget.name}: the page has no control for a {widget.kind}")

    @staticmethod
    def classes(widget):
        if widget.kind in ("QLineEdit", "QComboBox"):
            return ["entry"]
        if widget.kind == "QLabel" and widget.text("buddy"):
            return (
                ["caption"]
                + (["bold"] if widget.bold else [])
                + (["keep-blanks"] if _collapses_blanks(widget.text("text") or "") else [])
            )
        if widget.kind == "QLabel" and widget.bold:
            return ["heading"]
        return []


def _meta(head, attribute, value):
    return _one([meta for meta in head.iter("meta") if meta.get(attribute) == value], f'<meta {attribute}="{value}">')


def _write_files(root, files):
    """Writes each of files (name: text) into the element whose data-file
    names it, as that element's text."""
    named = [element for element in root.iter() if element.get("data-file")]
    wanted = sorted(element.get("data-file") for element in named)
    if wanted != sorted(files):
        raise DesignError(
            f'index.html has room for {", ".join(wanted) or "no file"}, '
            f'the build writes {", ".join(sorted(files)) or "none"}'
        )
    for element in named:
        text = files[element.attrib.pop("data-file")]
        # Where the page's parser would end the element early or hide the
        # rest in a comment.
        for cut in (f"</{element.tag}", "<!--"):
            if cut in text.lower():
                raise DesignError(f'{element.get("id") or element.tag}: the file written into it holds "{cut}"')
        element.text = text


# A face of the style's own, by its file.
_Face = re.compile(r'@font-face\s*{[^}]*src:\s*url\("([^"]+)"\)\s*format\("woff2"\)')


def _preload(root, head):
    """Asks for what the first view shows as soon as the head is read: the
    photograph's first rendering (the first source of each picture, which
    a browser that takes its type picks), at the priority of what the
    first view is made of, and the style's own faces. Else the browser
    asks for the photograph once it has parsed the style and the script
    before it, and for the faces once it has laid the page out, and the
    load event waits for both."""
    links = []
    for picture in root.iter("picture"):
        source = picture.find("source")
        if source is None:
            raise DesignError("index.html: a <picture> without a <source>")
        links.append(
            {
                "rel": "preload",
                "as": "image",
                "type": source.get("type"),
                "imagesrcset": source.get("srcset"),
                "imagesizes": source.get("sizes"),
                "fetchpriority": "high",
            }
        )
    for style in head.iter("style"):
        for face in _Face.findall(style.text or ""):
            links.append({"rel": "preload", "as": "font", "type": "font/woff2", "href": face, "crossorigin": ""})
    first = next(index for index, element in enumerate(head) if element.tag in ("link", "style", "script"))
    for offset, attributes in enumerate(links):
        head.insert(first + offset, ET.Element("link", attributes))


def build(template, designs, manifest, policy, element_ids, files):
    """The page: template filled from designs (the first the main
    window's), the manifest's description and theme colour, the policy,
    and the built files it carries (files: name to text). Fails unless it
    holds an element of each id in element_ids that is not a design's
    plain text."""
    root = ET.fromstring(template)
    head = root.find("head")
    if head is None:
        raise DesignError("index.html: no <head>")
    _one(head.findall("title"), "<title>").text = designs[0].title
    _meta(head, "http-equiv", "Content-Security-Policy").set("content", policy)
    _meta(head, "name", "description").set("content", manifest["description"])
    _meta(head, "name", "theme-color").set("content", manifest["theme_color"])
    _write_files(root, files)
    _preload(root, head)
    filler = _Filler(root)
    for design in designs:
        filler.fill_window(design)
    missing = sorted(set(element_ids) - (filler.ids - filler.text_ids))
    if missing:
        raise DesignError(f'the page has no element for {", ".join(missing)}, which its code refers to')
    ET.indent(root, space="  ")
    # A text keeps its blanks (the help's style shows them): none of the
    # layout's between its wordings.
    for element in filler.worded:
        element.text = None
        for wording in element:
            wording.tail = None
    return "<!DOCTYPE html>\n" + ET.tostring(root, encoding="unicode", method="html") + "\n"
