#include "ui/help_form.hpp"

#include "ui/fonts.hpp"
#include "ui/twips.hpp"
#include "ui/window_icon.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tavrel::ui {
namespace {

// One text of the window, under the name the window's design gives it.
struct Instruction {
    const char* objectName;
    QRect designed;
    const char* text;
};

// Each text exactly as shown, including the one without a full stop (the
// first step of converting) and the one that ends with a blank (the third
// step of finding a scale).
const Instruction ConvertingHeading{"Help", twipsRect(240, 360, 6480, 315),
                                    "Mode 1: Converting a dimension from one Scale to another"};

const Instruction ConvertingSteps[] = {
    {"Label1", twipsRect(240, 840, 6060, 675),
     "1) Choose the scale of the known dimension from the drop down list. If the scale desired isn't included in "
     "the list it may be manually entered in the format \"n/n\" with \"n\" being a numeric value"},
    {"Label2", twipsRect(240, 1680, 6195, 435),
     "2) Enter the value of the known dimension, if the units are going to be feet and inches the format should "
     "be \"feet/inches\"."},
    {"Label3", twipsRect(240, 2280, 6255, 255), "3) Choose the units of the known value from the drop down list."},
    {"Label4", twipsRect(240, 2640, 6255, 615),
     "4) Choose the units and scale of the unknown dimension in the same manner and click on \"Calculate\". The "
     "dimension converted to the desired scale and units will be displayed in the \"Results\" box."},
    {"Label5", twipsRect(240, 3480, 6375, 495),
     "NOTE: By choosing the same scale in both sides of the calculation and using different units this "
     "application may be used to convert from one unit to another."},
};

const Instruction FindingScaleHeading{"Label6", twipsRect(240, 4200, 6975, 375),
                                      "Mode B: Obtaining an unknown scale from two known dimensions."};

const Instruction FindingScaleSteps[] = {
    {"Label7", twipsRect(240, 4800, 6615, 255),
     "1) Enter the first known scale and dimension, value and units as above."},
    {"Label8", twipsRect(240, 5280, 6615, 375),
     "2) Enter the second known dimension, value and units instead of just the units."},
    {"Label9", twipsRect(240, 5880, 6135, 495),
     "3) Choose \"?\" from the scale in the dropdown list on the right side of the form. It is the last thing in "
     "the drop down list. "},
    {"Label10", twipsRect(240, 6600, 6255, 615),
     "4) Click on \"Calculate\" and the previously unknown scale will appear in the box labeled \"Scale to Convert "
     "To\". The format is \"1/n\" or \"n/1\". If \"n\" is greater than 100 it will be rounded. If not, it will "
     "display with two digits to the right of the decimal point."},
};

QLabel* instructionLabel(QWidget* window, const Instruction& instruction) {
    auto* label = new QLabel(QString::fromUtf8(instruction.text), window);
    label->setObjectName(QString::fromLatin1(instruction.objectName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setGeometry(instruction.designed);
    return label;
}

} // namespace

HelpForm::HelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Tavrel Help"));
    setWindowIcon(windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(twipsSize(7095, 8310));
    setFont(helpTextFont());

    instructionLabel(this, ConvertingHeading)->setFont(headingFont());
    for (const Instruction& step : ConvertingSteps) {
        instructionLabel(this, step);
    }
    instructionLabel(this, FindingScaleHeading)->setFont(headingFont());
    for (const Instruction& step : FindingScaleSteps) {
        instructionLabel(this, step);
    }

    Close = new QPushButton(QStringLiteral("Close"), this);
    Close->setObjectName(QStringLiteral("Close"));
    Close->setGeometry(twipsRect(5520, 7680, 1215, 375));
    Close->setDefault(true);
    Close->setAutoDefault(true);
    Close->setFocus();
    connect(Close, &QPushButton::clicked, this, &HelpForm::Close_Click);
}

void HelpForm::Close_Click() { close(); }

void HelpForm::keyPressEvent(QKeyEvent* event) {
    // Close is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: Close->click(); return;
    default: QWidget::keyPressEvent(event);
    }
}

} // namespace tavrel::ui
