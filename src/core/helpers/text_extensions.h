#pragma once

#include <string>
#include <string_view>

inline namespace VelmoraExtensions {

/// "parseXMLFile" gives "parse XML File".
std::string SplitCamelCase(std::string_view text);

}  // namespace VelmoraExtensions
