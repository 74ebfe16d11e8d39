#pragma once

class QWidget;

namespace tavrel::bench {

// Ends the event loop right after the shown window's first frame: once the
// window's first expose event has been handled, which paints the window and
// hands its backing store to the screen. Both start-up programs stop here,
// so the time of a run is start-up, first frame and tear-down.
void quitAfterFirstFrame(QWidget& window);

} // namespace tavrel::bench
