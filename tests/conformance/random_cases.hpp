#pragma once

#include "fuzz/control_texts.hpp"

#include <cstdint>
#include <random>
#include <string>

namespace tavrel::conformance {

// Six control texts made up from a seed, the same on every toolchain: the
// engine behind std::mt19937_64 is fixed by the standard to the last bit,
// and every choice below is taken from its raw output, never through a
// distribution, whose algorithm each standard library chooses itself.
//
// The texts lean towards what reaches deep into Calculate: listed and
// typed scales, "?", every unit, feet and inches, numbers from tiny to
// beyond a single or a double, and now and then a text that is no number.
class RandomCases {
public:
    explicit RandomCases(std::uint64_t seed) : engine_(seed) {}

    [[nodiscard]] EntryTexts next();

private:
    [[nodiscard]] std::size_t below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }
    [[nodiscard]] bool percent(std::size_t chance) { return below(100) < chance; }

    [[nodiscard]] std::string digits(std::size_t count);
    [[nodiscard]] std::string number();
    [[nodiscard]] std::string scale();
    [[nodiscard]] std::string unit();
    [[nodiscard]] std::string value(const std::string& unit);
    [[nodiscard]] std::string oddText();

    std::mt19937_64 engine_;
};

} // namespace tavrel::conformance
