/*
 * Turns a catalogue entry's price text into a number and refuses, when assets are linked, an entry
 * with an unusable id, price, title or icon.
 */
#include "engine/services/store.h"

#include <charconv>

double StoreProduct::PriceValue() const {
    double value = 0;
    const char* end = price.data() + price.size();
    // Text left over, as in "1.99 USD", gives 0, which Link refuses.
    return std::from_chars(price.data(), end, value, std::chars_format::fixed).ptr == end ? value : 0;
}

void StoreProduct::Link(const Assets& /*assets*/) {
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.") != std::string::npos) {
        FailData("a product id consists of lower-case letters, digits, dots and underscores");
    }
    if (!(PriceValue() > 0)) FailData("the price must be a positive decimal number, such as \"1.99\"");
    if (title.empty() || !icon) FailData("a product needs a title and an icon");
}
