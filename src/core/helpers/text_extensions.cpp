#include "core/helpers/text_extensions.h"

#include <algorithm>
#include <initializer_list>

#include "engine/text/unicode.h"

namespace {

/// Puts a space after the first character of each run whose lower-case letters are placed as in `pattern`. Runs do
/// not overlap.
std::u32string SplitRuns(std::u32string_view text, std::initializer_list<bool> pattern) {
    std::u32string split;
    while (!text.empty()) {
        const bool matches = std::ranges::equal(text.substr(0, pattern.size()), pattern, {}, IsLowerCase);
        split += text.front();
        if (matches) split.append(U" ").append(text.substr(1, pattern.size() - 1));
        text.remove_prefix(matches ? pattern.size() : 1);
    }
    return split;
}

}  // namespace

std::string VelmoraExtensions::SplitCamelCase(std::string_view text) {
    return EncodeUtf8(SplitRuns(SplitRuns(DecodeUtf8(text), {false, false, true}), {true, false}));
}
