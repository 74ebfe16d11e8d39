#include "fuzz/control_texts.hpp"

#include "engine/units.hpp"

#include <algorithm>
#include <array>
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
    const auto pick = line.empty() ? 0U : static_cast<unsigned char>(line.front()) % units::Listed.size();
    return std::string(units::Listed.at(pick));
}

} // namespace

ControlTexts controlTexts(std::string_view input) {
    std::array<std::string_view, 6> lines{};
    for (auto& line : lines) {
        const auto end = input.find('\n');
        line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    }
    const auto& [scaleIn, scaleOut, valueIn, unitsIn, valueOut, unitsOut] = lines;
    return {std::string(scaleIn), std::string(scaleOut), unitText(unitsIn),
            unitText(unitsOut),   std::string(valueIn),  std::string(valueOut)};
}

Entries entriesOf(const ControlTexts& texts) noexcept {
    const auto& [scaleIn, scaleOut, unitsIn, unitsOut, valueIn, valueOut] = texts;
    return {.scaleIn = scaleIn,
            .scaleOut = scaleOut,
            .unitsIn = unitsIn,
            .unitsOut = unitsOut,
            .valueIn = valueIn,
            .valueOut = valueOut};
}

} // namespace tavrel::fuzz
