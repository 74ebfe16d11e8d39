#pragma once

#include "engine/controls.hpp"
#include "engine/failures.hpp"

#include <string>
#include <utility>
#include <variant>

namespace tavrel {

// A run of the Calculate command ends in one of two ways: it writes one
// text into one control, or it reports one message and moves the focus to
// the control at fault. Nothing else changes in the window.
struct Write {
    Control control;
    std::string text;

    friend bool operator==(const Write&, const Write&) = default;
};

struct Failure {
    FailureKind kind;
    Control focus;

    friend bool operator==(const Failure&, const Failure&) = default;
};

using Outcome = std::variant<Write, Failure>;

[[nodiscard]] inline Outcome writes(Control control, std::string text) { return Write{control, std::move(text)}; }

[[nodiscard]] inline Outcome fails(FailureKind kind, Control focus) { return Failure{kind, focus}; }

// For a person reading a test failure or a fuzzer report:
// writes "20.0" into ValueOut
// fails with "Invalid Value to Convert From", focus on ValueIn
[[nodiscard]] std::string describe(const Outcome& outcome);

} // namespace tavrel
