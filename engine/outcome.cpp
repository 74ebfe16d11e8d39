/*
 * Turns an outcome into one English line: the written text and its control, or the failure's
 * message and the control given focus.
 */
#include "engine/outcome.hpp"

namespace tavrel {

std::string describe(const Outcome& outcome) {
    if (const auto* write = std::get_if<Write>(&outcome)) {
        return "writes \"" + write->text + "\" into " + std::string(nameOf(write->control));
    }
    const auto& failure = std::get<Failure>(outcome);
    return "fails with \"" + std::string(messageOf(failure.kind)) + "\", focus on " +
           std::string(nameOf(failure.focus));
}

} // namespace tavrel
