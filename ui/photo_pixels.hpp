#pragma once

#include <cstdint>

// The main window's photograph is decoded when the program is built, not
// each time it starts: the build turns each JPEG into this layout, compiled
// in uncompressed, and the program's pixmap reads the pixels where they lie.
//   header: width and height in pixels, in the machine's own byte order
//   pixels: height rows of width pixels, QImage::Format_RGB32, no padding
namespace tavrel::ui {

struct PhotoPixelsHeader {
    std::uint32_t width;
    std::uint32_t height;
};

} // namespace tavrel::ui
