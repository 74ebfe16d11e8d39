// The floor for a Qt Widgets window that shows text: the main window's
// size, one label and one button, ended after its first frame like the
// program's start-up benchmark.
#include "first_frame.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(559, 401);
    auto* label = new QLabel(QStringLiteral("Scale to Convert From"), &window);
    label->move(96, 40);
    auto* button = new QPushButton(QStringLiteral("Calculate"), &window);
    button->setGeometry(392, 352, 81, 25);
    window.show();
    tavrel::bench::quitAfterFirstFrame(window);
    return QApplication::exec();
}
