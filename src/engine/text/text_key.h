#pragma once

#include <string>
#include <string_view>

/// The name of a phrase. Loading checks that every key in the data has one.
struct TextKey {
    std::string key;

    bool empty() const { return key.empty(); }
    operator std::string_view() const { return key; }
    bool operator==(const TextKey&) const = default;
};
