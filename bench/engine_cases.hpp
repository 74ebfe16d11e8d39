#pragma once

#include "engine/calculate.hpp"
#include "engine/form.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tavrel::bench {

// The six texts of the main window, in the order of Control.
using Texts = std::array<std::string, 6>;

// A form that costs as little as a form can: it hands out its texts and
// drops everything the command writes, so that repeated runs see the same
// texts and time the command alone.
class LeanForm final : public Form {
public:
    explicit LeanForm(Texts texts) : texts_(std::move(texts)) {}

    [[nodiscard]] std::string text(Control control) const override { return texts_[static_cast<std::size_t>(control)]; }
    void setText(Control /*control*/, std::string_view /*text*/) override {}
    void setFocus(Control /*control*/) override {}
    void unlockValueOut() override {}
    void showMessage(std::string_view /*message*/) override {}

private:
    Texts texts_;
};

struct EngineCase {
    const char* name;
    Texts texts; // ScaleIn, ScaleOut, UnitsIn, UnitsOut, ValueIn, ValueOut
    std::string_view result; // the text written, or the message shown
};

inline const std::array<EngineCase, 5> EngineCases{{
    {"list_scale_mm", {"1/48", "1/24", "mm", "mm", "10", "0"}, "20.0"},
    {"typed_scale_to_in", {"1/35", "1/72", "mm", "in", "100", "0"}, "1.91"},
    {"feet_inches_both_ways", {"1/48", "1/35", "ft/in", "ft/in", "5/6", "0"}, "7/6.51"},
    {"unknown_scale", {"1/48", "?", "mm", "mm", "100", "50"}, "1/96"},
    {"failure_message", {"1/48", "1/24", "mm", "mm", "abc", "0"}, "Invalid Value to Convert From"},
}};

// What the case's run writes or reports; checked once before any timing,
// so that a benchmark never times a run that went another way.
inline bool givesItsResult(const EngineCase& engineCase) {
    LeanForm form(engineCase.texts);
    const Outcome outcome = calculate(form);
    if (const auto* write = std::get_if<Write>(&outcome)) {
        return write->text == engineCase.result;
    }
    return std::get<Failure>(outcome).message == engineCase.result;
}

} // namespace tavrel::bench
