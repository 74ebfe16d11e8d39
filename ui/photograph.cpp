#include "ui/photograph.hpp"

#include "ui/assets.hpp"

#include <QEvent>
#include <QPainter>

namespace tavrel::ui {

Photograph::Photograph(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Before it is shown a widget reports the primary screen's ratio, where
    // the main window opens.
    showRenderingFor(devicePixelRatioF());
}

void Photograph::showRenderingFor(qreal devicePixelRatio) {
    const bool doubled = devicePixelRatio > 1.0;
    if (pixmap().isNull() || (pixmap().devicePixelRatio() > 1.0) != doubled) {
        setPixmap(photograph(devicePixelRatio));
    }
}

bool Photograph::event(QEvent* event) {
    // Sent to every widget of a window that has moved to another screen.
    if (event->type() == QEvent::ScreenChangeInternal) {
        showRenderingFor(devicePixelRatioF());
    }
    return QLabel::event(event);
}

void Photograph::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // At a ratio the rendering was not made for (1.25, 1.5 ...), filter
    // rather than repeat or drop whole pixels.
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF())) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawPixmap(QPointF(0, 0), pixmap());
}

} // namespace tavrel::ui
