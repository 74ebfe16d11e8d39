#pragma once

#include <QRect>
#include <QSize>

// Window designs are measured in twips, 1/1440 inch. At 96 dots per inch a
// logical pixel is 15 twips; Qt scales logical pixels on high-DPI screens.
namespace tavrel::ui {

inline constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips) { return twips / TwipsPerPixel; }

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

constexpr QSize twipsSize(int width, int height) { return {pixels(width), pixels(height)}; }

} // namespace tavrel::ui
