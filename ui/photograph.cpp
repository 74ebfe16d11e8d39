#include "ui/photograph.hpp"

#include "ui/photo_pixels.hpp"
#include "ui/resource_bytes.hpp"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace tavrel::ui {
namespace {

// Whether a screen of this ratio gets the rendering with twice the pixels.
bool wantsDoubled(qreal devicePixelRatio) { return devicePixelRatio > 1.0; }

// The rendering, decoded when the program was built (photo_pixels.hpp); a
// null pixmap if the compiled-in pixels are not of that layout.
QPixmap rendering(bool doubled) {
    const QResource resource(doubled ? QStringLiteral(":/photo/apron-jet@2x.rgb32")
                                     : QStringLiteral(":/photo/apron-jet.rgb32"));
    const QByteArray data = bytesOf(resource);
    PhotoPixelsHeader header{};
    if (data.size() < qsizetype{sizeof header}) {
        return {};
    }
    std::memcpy(&header, data.constData(), sizeof header);
    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(header.height);
    if (data.size() != qsizetype{sizeof header} + qsizetype{width} * height * 4) {
        return {};
    }
    // The pixmap reads the pixels where they lie in the program's image:
    // no copy and no memory of its own. A copy is made only where they
    // are not there as they stand (compressed) or not aligned for a QImage.
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData() + sizeof header);
    const bool inPlace = resource.compressionAlgorithm() == QResource::NoCompression &&
                         reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0;
    QImage image(pixels, width, height, qsizetype{width} * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return QPixmap::fromImage(inPlace ? image : image.copy());
}

} // namespace

Photograph::Photograph(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Before it is shown a widget reports the primary screen's ratio, where
    // the main window opens.
    showRenderingFor(devicePixelRatioF());
}

void Photograph::showRenderingFor(qreal devicePixelRatio) {
    const bool doubled = wantsDoubled(devicePixelRatio);
    if (pixmap().isNull() || wantsDoubled(pixmap().devicePixelRatio()) != doubled) {
        setPixmap(rendering(doubled));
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
