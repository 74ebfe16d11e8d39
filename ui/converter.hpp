#pragma once

#include "engine/controls.hpp"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;

namespace Ui {
class Converter;
} // namespace Ui

namespace tavrel::ui {

class Announcer;
class HelpForm;

// The main window: a photograph holding the two scale lists, the two value
// fields with their unit lists, their captions and the Help, Clear and
// Calculate buttons, as converter.ui designs it. Enter in any field or list
// runs Calculate.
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
    void adjustToTheDesktop();

    [[nodiscard]] QWidget* entry(Control control) const;
    [[nodiscard]] QComboBox* list(Control control) const;

    std::unique_ptr<::Ui::Converter> design_;
    // ScaleIn, ScaleOut, ValueIn, UnitsIn, ValueOut and UnitsOut, by Control:
    // a QLineEdit for a text field, a QComboBox for a list.
    std::array<QWidget*, ControlCount> entries_{};
    // Says each result to a screen reader.
    Announcer* announcer_ = nullptr;

    QPointer<HelpForm> helpForm_;
};

} // namespace tavrel::ui
