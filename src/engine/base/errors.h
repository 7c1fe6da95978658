#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

/// A fault in a data file. The message reads "file: place: reason".
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, std::string_view place, std::string_view reason);
};

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args args);

/// Reports a broken contract: a fault of the code or of its configuration, never of the player.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    FailWith(format, fmt::make_format_args(args...));
}

/// Checks a precondition, in every kind of build.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) [[unlikely]]
        FailWith(format, fmt::make_format_args(args...));
}
