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

// The main window's background: a jet on an apron, 584 x 400 pixels.
[[nodiscard]] QPixmap photograph();

// The program's icon, drawn at 16 and 32 pixels.
[[nodiscard]] QIcon windowIcon();

} // namespace tavrel::ui
