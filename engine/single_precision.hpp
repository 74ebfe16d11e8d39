#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace tavrel {

// Rounds a double to single precision, as a store into a single does.
// nullopt where the single would be wrong: the value is not finite, beyond
// the largest single, or non-zero but too small to differ from zero there.
[[nodiscard]] inline std::optional<float> toSingle(double value) noexcept {
    // Values from here on round to infinity: the largest single plus half
    // of its last place, 2^128 - 2^103.
    constexpr double overflowsAt = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= overflowsAt) {
        return std::nullopt;
    }
    constexpr double largest = std::numeric_limits<float>::max();
    const auto single = static_cast<float>(std::fabs(value) > largest ? std::copysign(largest, value) : value);
    if (single == 0.0F && value != 0.0) {
        return std::nullopt;
    }
    return single;
}

} // namespace tavrel
