#include "first_frame.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tavrel::bench {
namespace {

// Watches the window's native side: the widget is painted and flushed
// while Qt handles the expose event, so a quit queued from the filter runs
// after the frame is out.
class FirstFrameWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void quitAfterFirstFrame(QWidget& window) {
    QWindow* const native = window.windowHandle(); // exists once the window is shown
    native->installEventFilter(new FirstFrameWatcher(native));
}

} // namespace tavrel::bench
