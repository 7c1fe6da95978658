// The JSON forms of the engine's small value types.

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "engine/text/phrases.h"
#include "engine/text/text_key.h"
#include "engine/time/date_time.h"

namespace {

// The functions are template arguments rather than parameters, so the two lambdas capture nothing
// and convert to the plain function pointers that `Codec` holds.
template <class T, T (*read)(const DataReader&), void (*write)(std::string&, const T&)>
TypeInfo MakeCodec() {
    return reflect::MakeCustom<T>({
        .read = [](const DataReader& reader, const TypeInfo&, void* value) { *static_cast<T*>(value) = read(reader); },
        .write = [](std::string& json, const void* value) { write(json, *static_cast<const T*>(value)); },
    });
}

// The general list table hands out references to elements, which the packed bits of this vector
// cannot give. So the flags have a codec, and each is read as a value and then assigned.
std::vector<bool> ReadFlags(const DataReader& reader) {
    std::vector<bool> flags(reader.Size());
    for (std::size_t index = 0; index < flags.size(); ++index) flags[index] = reader.Element(index).As<bool>();
    return flags;
}

void WriteFlags(std::string& json, const std::vector<bool>& flags) {
    json += '[';
    // The text ends in '[' just before the first flag, so every later one gets a comma.
    for (const bool flag : flags) json.append(json.back() == '[' ? "" : ",").append(ToJson(flag));
    json += ']';
}

// Takes "#rrggbb" or "#rrggbbaa". "#40a0ff" gives the bits 0x40a0ff, then 0x40a0ffff with full
// alpha, so red is 0x40 / 255, about 0.25.
Color ReadColor(const DataReader& reader) {
    const std::string& text = reader.Text();
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so that the first character exists. Parsing must also reach the
    // end, which refuses a text with a digit that is not hexadecimal.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        reader.Fail("expected a colour such as \"#40a0ff\"");
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void WriteColor(std::string& json, const Color& color) {
    json += "\"#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping keeps the rounded number within 0 to 255, hence exactly two digits: 0.5 becomes
        // 128, written "80". Alpha is written too, so the result has the nine characters that
        // `ReadColor` accepts.
        json += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    }
    json += '"';
}

template <class Vector>
Vector ReadVector(const DataReader& reader) {
    // Fewer or more coordinates than the vector has are both refused; nothing is filled in or
    // dropped.
    if (reader.Size() != std::size_t{Vector::length()})
        reader.Fail(fmt::format("expected {} coordinates", Vector::length()));
    Vector vector{};
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = reader.Element(axis).template As<float>();
    return vector;
}

template <class Vector>
void WriteVector(std::string& json, const Vector& vector) {
    for (int axis = 0; axis < Vector::length(); ++axis) json.append(axis == 0 ? "[" : ",").append(ToJson(vector[axis]));
    json += ']';
}

DateTime ReadDateTime(const DataReader& reader) {
    const auto time = DateTime::Parse(reader.Text());
    if (!time) reader.Fail("expected a date and time such as \"2031-03-04T10:00:00\"");
    // `Fail` throws, so a time is present here.
    return *time;
}

TimeSpan ReadTimeSpan(const DataReader& reader) {
    // A bare number counts as seconds: 300 means five minutes. Anything else must be a text, or
    // `Text` fails.
    if (reader.IsNumber()) return TimeSpan::FromSeconds(reader.As<double>());
    const auto span = TimeSpan::Parse(reader.Text());
    if (!span) reader.Fail("expected seconds, or a time span such as \"00:05:00\"");
    return *span;
}

template <class Time>
void WriteTime(std::string& json, const Time& time) {
    AppendJsonString(json, time.ToString());
}

TextKey ReadTextKey(const DataReader& reader) {
    const std::string& key = reader.Text();
    const Phrases* phrases = reader.source.phrases;
    // Without phrases to check against, any key passes. An empty key passes in either case.
    if (phrases && !key.empty() && !phrases->Find(key)) reader.Fail(fmt::format("unknown text key \"{}\"", key));
    return {key};
}

void WriteTextKey(std::string& json, const TextKey& key) {
    AppendJsonString(json, key);
}

}  // namespace

TypeInfo Reflect<std::vector<bool>>::Make() {
    return MakeCodec<std::vector<bool>, ReadFlags, WriteFlags>();
}

TypeInfo Reflect<Color>::Make() {
    return MakeCodec<Color, ReadColor, WriteColor>();
}

TypeInfo Reflect<Vector2>::Make() {
    // The vector type in the codec's signature selects the matching instances of both function
    // templates.
    return MakeCodec<Vector2, ReadVector, WriteVector>();
}

TypeInfo Reflect<Vector3>::Make() {
    return MakeCodec<Vector3, ReadVector, WriteVector>();
}

TypeInfo Reflect<DateTime>::Make() {
    return MakeCodec<DateTime, ReadDateTime, WriteTime>();
}

TypeInfo Reflect<TimeSpan>::Make() {
    return MakeCodec<TimeSpan, ReadTimeSpan, WriteTime>();
}

TypeInfo Reflect<TextKey>::Make() {
    return MakeCodec<TextKey, ReadTextKey, WriteTextKey>();
}
