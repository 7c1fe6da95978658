#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

/// Parses JSON that may hold comments. Throws `DataError` naming `file` for bad syntax, a key that stands twice in
/// one object, or nesting deep enough to endanger the stack.
Json ParseJson(std::string_view text, std::string_view file = {});

/// Parses CBOR, with the checks of `ParseJson`. It takes only what `Json::to_cbor` writes for a JSON document.
Json ParseCbor(std::string_view bytes);

/// Appends `text` as a JSON string.
void AppendJsonString(std::string& json, std::string_view text);
