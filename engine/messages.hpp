#pragma once

#include <string_view>

// Every text the Calculate command can show in its "Error" box.
namespace tavrel::messages {

inline constexpr std::string_view InvalidScaleFrom = "Invalid Scale to Convert From";
inline constexpr std::string_view InvalidScaleTo = "Invalid Scale to Convert To";
inline constexpr std::string_view InvalidValueFrom = "Invalid Value to Convert From";
inline constexpr std::string_view InvalidValueTo = "Invalid Value to Convert To";
inline constexpr std::string_view ZeroValueFrom = "Zero is Invalid Value From";
inline constexpr std::string_view ZeroValueTo = "Zero is Invalid Value To";
// A value too large for its precision, or too small to differ from zero.
inline constexpr std::string_view OutOfRange = "Value out of range";

} // namespace tavrel::messages
