#pragma once

#include "engine/form.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace tavrel {

// A run of the Calculate command ends in one of two ways: it writes one
// text into one control, or it reports one message and moves the focus to
// the control at fault.
struct Write {
    Control control;
    std::string text;
};

struct Failure {
    std::string_view message;
    Control focus;
};

using Outcome = std::variant<Write, Failure>;

} // namespace tavrel
