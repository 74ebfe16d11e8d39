#pragma once

#include "engine/calculate.hpp"
#include "engine/form.hpp"

#include <QString>
#include <QStringList>
#include <QTest>

#include <array>
#include <string>

namespace tavrel::test {

inline QString nameOf(Control control) {
    static constexpr std::array names{"ScaleIn", "ScaleOut", "UnitsIn", "UnitsOut", "ValueIn", "ValueOut"};
    return QString::fromLatin1(names.at(static_cast<std::size_t>(control)));
}

// A stand-in for the main window: holds the six texts and logs every call
// that changes something, in order, e.g. "message Invalid Scale to Convert
// From", "focus ScaleIn" or "write ValueOut 20.0".
class ModelForm final : public Form {
public:
    // The texts the window shows right after start.
    std::array<std::string, 6> texts{"1/1", "1/1", "mm", "mm", "0", "0"};
    QStringList log;

    [[nodiscard]] std::string text(Control control) const override { return texts.at(index(control)); }

    void setText(Control control, std::string_view text) override {
        texts.at(index(control)) = std::string(text);
        log << QStringLiteral("write %1 %2").arg(nameOf(control), QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

    void setFocus(Control control) override { log << QStringLiteral("focus %1").arg(nameOf(control)); }

    void unlockValueOut() override { log << QStringLiteral("unlock ValueOut"); }

    void showMessage(std::string_view message) override {
        log << QStringLiteral("message %1").arg(QString::fromUtf8(message.data(), qsizetype(message.size())));
    }

    void set(Control control, const QString& text) { texts.at(index(control)) = text.toStdString(); }

private:
    static std::size_t index(Control control) { return static_cast<std::size_t>(control); }
};

// Data-driven tests describe the window by six columns named after the
// controls; addEntryColumns() declares them and fetchForm() fills a model
// form from the current row.
inline void addEntryColumns() {
    QTest::addColumn<QString>("ScaleIn");
    QTest::addColumn<QString>("ScaleOut");
    QTest::addColumn<QString>("ValueIn");
    QTest::addColumn<QString>("UnitsIn");
    QTest::addColumn<QString>("ValueOut");
    QTest::addColumn<QString>("UnitsOut");
}

inline ModelForm fetchForm() {
    ModelForm form;
    const auto fetch = [](const char* column) {
        return *static_cast<QString*>(QTest::qData(column, qMetaTypeId<QString>()));
    };
    form.set(Control::ScaleIn, fetch("ScaleIn"));
    form.set(Control::ScaleOut, fetch("ScaleOut"));
    form.set(Control::ValueIn, fetch("ValueIn"));
    form.set(Control::UnitsIn, fetch("UnitsIn"));
    form.set(Control::ValueOut, fetch("ValueOut"));
    form.set(Control::UnitsOut, fetch("UnitsOut"));
    return form;
}

// The log of a failed run: one message, then the focus, nothing written.
inline QStringList failureLog(const QString& message, const QString& focus, bool unlocked = false) {
    QStringList log;
    if (unlocked) {
        log << QStringLiteral("unlock ValueOut");
    }
    return log << QStringLiteral("message %1").arg(message) << QStringLiteral("focus %1").arg(focus);
}

} // namespace tavrel::test
