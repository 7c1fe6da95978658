#include "engine/reflect/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "engine/base/errors.h"

namespace {

/// Builds the document as the library's own parser would, with the checks that it lacks.
class StrictBuilder final : public Json::json_sax_t {
public:
    explicit StrictBuilder(std::string_view file) : file(file) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        open.back().keys.push_back(std::move(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        throw DataError(file, "", message.substr(message.find("] ") + 2));
    }

    Json TakeDocument() { return std::move(document); }

private:
    static constexpr std::size_t deepestNesting = 100;

    /// Members are gathered here first, because growing an ordered object copies every value in it.
    struct Container {
        bool isObject = false;
        std::vector<std::string> keys;
        Json::array_t values;
    };

    bool Add(Json value) {
        if (open.empty()) {
            document = std::move(value);
        } else {
            open.back().values.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (open.size() == deepestNesting) throw DataError(file, "", "nested too deeply");
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        if (open.back().isObject) RequireEachKeyOnce(open.back().keys);
        Container closed = std::move(open.back());
        open.pop_back();
        if (!closed.isObject) return Add(std::move(closed.values));
        std::vector<std::string>& keys = closed.keys;
        Json::array_t& values = closed.values;
        Json::object_t members;
        members.reserve(keys.size());
        for (std::size_t index = 0; index < keys.size(); ++index) {
            members.emplace_back(std::move(keys[index]), std::move(values[index]));
        }
        return Add(std::move(members));
    }

    /// Throws for the first key, in the order of the text, that stands twice in the object. Sorted by their hashes, the
    /// keys of an object of a few hundred thousand are checked at once; each compared with every earlier one, they took
    /// minutes.
    void RequireEachKeyOnce(const std::vector<std::string>& keys) const {
        constexpr std::size_t fewKeys = 16;
        std::size_t twice = keys.size();
        if (keys.size() <= fewKeys) {
            for (auto key = keys.begin(); key < keys.end() && twice == keys.size(); ++key) {
                if (std::find(keys.begin(), key, *key) != key) twice = static_cast<std::size_t>(key - keys.begin());
            }
        } else {
            // By a hash first, so that the texts themselves are compared only where two hashes agree.
            struct Entry {
                std::size_t hash;
                std::string_view key;
                std::size_t index;
                bool operator<(const Entry& other) const {
                    return std::tie(hash, key, index) < std::tie(other.hash, other.key, other.index);
                }
            };
            std::vector<Entry> sorted;
            sorted.reserve(keys.size());
            for (std::size_t index = 0; index < keys.size(); ++index) {
                sorted.push_back({std::hash<std::string_view>()(keys[index]), keys[index], index});
            }
            std::sort(sorted.begin(), sorted.end());
            // In a run of equal keys, all but the first in the text are repeats.
            for (std::size_t at = 1; at < sorted.size(); ++at) {
                if (sorted[at].hash == sorted[at - 1].hash && sorted[at].key == sorted[at - 1].key) {
                    twice = std::min(twice, sorted[at].index);
                }
            }
        }
        if (twice < keys.size()) throw DataError(file, Place(), fmt::format("\"{}\" stands twice", keys[twice]));
    }

    std::string Place() const {
        std::string place;
        for (std::size_t depth = 0; depth + 1 < open.size(); ++depth) {
            if (depth > 0) place += '/';
            place += open[depth].isObject ? open[depth].keys.back() : std::to_string(open[depth].values.size());
        }
        return place;
    }

    std::string_view file;
    std::vector<Container> open;
    Json document;
};

/// The library reads nested strings of indefinite length by a recursion that no builder gets to see or limit.
bool HasOnlyDefiniteLengths(std::string_view cbor) {
    constexpr int byteString = 2, textString = 3, firstWideArgument = 24, lastWideArgument = 27;
    for (std::size_t at = 0; at < cbor.size();) {
        const auto head = static_cast<unsigned char>(cbor[at++]);
        const int kind = head >> 5;
        std::uint64_t argument = head & 0x1f;
        if (argument > lastWideArgument) return false;
        if (argument >= firstWideArgument) {
            const std::string_view digits = cbor.substr(at, std::size_t{1} << (argument - firstWideArgument));
            at += digits.size();
            argument = 0;
            for (const char digit : digits) argument = argument << 8 | static_cast<unsigned char>(digit);
        }
        if (kind == byteString || kind == textString) at += std::min<std::uint64_t>(argument, cbor.size());
    }
    return true;
}

}  // namespace

Json ParseCbor(std::string_view bytes) {
    StrictBuilder builder({});
    if (!HasOnlyDefiniteLengths(bytes) || !Json::sax_parse(bytes, &builder, Json::input_format_t::cbor)) {
        throw DataError("", "", "not the CBOR form of a JSON document");
    }
    return builder.TakeDocument();
}

Json ParseJson(std::string_view text, std::string_view file) {
    StrictBuilder builder(file);
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.TakeDocument();
}

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            json += '\\';
            json += character;
        } else if (static_cast<unsigned char>(character) < ' ') {
            json += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            json += character;
        }
    }
    json += '"';
}
