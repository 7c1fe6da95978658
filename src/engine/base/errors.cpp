/*
 * Builds the exception texts: DataError puts the file and place before its reason, while FailWith
 * formats its arguments into a std::logic_error.
 */
#include "engine/base/errors.h"

#include <string>

namespace {

std::string Describe(std::string_view file, std::string_view place, std::string_view reason) {
    std::string message;
    for (std::string_view part : {file, place}) {
        // An empty part is skipped with its separator, so a fault without a place reads "file:
        // reason".
        if (!part.empty()) message.append(part).append(": ");
    }
    return message.append(reason);
}

}  // namespace

DataError::DataError(std::string_view file, std::string_view place, std::string_view reason)
    : std::runtime_error(Describe(file, place, reason)) {}

void FailWith(fmt::string_view format, fmt::format_args args) {
    throw std::logic_error(fmt::vformat(format, args));
}
