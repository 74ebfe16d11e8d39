#pragma once

#include <QFont>

// The windows' fonts: the designed faces where the system has them, else
// the bundled Liberation Sans.
namespace tavrel::ui {

// Reads the system's font families and registers the bundled faces that the
// main window's fonts stand in with, where the system lacks the designed
// ones. Run once the application exists and before any widget does: every
// face registered while widgets exist sends each of them a font change.
void registerFonts();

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

} // namespace tavrel::ui
