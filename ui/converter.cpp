#include "ui/converter.hpp"

#include "ui/fonts.hpp"
#include "ui/help_form.hpp"
#include "ui/photograph.hpp"
#include "ui/twips.hpp"
#include "ui/window_icon.hpp"

#include "engine/calculate.hpp"
#include "engine/controls.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace tavrel::ui {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* caption(QWidget* parent, const char* name, const char* text, QRect designed) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(designed);
    label->setFont(captionFont());
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The captions stand on the photograph's light sky, not on the window:
    // they keep the dark text of a light desktop whatever the theme, where
    // a dark theme's light text would all but vanish.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A scale list takes a typed entry exactly as typed: no completion from its
// items (a typed 1/35 would become 1/350) and no item added on Enter.
QComboBox* editableList(QWidget* parent, const QString& name, QRect designed) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(designed);
    // Made editable by handing it its edit field, as setEditable(true) does,
    // but without two things that a start would build for nothing: the
    // drop-down's view, built when the list first drops down, and a completer
    // over the items, which a scale list must not have. A list makes that
    // completer only for an edit field without one, so the field comes with
    // a bare completer, dropped at once.
    auto* edit = new QLineEdit(list);
    edit->setPalette(list->palette());
    QCompleter bare;
    edit->setCompleter(&bare);
    list->setLineEdit(edit);
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(18);
    list->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    return list;
}

QComboBox* pickOnlyList(QWidget* parent, const QString& name, QRect designed) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(designed);
    return list;
}

QLineEdit* textField(QWidget* parent, const QString& name, QRect designed) {
    auto* field = new QLineEdit(QStringLiteral("0"), parent);
    field->setObjectName(name);
    field->setGeometry(designed);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect designed) {
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(designed);
    push->setAutoDefault(true); // Enter presses the button that has the focus
    return push;
}

// What a screen reader says for the control: its name, and the same again
// as its description.
void setAccessibleTexts(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(name);
}

// The whole text an entry control shows.
QString textOf(const QWidget* control, ControlKind kind) {
    if (kind == ControlKind::TextField) {
        return static_cast<const QLineEdit*>(control)->text();
    }
    return static_cast<const QComboBox*>(control)->currentText();
}

// Replaces an entry control's text. An editable list keeps its items; a
// pick-only list is only ever given one of them, which it selects.
void setTextOf(QWidget* control, ControlKind kind, const QString& text) {
    switch (kind) {
    case ControlKind::TextField: static_cast<QLineEdit*>(control)->setText(text); return;
    case ControlKind::EditableList: static_cast<QComboBox*>(control)->setEditText(text); return;
    case ControlKind::PickOnlyList: static_cast<QComboBox*>(control)->setCurrentText(text); return;
    }
}

// Shows what a run of Calculate came to: the one text it writes, or its
// message in a modal box over the window and then the focus on the control
// at fault, moved only once the box is gone so that it lands in the window.
void showOutcome(const Outcome& outcome, QWidget* window, const std::array<QWidget*, ControlCount>& entries) {
    if (const auto* write = std::get_if<Write>(&outcome)) {
        setTextOf(entries.at(indexOf(write->control)), kindOf(write->control), fromUtf8(write->text));
        return;
    }
    const auto& failure = std::get<Failure>(outcome);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), fromUtf8(messageOf(failure.kind)), QMessageBox::Ok, window);
    box.exec();
    entries.at(indexOf(failure.focus))->setFocus(Qt::OtherFocusReason);
}

// Enter on the main keyboard or the keypad, as a dialog takes it for its
// default button.
bool isEnter(const QKeyEvent* event) {
    const auto modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return: return modifiers == Qt::NoModifier;
    case Qt::Key_Enter: return modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    default: return false;
    }
}

} // namespace

Converter::Converter(QWidget* parent) : QWidget(parent) {
    buildDesign();
    Form_Load();
}

Converter::~Converter() { delete help_; }

HelpForm* Converter::helpForm() const { return help_; }

void Converter::buildDesign() {
    setObjectName(QStringLiteral("Converter"));
    setWindowTitle(QStringLiteral("Tavrel"));
    resize(twipsSize(8385, 6015));
    // The fields, lists and buttons share the window's own font, which
    // their designed boxes were measured against.
    setFont(controlFont());

    photograph_ = new Photograph(this);
    photograph_->setObjectName(QStringLiteral("F4N"));
    photograph_->setGeometry(twipsRect(0, 0, 8415, 6375));
    photograph_->setAccessibleName(QStringLiteral("Photograph of a jet aircraft on an apron"));

    ScaleInLabel = caption(photograph_, "ScaleInLabel", "Scale to Convert From", twipsRect(1440, 600, 2295, 255));
    ScaleOutLabel = caption(photograph_, "ScaleOutLabel", "Scale to Convert To", twipsRect(4680, 600, 2175, 255));
    addEntryControl(Control::ScaleIn, twipsRect(2040, 960, 975, 315), QStringLiteral("Scale to Convert From"));
    addEntryControl(Control::ScaleOut, twipsRect(5160, 960, 975, 315), QStringLiteral("Scale to Convert To"));
    ValueInLabel =
        caption(photograph_, "ValueInLabel", "Value to Convert From : Units", twipsRect(1320, 1440, 2895, 255));
    ValueOutLabel = caption(photograph_, "ValueOutLabel", " Result    :  Units", twipsRect(4920, 1440, 1815, 375));
    addEntryControl(Control::ValueIn, twipsRect(1680, 1800, 1095, 315), QStringLiteral("Value to Convert From"));
    addEntryControl(Control::UnitsIn, twipsRect(2760, 1800, 735, 315), QStringLiteral("Units to Convert From"));
    addEntryControl(Control::ValueOut, twipsRect(4800, 1800, 1095, 315), QStringLiteral("Result"));
    addEntryControl(Control::UnitsOut, twipsRect(5880, 1800, 735, 315), QStringLiteral("Result Units"));
    Help = button(photograph_, "Help", "Help", twipsRect(1560, 5280, 1215, 375));
    Clear = button(photograph_, "Clear", "Clear", twipsRect(3720, 5280, 1215, 375));
    Run = button(photograph_, "Run", "Calculate", twipsRect(5880, 5280, 1215, 375));
    Run->setDefault(true);

    // The designed text stands in the edit part; Form_Load adds the items.
    list(Control::ScaleIn)->setEditText(QStringLiteral("1/1"));
    list(Control::ScaleOut)->setEditText(QStringLiteral("1/1"));

    ScaleInLabel->setBuddy(entry(Control::ScaleIn));
    ScaleOutLabel->setBuddy(entry(Control::ScaleOut));
    ValueInLabel->setBuddy(entry(Control::ValueIn));
    ValueOutLabel->setBuddy(entry(Control::ValueOut));

    // Tab order of the design; the captions and the photograph take no focus.
    QWidget* const order[] = {entry(Control::ValueIn),
                              Help,
                              Run,
                              entry(Control::ScaleOut),
                              entry(Control::ScaleIn),
                              entry(Control::ValueOut),
                              Clear,
                              entry(Control::UnitsIn),
                              entry(Control::UnitsOut)};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    connect(Run, &QPushButton::clicked, this, &Converter::Run_Click);
    connect(Clear, &QPushButton::clicked, this, &Converter::Clear_Click);
    connect(Help, &QPushButton::clicked, this, &Converter::Help_Click);

    setWindowIcon(windowIcon());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
}

// Builds the entry control of that kind under its own name, where the
// design puts it, and names it for a screen reader.
void Converter::addEntryControl(Control control, QRect designed, const QString& accessibleName) {
    const QString name = fromUtf8(nameOf(control));
    QWidget* widget = nullptr;
    switch (kindOf(control)) {
    case ControlKind::TextField: widget = textField(photograph_, name, designed); break;
    case ControlKind::EditableList: widget = editableList(photograph_, name, designed); break;
    case ControlKind::PickOnlyList: widget = pickOnlyList(photograph_, name, designed); break;
    }
    setAccessibleTexts(widget, accessibleName);
    entries_.at(indexOf(control)) = widget;
}

QWidget* Converter::entry(Control control) const { return entries_.at(indexOf(control)); }

QComboBox* Converter::list(Control control) const {
    Q_ASSERT(kindOf(control) != ControlKind::TextField);
    return static_cast<QComboBox*>(entry(control));
}

void Converter::Form_Load() {
    QComboBox* const scaleIn = list(Control::ScaleIn);
    QComboBox* const scaleOut = list(Control::ScaleOut);
    QComboBox* const unitsIn = list(Control::UnitsIn);
    QComboBox* const unitsOut = list(Control::UnitsOut);
    const QString scaleInText = scaleIn->currentText();
    const QString scaleOutText = scaleOut->currentText();
    for (const std::string_view scale : scale_entry::Listed) {
        scaleIn->addItem(fromUtf8(scale));
    }
    for (const std::string_view scale : scale_entry::Listed) {
        scaleOut->addItem(fromUtf8(scale));
    }
    scaleOut->addItem(fromUtf8(scale_entry::FindScale));
    for (const std::string_view unit : units::Listed) {
        unitsIn->addItem(fromUtf8(unit));
    }
    for (const std::string_view unit : units::Listed) {
        unitsOut->addItem(fromUtf8(unit));
    }
    // Appending an item leaves a list's text as it was: Qt would show the
    // first item instead.
    for (auto [scales, text] : {std::pair{scaleIn, scaleInText}, std::pair{scaleOut, scaleOutText}}) {
        scales->setCurrentIndex(-1);
        scales->setEditText(text);
    }
    unitsIn->setCurrentText(fromUtf8(units::Millimetres));
    unitsOut->setCurrentText(fromUtf8(units::Millimetres));
}

void Converter::Run_Click() {
    EntryTexts texts;
    for (const EntryControl& control : EntryControls) {
        texts.at(indexOf(control.control)) = textOf(entry(control.control), control.kind).toStdString();
    }
    showOutcome(calculate(Entries(texts)), this, entries_);
}

void Converter::Clear_Click() {
    setTextOf(entry(Control::ValueIn), kindOf(Control::ValueIn), QStringLiteral("0"));
    setTextOf(entry(Control::ValueOut), kindOf(Control::ValueOut), QStringLiteral("0"));
}

void Converter::Help_Click() {
    if (help_ == nullptr) {
        help_ = new HelpForm;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Converter::keyPressEvent(QKeyEvent* event) {
    // Run is the default button. The fields and lists leave Enter alone, so
    // from whichever has the focus it comes up to the window and calculates;
    // a button with the focus takes its own Enter and presses itself.
    if (isEnter(event)) {
        Run->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Converter::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, the help window with it.
    if (help_ != nullptr) {
        help_->close();
    }
    QWidget::closeEvent(event);
}

} // namespace tavrel::ui
