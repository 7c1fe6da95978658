/*
 * Converts between UTF-8 and code points, and classifies characters. TakeCharacter does the
 * decoding for DecodeUtf8, one character per call, and LowerCased decodes, maps and encodes again.
 * Malformed bytes become U+FFFD instead of an error, so encoding a decoded text need not restore
 * its bytes. The letter, case and space tests share one fixed locale.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <bit>
#include <locale>

namespace {

constexpr char32_t replacement = 0xFFFD;

// Built on first use and then kept. The constructor throws std::runtime_error if the system has no
// locale of this name.
const std::locale& Unicode() {
    static const std::locale locale("C.UTF-8");
    return locale;
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte has one, which gives 0 and is rejected below. On rejection only the
    // first byte is consumed, and decoding resumes right after it.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    const std::string_view tail = text.substr(0, following);
    if (following < 1 || following > 3 || tail.size() < following || !std::ranges::all_of(tail, IsContinuation)) {
        return replacement;
    }
    text.remove_prefix(following);
    // The mask strips the length bits. For E2 82 AC it leaves 2, and adding six bits at a time
    // gives 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : tail) character = character << 6 | (byte & 0x3F);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // Each threshold passed adds one byte: 0x20AC passes two, so its lead byte is 0xE0 | 2 and
        // two continuation bytes follow.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(leadMarks[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

bool IsLetter(char32_t character) {
    return std::isalpha(static_cast<wchar_t>(character), Unicode());
}

bool IsLowerCase(char32_t character) {
    return std::islower(static_cast<wchar_t>(character), Unicode());
}

bool IsWhiteSpace(char32_t character) {
    // The C library does not count the spaces that forbid a line break.
    constexpr std::u32string_view others = U"\x85\xA0\x2007\x202F";
    return std::isspace(static_cast<wchar_t>(character), Unicode()) || others.find(character) != others.npos;
}

char32_t ToLowerCase(char32_t character) {
    return static_cast<char32_t>(std::tolower(static_cast<wchar_t>(character), Unicode()));
}

std::string LowerCased(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    // The mapping is one character to one, but its UTF-8 length may change, so it cannot be done
    // in place on the bytes.
    for (char32_t& character : characters) character = ToLowerCase(character);
    return EncodeUtf8(characters);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // The result is a view into the caller's text and must not outlive it. Inner blanks stay.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
