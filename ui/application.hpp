#pragma once

namespace tavrel::ui {

// Makes the running QApplication Tavrel's, before any window exists: the
// desktop entry's id as the app id, the bundled fonts where the system
// lacks the designed faces, the desktop's language where Tavrel speaks it,
// and the lists' narrow drop-down button as the application's style.
//
// The program runs it once; every window test runs it before it builds a
// window, so that the tests see what the program shows. Running it again
// changes nothing.
void setUpApplication();

} // namespace tavrel::ui
