#pragma once

#include <QWidget>

class QPushButton;

namespace tavrel::ui {

// The instructions for both uses of Calculate. A window of its own, without
// owner; Close, its close box, Enter or Esc close it and drop it.
class HelpForm final : public QWidget {
    Q_OBJECT

public:
    explicit HelpForm(QWidget* parent = nullptr);

public slots:
    void Close_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* Close = nullptr;
};

} // namespace tavrel::ui
