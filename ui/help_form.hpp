#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HelpForm;
} // namespace Ui

namespace tavrel::ui {

// The instructions for both uses of Calculate, as help_form.ui designs
// them. A window of its own, without owner; Close, its close box, Enter or
// Esc close it and drop it.
class HelpForm final : public QWidget {
    Q_OBJECT

public:
    explicit HelpForm(QWidget* parent = nullptr);
    ~HelpForm() override;
    HelpForm(const HelpForm&) = delete;
    HelpForm& operator=(const HelpForm&) = delete;
    HelpForm(HelpForm&&) = delete;
    HelpForm& operator=(HelpForm&&) = delete;

public slots:
    void Close_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<::Ui::HelpForm> design_;
};

} // namespace tavrel::ui
