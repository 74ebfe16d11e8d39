#include "engine/outcome.hpp"

namespace tavrel {

std::string_view nameOf(Control control) noexcept {
    switch (control) {
    case Control::ScaleIn: return "ScaleIn";
    case Control::ScaleOut: return "ScaleOut";
    case Control::UnitsIn: return "UnitsIn";
    case Control::UnitsOut: return "UnitsOut";
    case Control::ValueIn: return "ValueIn";
    case Control::ValueOut: return "ValueOut";
    }
    return "?";
}

std::string describe(const Outcome& outcome) {
    if (const auto* write = std::get_if<Write>(&outcome)) {
        return "writes \"" + write->text + "\" into " + std::string(nameOf(write->control));
    }
    const auto& failure = std::get<Failure>(outcome);
    return "fails with \"" + std::string(failure.message) + "\", focus on " + std::string(nameOf(failure.focus));
}

} // namespace tavrel
