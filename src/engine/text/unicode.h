#pragma once

// Characters of any script. Nothing here depends on the process's locale.

#include <string>
#include <string_view>

/// Takes the first character off a text that is not empty. A byte that belongs to no character gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

bool IsLetter(char32_t character);
bool IsLowerCase(char32_t character);
bool IsWhiteSpace(char32_t character);
char32_t ToLowerCase(char32_t character);

std::string LowerCased(std::string_view text);
/// Without the spaces, tabs and line breaks at its ends.
std::string_view Trim(std::string_view text);
