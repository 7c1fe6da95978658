/*
 * Formats a message from its arguments, then passes the finished text with its level to Write,
 * which does no formatting of the arguments itself.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

/// The developer log, written to standard error. Safe on any thread.
namespace Log {

// Write uses these values as indices into its table, so a change here needs one there.
enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
