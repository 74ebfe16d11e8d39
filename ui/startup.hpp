#pragma once

#include <functional>

class QWidget;

namespace tavrel::ui {

// The whole start of the program and its run: the application, the main
// window (whose Form_Load fills its lists), shown centred on the screen,
// then the event loop until the last window is closed. Returns the exit
// code of the event loop.
//
// afterShow, when given, receives the shown main window just before the
// event loop starts. The program passes none; the start-up benchmark uses
// it to end the run at the first frame, so that it times exactly this path.
int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow = {});

} // namespace tavrel::ui
