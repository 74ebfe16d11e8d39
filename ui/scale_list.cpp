#include "ui/scale_list.hpp"

#include "engine/scale_entry.hpp"

#include <QCompleter>
#include <QLineEdit>

#include <limits>

namespace tavrel::ui {

ScaleList::ScaleList(QWidget* parent) : QComboBox(parent) {
    // Handed its edit field, as setEditable(true) does, but without its view
    // and completer: a list makes a completer only for an edit field that
    // has none, so the field comes with a bare one, dropped at once.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    QCompleter bare;
    edit->setCompleter(&bare);
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    edit->setMaxLength(std::numeric_limits<int>::max());
    setMaxVisibleItems(static_cast<int>(scale_entry::Listed.size() + 1));
}

} // namespace tavrel::ui
