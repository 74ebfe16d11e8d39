#include "ui/help_form.hpp"

#include "ui/fonts.hpp"
#include "ui/right_to_left.hpp"
#include "ui_help_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tavrel::ui {
namespace {

// To assistive technology the help window is a dialog, as Qt makes a
// QDialog one and the "Error" box an alert: a screen reader reads out a
// dialog's texts, its labels in their order on the window, when the dialog
// opens. Of a plain window it reads only the focused button, and the
// instructions go unheard.
QAccessibleInterface* accessibleHelpForm(const QString& /*className*/, QObject* object) {
    if (auto* help = qobject_cast<HelpForm*>(object)) {
        return new QAccessibleWidget(help, QAccessible::Dialog);
    }
    return nullptr;
}

} // namespace

HelpForm::HelpForm(QWidget* parent) : QWidget(parent, Qt::Window), design_(std::make_unique<::Ui::HelpForm>()) {
    // Qt asks the factory when assistive technology first asks for the
    // window, so it must be in place before the first help window shows.
    [[maybe_unused]] static const bool accessibleAsDialog = [] {
        QAccessible::installFactory(accessibleHelpForm);
        return true;
    }();
    design_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The instructions and the button in the headings' family, at a size
    // whose lines fit the designed label heights; the headings as designed.
    QString headingFamily;
    for (auto* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->testAttribute(Qt::WA_SetFont)) {
            headingFamily = label->font().family();
            label->setFont(shownFont(label->font()));
        }
    }
    setFont(helpTextFont(headingFamily));
    // From the right in a language written so, the texts and Close
    // mirrored about the window's centre line.
    if (readsRightToLeft(*this)) {
        mirrorChildren(*this, width());
    }

    connect(design_->Close, &QPushButton::clicked, this, &HelpForm::Close_Click);
    design_->Close->setFocus();
}

HelpForm::~HelpForm() = default;

void HelpForm::Close_Click() { close(); }

void HelpForm::keyPressEvent(QKeyEvent* event) {
    // Close is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: design_->Close->click(); return;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace tavrel::ui
