#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class HelpForm;
} // namespace Ui

namespace tavrel::ui {

// The instructions for both uses of Calculate, as help_form.ui designs
// them: a dialog, not modal and without owner, framed as a window of its
// own. Close, its close box, Enter (Close being the default button) or Esc
// close it and drop it.
class HelpForm final : public QDialog {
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

private:
    std::unique_ptr<::Ui::HelpForm> design_;
};

} // namespace tavrel::ui
