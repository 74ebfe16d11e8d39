#pragma once

#include <cstdint>

// The main window's photograph is decoded when the program is built, not
// each time it starts: the build turns the JPEG into this layout, which the
// program copies into its pixmap as it stands.
//   header: width and height in pixels, in the machine's own byte order
//   pixels: height rows of width pixels, QImage::Format_RGB32, no padding
namespace tavrel::ui {

struct PhotoPixelsHeader {
    std::uint32_t width;
    std::uint32_t height;
};

} // namespace tavrel::ui
