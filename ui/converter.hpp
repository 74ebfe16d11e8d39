#pragma once

#include "engine/controls.hpp"

#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavrel::ui {

class HelpForm;
class Photograph;

// The main window: a photograph holding the two scale lists, the two value
// fields with their unit lists, their captions and the Help, Clear and
// Calculate buttons. Enter in any field or list runs Calculate.
class Converter final : public QWidget {
    Q_OBJECT

public:
    explicit Converter(QWidget* parent = nullptr);
    ~Converter() override;
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    Converter(Converter&&) = delete;
    Converter& operator=(Converter&&) = delete;

    // The help window while it is open, for tests; null otherwise.
    [[nodiscard]] HelpForm* helpForm() const;

public slots:
    void Run_Click();
    void Clear_Click();
    void Help_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildDesign();
    void addEntryControl(Control control, QRect designed, const QString& accessibleName);

    [[nodiscard]] QWidget* entry(Control control) const;
    [[nodiscard]] QComboBox* list(Control control) const;

    Photograph* photograph_ = nullptr; // F4N in the design
    QLabel* ScaleInLabel = nullptr;
    QLabel* ScaleOutLabel = nullptr;
    QLabel* ValueInLabel = nullptr;
    QLabel* ValueOutLabel = nullptr;
    // ScaleIn, ScaleOut, ValueIn, UnitsIn, ValueOut and UnitsOut, by Control:
    // a QLineEdit for a text field, a QComboBox for a list.
    std::array<QWidget*, ControlCount> entries_{};
    QPushButton* Help = nullptr;
    QPushButton* Clear = nullptr;
    QPushButton* Run = nullptr;

    QPointer<HelpForm> help_;
};

} // namespace tavrel::ui
