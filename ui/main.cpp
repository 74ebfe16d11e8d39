#include "converter.hpp"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrel::ui::Converter converter;
    converter.show();
    return QApplication::exec();
}
