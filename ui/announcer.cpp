#include "ui/announcer.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrel::ui {
namespace {

// Qt has no widget of the notification role: the announcer is given it.
QAccessibleInterface* accessibleAnnouncer(const QString& /*className*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // Qt asks the most recently installed factory first, and QApplication
    // installs the widgets' own, which answers for any widget: this one
    // comes after it, as a widget can only be made once there is an
    // application.
    [[maybe_unused]] static const bool accessibleAsNotification = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until the first text, so that the window's start says nothing.
    hide();
}

void Announcer::announce(const QString& text) {
    // A screen reader presents a notification when it starts to show.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace tavrel::ui
