#include "ui/startup.hpp"

#include "ui/application.hpp"
#include "ui/converter.hpp"

#include <QApplication>

namespace tavrel::ui {

int runTavrel(int& argc, char** argv, const std::function<void(QWidget&)>& afterShow) {
    QApplication app(argc, argv);
    setUpApplication();
    Converter converter;
    converter.show();
    if (afterShow) {
        afterShow(converter);
    }
    return QApplication::exec();
}

} // namespace tavrel::ui
