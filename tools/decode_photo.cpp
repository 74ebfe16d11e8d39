// Build step: decodes the main window's photograph with Qt's own JPEG
// reader into the layout of ui/photo_pixels.hpp.
//   tavrel_decode_photo PHOTO.jpg PIXELS
#include "ui/photo_pixels.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv); // finds the image format plugins
    if (argc != 3) {
        std::fputs("usage: tavrel_decode_photo PHOTO.jpg PIXELS\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage photo = reader.read().convertToFormat(QImage::Format_RGB32);
    if (photo.isNull()) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }

    QFile pixels(QString::fromLocal8Bit(argv[2]));
    if (!pixels.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const tavrel::ui::PhotoPixelsHeader header{static_cast<std::uint32_t>(photo.width()),
                                               static_cast<std::uint32_t>(photo.height())};
    bool written = pixels.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header;
    const qint64 rowBytes = qint64{photo.width()} * 4;
    for (int y = 0; written && y < photo.height(); ++y) {
        written = pixels.write(reinterpret_cast<const char*>(photo.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written || !pixels.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
