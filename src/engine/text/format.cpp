/*
 * Fills numbered placeholders in a pattern with typed values. FormatList copies literal characters
 * and hands each brace body to AppendPlaceholder, which splits it into an index and a style and
 * lets the type held by the argument pick a FormatValue overload. Numbers with a style pass
 * through FormatFixed for rounding, and the resulting text is then padded or trimmed. A
 * placeholder that cannot be read is copied as literal text, so a bad pattern raises no error
 * here.
 */
#include "engine/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Without leading digits, or with a number too large for an int, from_chars leaves `fallback`
// untouched, so "F" alone gives 2 decimals. The clamp turns "F250" into 99.
int ReadCount(std::string_view digits, int fallback) {
    std::from_chars(digits.data(), digits.data() + digits.size(), fallback);
    return std::clamp(fallback, 0, 99);
}

// Zeros go in after the sign: "-5.2" padded to 2 digits becomes "-05.2". The inner min keeps the
// unsigned subtraction from wrapping when the number is already long enough.
std::string PadWholePart(std::string number, std::size_t digits) {
    const std::size_t start = number.starts_with('-') ? 1 : 0;
    const std::size_t present = std::min(number.find('.'), number.size()) - start;
    return number.insert(start, digits - std::min(digits, present), '0');
}

std::string FormatPicture(double value, std::string_view picture) {
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    std::string number = FormatFixed(value, static_cast<int>(decimals.size()));
    // Each '#' allows one trailing zero to go. With "0.##", 2.5 is first "2.50" and ends as "2.5",
    // while 2 shrinks from "2.00" to "2." and then loses its point.
    for (auto optional = std::ranges::count(decimals, '#'); optional > 0 && number.ends_with('0'); --optional) {
        number.pop_back();
    }
    if (number.ends_with('.')) number.pop_back();
    return PadWholePart(number, static_cast<std::size_t>(std::ranges::count(whole, '0')));
}

template <class Number>
std::string FormatValue(Number value, std::string_view style) {
    const auto real = static_cast<double>(value);
    if (!std::isfinite(real)) return FormatFixed(real, 0);
    // Formats `value` rather than `real`, so that a 64-bit integer keeps all its digits and a
    // float is not printed with the extra digits of a double.
    if (style.empty()) return fmt::format("{}", value);
    if (style[0] == 'F' || style[0] == 'f') return FormatFixed(real, ReadCount(style.substr(1), 2));
    if (style[0] == 'D') return PadWholePart(FormatFixed(real, 0), ReadCount(style.substr(1), 1));
    return FormatPicture(real, style);
}

std::string FormatValue(std::string_view text, std::string_view /*style*/) {
    return std::string(text);
}

std::string FormatValue(TimeSpan span, std::string_view style) {
    if (style.empty()) return span.ToString();
    const int parts[] = {span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    std::string text;
    for (std::size_t at = 0; at < style.size();) {
        // A run of one letter sets the minimum number of digits. The sign is dropped, so minus 90
        // seconds as "mm:ss" reads "01:30".
        if (const std::size_t part = std::string_view("dhms").find(style[at]); part != std::string_view::npos) {
            const std::size_t end = std::min(style.find_first_not_of(style[at], at), style.size());
            text += fmt::format("{:0{}}", std::abs(parts[part]), end - at);
            at = end;
            continue;
        }
        if (style[at] == '\\' && at + 1 < style.size()) ++at;
        text += style[at++];
    }
    return text;
}

/// Appends the placeholder whose text between the braces is `body`. False when it names no argument.
bool AppendPlaceholder(std::string& text, std::string_view body, std::span<const FormatArgument> arguments) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), index);
    std::string_view style = body.substr(static_cast<std::size_t>(end - body.data()));
    // Nothing has been appended yet at this point, which lets the caller copy the braces literally
    // after a false.
    if (error != std::errc() || index >= arguments.size() || (!style.empty() && style[0] != ':')) return false;
    if (!style.empty()) style.remove_prefix(1);
    text += std::visit([style](auto value) { return FormatValue(value, style); }, arguments[index]);
    return true;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (rest[0] == '{') {
            const std::size_t close = rest.find('}');
            if (close != std::string_view::npos && AppendPlaceholder(text, rest.substr(1, close - 1), arguments)) {
                // Stops on the closing brace, and the loop's own increment steps past it. After a
                // failure only the opening brace is copied, so in "{a{0}" the inner placeholder is
                // still filled.
                at += close;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double scale = std::pow(10.0, decimals);
    // From 2^53 on every double is whole, and scaling it could only overflow.
    const double rounded = std::abs(value) < 0x1p53 ? std::round(value * scale) / scale : value;
    // Rounding beforehand makes 2.5 with no decimals "3", where fmt alone would pick the even "2".
    // Negative zero equals 0, so -0.04 with one decimal prints as "0.0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}
