#include "ui/converter.hpp"

#include "ui/announcer.hpp"
#include "ui/fonts.hpp"
#include "ui/help_form.hpp"
#include "ui/right_to_left.hpp"
#include "ui_converter.h"

#include "engine/calculate.hpp"
#include "engine/controls.hpp"
#include "engine/scale_entry.hpp"
#include "engine/units.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace tavrel::ui {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The whole text an entry control shows.
QString readText(const QWidget* control, ControlKind kind) {
    if (kind == ControlKind::TextField) {
        return static_cast<const QLineEdit*>(control)->text();
    }
    return static_cast<const QComboBox*>(control)->currentText();
}

// Replaces an entry control's text. An editable list keeps its items; a
// pick-only list is only ever given one of them, which it selects. A field
// shows a text too long for it from its start ("1/100000" from its "1/"),
// where it would follow the cursor to the end.
void writeText(QWidget* control, ControlKind kind, const QString& text) {
    switch (kind) {
    case ControlKind::TextField: {
        auto* field = static_cast<QLineEdit*>(control);
        field->setText(text);
        field->setCursorPosition(0);
        return;
    }
    case ControlKind::EditableList: {
        auto* list = static_cast<QComboBox*>(control);
        list->setEditText(text);
        list->lineEdit()->setCursorPosition(0);
        return;
    }
    case ControlKind::PickOnlyList: static_cast<QComboBox*>(control)->setCurrentText(text); return;
    }
}

// Room in a title bar beside its title: the window's icon and its three
// buttons (minimise, maximise, close), each about as wide as a title bar is
// high, and the margins around them.
constexpr int TitleBarRoom = 4 * 32 + 2 * 16;

// Makes box at least wide enough for a window manager to show its title in
// full beside the title bar's buttons: a short message in CJK gives a box
// narrower than that, and the title is cut to nothing. The box sizes itself
// to its layout's minimum width when shown, so the room is an item there.
void leaveRoomForTitle(QMessageBox& box) {
    QFont titleFont = QGuiApplication::font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(title + TitleBarRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// Shows what a run of Calculate came to: the one text it writes, said to a
// screen reader with the name of the control it is written into ("Result
// 20.0"); or its message in a modal box over the window and then the focus
// on the control at fault, moved only once the box is gone so that it lands
// in the window.
void showOutcome(const Outcome& outcome, QWidget* window, const std::array<QWidget*, ControlCount>& entries,
                 Announcer& announcer) {
    if (const auto* write = std::get_if<Write>(&outcome)) {
        QWidget* const written = entries.at(indexOf(write->control));
        const QString text = fromUtf8(write->text);
        writeText(written, kindOf(write->control), text);
        announcer.announce(written->accessibleName() + QLatin1Char(' ') + text);
        return;
    }
    const auto& failure = std::get<Failure>(outcome);
    // The engine's messages are English literals, each the key of its
    // translation.
    const QString message = QCoreApplication::translate(FailureContext, messageOf(failure.kind).data());
    QMessageBox box(QMessageBox::NoIcon, Converter::tr("Error"), message, QMessageBox::Ok, window);
    if (const QFont face = messageFont(box.font()); face != box.font()) {
        box.setFont(face);
    }
    leaveRoomForTitle(box);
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

Converter::Converter(QWidget* parent) : QWidget(parent), design_(std::make_unique<::Ui::Converter>()) {
    // The fields, lists and buttons take the window's own font, which their
    // designed boxes were measured against, as they are made.
    setFont(controlFont());
    design_->setupUi(this);
    announcer_ = new Announcer(this);
    for (const EntryControl& control : EntryControls) {
        entries_.at(indexOf(control.control)) = findChild<QWidget*>(fromUtf8(control.name));
        Q_ASSERT(entries_.at(indexOf(control.control)) != nullptr);
    }
    adjustToTheDesktop();

    connect(design_->Run, &QPushButton::clicked, this, &Converter::Run_Click);
    connect(design_->Clear, &QPushButton::clicked, this, &Converter::Clear_Click);
    connect(design_->Help, &QPushButton::clicked, this, &Converter::Help_Click);

    Form_Load();
}

Converter::~Converter() { delete helpForm_; }

HelpForm* Converter::helpForm() const { return helpForm_; }

// What the design leaves to the desktop it runs on.
void Converter::adjustToTheDesktop() {
    for (auto* caption : design_->F4N->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        caption->setFont(shownFont(caption->font()));
        caption->setAttribute(Qt::WA_TranslucentBackground);
        // The design links a caption to its control, as the page's label
        // is for its field, and a screen reader says a linked caption for
        // the control. Where the caption says more than the control's own
        // name, the page's ("Value to Convert From : Units" over "Value to
        // Convert From"), it labels nothing here; a scale list keeps its
        // caption, which is its name, and the only one Qt gives a list on
        // Linux. A caption has no access key to give.
        if (const QWidget* control = caption->buddy();
            control != nullptr && caption->text() != control->accessibleName()) {
            caption->setBuddy(nullptr);
        }
        // The captions stand on the photograph's light sky, not on the
        // window: they keep the dark text of a light desktop whatever the
        // theme, where a dark theme's light text would all but vanish.
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        caption->setPalette(palette);
    }
    // The buttons' words in a face that draws them, where the language's
    // own is not the controls' (whose numbers and units are Latin).
    if (const QFont words = buttonFont(); words != font()) {
        for (auto* button : design_->F4N->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            button->setFont(words);
        }
    }
    // A screen reader says each entry control's name, and the same again as
    // its description.
    for (QWidget* control : entries_) {
        control->setAccessibleDescription(control->accessibleName());
    }
    // From the right in a language written so: the captions, fields, lists
    // and buttons mirrored about the window's centre line, the photograph
    // under them as it was taken.
    if (readsRightToLeft(*this)) {
        mirrorChildren(*design_->F4N, width());
        for (QWidget* control : entries_) {
            keepLeftToRight(*control);
        }
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    }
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
        texts.at(indexOf(control.control)) = readText(entry(control.control), control.kind).toStdString();
    }
    showOutcome(calculate(Entries(texts)), this, entries_, *announcer_);
}

void Converter::Clear_Click() {
    writeText(entry(Control::ValueIn), kindOf(Control::ValueIn), QStringLiteral("0"));
    writeText(entry(Control::ValueOut), kindOf(Control::ValueOut), QStringLiteral("0"));
}

void Converter::Help_Click() {
    if (helpForm_ == nullptr) {
        helpForm_ = new HelpForm;
    }
    helpForm_->show();
    helpForm_->raise();
    helpForm_->activateWindow();
}

void Converter::keyPressEvent(QKeyEvent* event) {
    // Run is the default button. The fields and lists leave Enter alone, so
    // from whichever has the focus it comes up to the window and calculates;
    // a button with the focus takes its own Enter and presses itself.
    if (isEnter(event)) {
        design_->Run->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Converter::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, the help window with it.
    if (helpForm_ != nullptr) {
        helpForm_->close();
    }
    QWidget::closeEvent(event);
}

} // namespace tavrel::ui
