#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>

// The fonts and pictures compiled into the program.
namespace tavrel::ui {

// The main window's captions: Franklin Gothic Medium 9.75 pt bold, or a
// grotesque of similar width where the system lacks it.
[[nodiscard]] QFont captionFont();

// The help window's headings: a bold sans-serif at 9.75 pt.
[[nodiscard]] QFont headingFont();

// The help window's own font, for its instructions and its button: a
// sans-serif at 8.25 pt, whose lines fit the designed label heights.
[[nodiscard]] QFont helpTextFont();

// The main window's own font for its fields, lists and buttons: the bundled
// sans-serif at 9 pt, in which the widest texts they hold ("1/1200",
// "ft/in", "12345.67", "Calculate") fit the designed boxes. It is the
// window's own so that a desktop's larger font cannot overflow them.
[[nodiscard]] QFont controlFont();

// The main window's background, a jet on an apron, 584 x 400 logical
// pixels. For a device pixel ratio above 1 it is the rendering with twice
// the pixels (and a device pixel ratio of 2), so that it stays sharp on
// high-density screens; at 1 that rendering is never touched.
[[nodiscard]] QPixmap photograph(qreal devicePixelRatio);

// The program's icon, drawn at 16 and 32 pixels. On X11 every size goes to
// the window manager at start; desktops take larger ones from the icon
// theme, by the desktop entry.
[[nodiscard]] QIcon windowIcon();

} // namespace tavrel::ui
