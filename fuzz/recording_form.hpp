#pragma once

#include "engine/form.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrel::fuzz {

// One call the Calculate command made on the form.
struct Call {
    enum class Kind { Write, Focus, Unlock, Message };
    Kind kind;
    Control control = Control::ValueOut; // the control written or focused
    std::string text;                    // the text written or shown
};

// The six entry controls in the order of Control: ScaleIn, ScaleOut,
// UnitsIn, UnitsOut, ValueIn, ValueOut.
using ControlTexts = std::array<std::string, 6>;

// A main window without widgets: holds the six texts and records every call
// in order, so that a run can be judged afterwards.
class RecordingForm final : public Form {
public:
    explicit RecordingForm(ControlTexts texts) : texts_(std::move(texts)) {}

    [[nodiscard]] std::string text(Control control) const override { return texts_.at(index(control)); }

    void setText(Control control, std::string_view text) override {
        texts_.at(index(control)) = std::string(text);
        calls_.push_back({Call::Kind::Write, control, std::string(text)});
    }

    void setFocus(Control control) override { calls_.push_back({Call::Kind::Focus, control, {}}); }

    void unlockValueOut() override { calls_.push_back({Call::Kind::Unlock, Control::ValueOut, {}}); }

    void showMessage(std::string_view message) override {
        calls_.push_back({Call::Kind::Message, Control::ValueOut, std::string(message)});
    }

    [[nodiscard]] const std::vector<Call>& calls() const noexcept { return calls_; }

private:
    static std::size_t index(Control control) { return static_cast<std::size_t>(control); }

    ControlTexts texts_;
    std::vector<Call> calls_;
};

} // namespace tavrel::fuzz
