#include "ui/window_icon.hpp"

namespace tavrel::ui {

QIcon windowIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/tavrel-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon/tavrel-32.png"), QSize(32, 32));
    return icon;
}

} // namespace tavrel::ui
