#include "ui/help_form.hpp"

#include "ui/fonts.hpp"
#include "ui/right_to_left.hpp"
#include "ui_help_form.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace tavrel::ui {

// Framed as the main window is, with its title bar's buttons, where a
// dialog's frame would have a window manager leave some out.
HelpForm::HelpForm(QWidget* parent) : QDialog(parent, Qt::Window), design_(std::make_unique<::Ui::HelpForm>()) {
    design_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The instructions and the button in the headings' family, at a size
    // whose lines fit the designed label heights; the headings as designed.
    QString headingFamily;
    QStringList texts;
    for (auto* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->testAttribute(Qt::WA_SetFont)) {
            headingFamily = label->font().family();
            label->setFont(shownFont(label->font()));
        }
        texts << label->text();
        // Each text belongs to the dialog: a screen reader then reads the
        // dialog's description below rather than the texts one by one,
        // which it does only for a text of three words or more, and CJK
        // writes none.
        label->setBuddy(this);
    }
    // The texts in their reading order, as they stand in the design (top to
    // bottom), read whole when the dialog opens, as the page's dialog is
    // described by its texts.
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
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

} // namespace tavrel::ui
