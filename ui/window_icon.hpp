#pragma once

#include <QIcon>

namespace tavrel::ui {

// The program's icon, drawn at 16 and 32 pixels. On X11 every size goes to
// the window manager at start; desktops take larger ones from the icon
// theme, by the desktop entry.
[[nodiscard]] QIcon windowIcon();

} // namespace tavrel::ui
