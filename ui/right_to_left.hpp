#pragma once

class QWidget;

// The windows in a language written from right to left (the application's
// layout direction, which speakLanguage sets): their designs mirrored, and
// what is typed still written left to right.
namespace tavrel::ui {

// Whether widget lays out from the right.
[[nodiscard]] bool readsRightToLeft(const QWidget& widget);

// Places each of container's own children where the design puts it
// mirrored about the vertical centre line of an area width pixels wide
// that starts at container's left edge: a child designed x pixels from
// the left stands x pixels from the right. The children's sizes stay.
void mirrorChildren(QWidget& container, int width);

// An entry control (a text field or a list, whose field, where it has one,
// holds a number or a scale: "1/35", "-4.86", "5/6.") shows what is typed
// in it in the order it is typed, left to right, standing at the field's
// right edge as a field's text does in a right-to-left window. A list
// without a field shows one of its items, as the window does anyway.
void keepLeftToRight(QWidget& entry);

} // namespace tavrel::ui
