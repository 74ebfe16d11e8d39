#pragma once

#include <QByteArray>
#include <QResource>

namespace tavrel::ui {

// A compiled-in file's bytes, read where they lie in the program's image
// unless the file had to be compressed: no copy is made of them.
[[nodiscard]] inline QByteArray bytesOf(const QResource& resource) {
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        return resource.uncompressedData();
    }
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

} // namespace tavrel::ui
