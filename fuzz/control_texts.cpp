/*
 * Splits a fuzzer input into the six entry texts, one newline-separated line per control in
 * EntryControls order, and maps each pick-only unit line onto a listed unit.
 */
#include "fuzz/control_texts.hpp"

#include "engine/units.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tavrel::fuzz {
namespace {

std::string unitText(std::string_view line) {
    if (!line.empty() && line.front() == '~') {
        return std::string(line.substr(1));
    }
    if (std::find(units::Listed.begin(), units::Listed.end(), line) != units::Listed.end()) {
        return std::string(line);
    }
    // An empty line takes index 0; any other line takes its first byte as unsigned, so a byte such
    // as 0xff gives 255 modulo the list size and never a negative index.
    const auto pick = line.empty() ? 0U : static_cast<unsigned char>(line.front()) % units::Listed.size();
    return std::string(units::Listed.at(pick));
}

} // namespace

EntryTexts controlTexts(std::string_view input) {
    EntryTexts texts;
    for (const EntryControl& control : EntryControls) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        texts[indexOf(control.control)] =
            control.kind == ControlKind::PickOnlyList ? unitText(line) : std::string(line);
    }
    return texts;
}

} // namespace tavrel::fuzz
