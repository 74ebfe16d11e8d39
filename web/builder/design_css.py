"""The designed boxes as CSS, one rule per control, in CSS pixels as the
design has them. tavrel.css says where they go (a desktop screen only):
there the build puts them in place of its line "/* build: ... */".

A placed window (the main one) has its client area and every control at
its designed place and size; in a language written from right to left
(the document's dir="rtl"), every control mirrored about the client
area's vertical centre line, the photograph under them as it is. A
flowing window (the help) keeps its designed width, its texts start where
the first one is designed, and its buttons are at least their designed
size; the Error box's OK, which no design draws, is as big as the flowing
window's buttons."""

from web.builder.page_template import combobox_holder


def _rule(selectors, declarations):
    body = " ".join(f"{name}: {value};" for name, value in declarations)
    return f'{", ".join(selectors)} {{ {body} }}'


def _px(value):
    return f"{value}px"


def _placed_selector(widget):
    # An editable list's field, button and list stand in a holder, which
    # takes the box; the field fills it.
    if widget.kind == "QComboBox" and widget.text("editable"):
        return f"#{combobox_holder(widget.name)}"
    return f"#{widget.name}"


def _mirrored(window):
    """(widget, its left in its parent's box with the window read from the
    right) for each control: its box mirrored about the vertical centre
    line of the window's client area, as the desktop mirrors it. A widget
    that holds others (the photograph) stays as it is."""

    def walk(widget, parent_x):
        for child in widget.children:
            x = parent_x + child.box.x
            if child.children:
                yield from walk(child, x)
            else:
                yield child, window.box.width - x - child.box.width - parent_x

    yield from walk(window, 0)


def placed(design):
    window = design.window
    rules = [
        _rule([f"#{window.name} > .client"], [("width", _px(window.box.width)), ("height", _px(window.box.height))])
    ]
    for widget in window.descendants():
        box = widget.box
        rules.append(
            _rule(
                [_placed_selector(widget)],
                [("left", _px(box.x)), ("top", _px(box.y)), ("width", _px(box.width)), ("height", _px(box.height))],
            )
        )
    # In a language written from right to left, the window mirrored.
    for widget, left in _mirrored(window):
        rules.append(_rule([f'[dir="rtl"] {_placed_selector(widget)}'], [("left", _px(left))]))
    return rules


def flowing(design):
    window = design.window
    # The window's frame lies outside its client area, as on the desktop.
    rules = [_rule([f"#{window.name}"], [("width", _px(window.box.width))])]
    if window.children:
        first = window.children[0].box
        rules.append(
            _rule(
                [f"#{window.name} > .client"], [("padding-top", _px(first.y)), ("padding-inline-start", _px(first.x))]
            )
        )
    buttons = [widget for widget in window.descendants() if widget.kind == "QPushButton"]
    for button in buttons:
        selectors = [f"#{button.name}"] + ([".message-box button"] if button is buttons[-1] else [])
        rules.append(_rule(selectors, [("min-width", _px(button.box.width)), ("min-height", _px(button.box.height))]))
    return rules
