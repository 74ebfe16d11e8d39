#pragma once

#include "engine/form.hpp"

class QComboBox;
class QLineEdit;
class QWidget;

namespace tavrel::ui {

// The six entry controls of the main window, as the Calculate command sees
// them.
struct EntryControls {
    QComboBox* scaleIn;
    QComboBox* scaleOut;
    QComboBox* unitsIn;
    QComboBox* unitsOut;
    QLineEdit* valueIn;
    QLineEdit* valueOut;
};

// The engine's form over real widgets; messages appear in a modal box
// titled "Error" over the given window.
class QtForm final : public Form {
public:
    QtForm(QWidget* window, const EntryControls& controls) : window_(window), controls_(controls) {}

    [[nodiscard]] std::string text(Control control) const override;
    void setText(Control control, std::string_view text) override;
    void setFocus(Control control) override;
    void unlockValueOut() override;
    void showMessage(std::string_view message) override;

private:
    [[nodiscard]] QWidget* widget(Control control) const;

    QWidget* window_;
    EntryControls controls_;
};

} // namespace tavrel::ui
