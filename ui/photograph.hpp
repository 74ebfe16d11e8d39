#pragma once

#include <QLabel>
#include <QPixmap>

namespace tavrel::ui {

// The photograph the main window's controls lie on, a jet on an apron,
// 584 x 400 logical pixels, drawn at its natural size from the top-left
// corner. It shows the rendering that suits the screen it is on: twice the
// pixels where a logical pixel spans more than one device pixel, and it
// switches when the window moves to a screen of another density. At one
// device pixel per logical pixel the doubled rendering is never touched.
class Photograph final : public QLabel {
    Q_OBJECT

public:
    explicit Photograph(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showRenderingFor(qreal devicePixelRatio);
};

} // namespace tavrel::ui
