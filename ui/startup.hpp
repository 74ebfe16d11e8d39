#pragma once

#include <functional>

class QWidget;

namespace tavrel::ui {

// The whole start of the program and its run: the application, set up as
// application.hpp says, the main window (which fills its lists and centres
// itself on the screen), shown, then the event loop until the last window
// is closed. Returns the exit code of the event loop.
//
// afterShow, when given, receives the shown main window just before the
// event loop starts. The program passes none; the start-up benchmark uses
// it to end the run at the first frame, so that it times exactly this path.
int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow = {});

} // namespace tavrel::ui
