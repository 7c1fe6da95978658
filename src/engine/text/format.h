#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/time/date_time.h"

using FormatArgument = std::variant<std::string_view, int, std::int64_t, float, double, TimeSpan>;

/// As `Format`, with the arguments in a list.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders of a text that may come from a translation: "{0}", "{1:F1}", "{0:mm\:ss}".
///
/// Numbers take "F<decimals>", "D<digits>" or a picture such as "00" or "0.##", and round halves away from zero.
/// Time spans take runs of d, h, m and s, each showing that part alone; a backslash escapes the next character.
/// "{{" and "}}" are braces. A placeholder without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
    return FormatList(pattern, list);
}

/// `value` with exactly that many decimals, halves away from zero, and never as "-0".
std::string FormatFixed(double value, int decimals);
