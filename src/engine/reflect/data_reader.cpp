/*
 * Turns parsed JSON into C++ values, guided by the `TypeInfo` tables. `ReadJson` parses the text
 * and makes the root reader; `Read` then switches on the kind of the type, and records, lists,
 * maps and optionals call it again for their parts. Child readers point back to their parent, so
 * that a failure can name its place by walking up the chain. Failures are thrown as they are met,
 * so a value may by then be partly overwritten.
 */
#include "engine/reflect/data_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/reflect/walker.h"

namespace {

// With the defaults for `growth` and `step`, a series repeats `first`. The default count of 0 is
// refused by `ExpandSeries`, so authored data has to give one.
struct Series {
    double first = 0;
    double growth = 1;
    double step = 0;
    int count = 0;
    Dictionary<int, double> milestones;
};

}  // namespace

// This specialises the global `Reflect`, which cannot be done from inside the unnamed namespace;
// hence the namespace is closed above and reopened below.
RECORD(Series, first, growth, step, count, milestones);

namespace {

template <class Integer>
Integer ReadInteger(const DataReader& reader) {
    const Json& json = reader.json;
    // A number written with a fraction or exponent is stored as floating point, so 3.0 is refused
    // as well.
    if (!json.is_number_integer()) reader.Fail("expected a whole number");
    // The stored signedness decides how the number is fetched, since a large unsigned one would
    // turn negative as `int64_t`. The check comes before the narrowing: 3000000000 is refused for
    // an `int` instead of wrapping.
    const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                                : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) reader.Fail("the number is out of range");
    return json.get<Integer>();
}

double ReadReal(const DataReader& reader) {
    if (reader.IsNumber()) return reader.json.get<double>();
    // JSON has no numbers for these three values, so a save spells them as texts. Authored data
    // may not use them.
    if (reader.source.isSave) {
        if (reader.json == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (reader.json == "Infinity") return std::numeric_limits<double>::infinity();
        if (reader.json == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    reader.Fail("expected a number");
}

/// Flags are joined with "|".
int ReadEnumNames(const DataReader& reader, const TypeInfo& type, std::string_view names) {
    // Without a "|" the name is the whole text, which ends the recursion below. With values A = 1
    // and B = 2, "A|B" gives 1 | 2 = 3.
    const std::string_view name = names.substr(0, names.find('|'));
    for (const EnumValue& entry : type.enumValues) {
        if (entry.name != name) continue;
        return entry.value | (name == names ? 0 : ReadEnumNames(reader, type, names.substr(name.size() + 1)));
    }
    reader.Fail(fmt::format("{} has no value \"{}\"", type.name, name));
}

int ReadEnum(const DataReader& reader, const TypeInfo& type) {
    constexpr std::size_t longestNames = 1000;
    // The limit bounds the recursion, which goes one level deeper per name. A longer text falls
    // through to `ReadInteger` and fails there.
    if (reader.IsText() && reader.Text().size() <= longestNames) return ReadEnumNames(reader, type, reader.Text());
    const int number = ReadInteger<int>(reader);
    // In authored data the number must equal one listed value, so a combination of flags without
    // an entry of its own has to be written by names.
    if (!reader.source.isSave && type.EnumName(number).empty()) {
        reader.Fail(fmt::format("{} has no value {}", type.name, number));
    }
    return number;
}

void ReadRecord(const DataReader& reader, const TypeInfo& type, void* value) {
    reader.ForEachMember([&](const std::string& name, const DataReader& member) {
        const FieldInfo* field = type.FindField(name);
        // A transient field is treated like an unknown one: skipped in a save, a fault in authored
        // data.
        if (field && !field->transient) {
            member.Read(field->type(), FieldOf(value, *field));
        } else if (!reader.source.isSave) {
            member.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
        }
    });
}

// Casting away const is allowed only after `assign` on the same container, because the elements
// may until then be shared with other containers. Callers must assign first.
void* FreshElement(const ElementAccess& elements, void* container, std::size_t index) {
    return const_cast<void*>(elements.at(container, index));
}

// Writes the series out as a plain array. With first 10, growth 1.1 and milestone 9 of 2, element
// 8 is 10 * 1.1^8, about 21.4, and element 9 is 10 * 1.1^9 * 2, about 47.2; as whole numbers they
// are 21 and 47.
Json ExpandSeries(const DataReader& reader, bool wholeNumbers) {
    constexpr int longestSeries = 100'000;
    const auto series = reader.As<Series>();
    if (series.count < 1 || series.count > longestSeries) reader.Fail("a series needs a count from 1 to 100000");
    for (const auto& milestone : series.milestones) {
        if (milestone.key < 0 || milestone.key >= series.count) reader.Fail("a milestone lies outside the series");
    }
    Json values = Json::array();
    double multiplier = 1;
    for (int index = 0; index < series.count; ++index) {
        // The multiplier is kept across iterations, so a milestone counts for its own index and
        // all later ones, and several multiply together.
        if (const double* milestone = series.milestones.Find(index)) multiplier *= *milestone;
        const double value = (series.first + series.step * index) * std::pow(series.growth, index) * multiplier;
        // The bound of 1e18 keeps `llround` within 64 bits. For a list of `int` the tighter range
        // is checked when the expanded array is read.
        if (!std::isfinite(value) || (wholeNumbers && std::abs(value) > 1e18)) reader.Fail("the series overflows");
        values.push_back(wholeNumbers ? Json(std::llround(value)) : Json(value));
    }
    return values;
}

void ReadList(const DataReader& reader, const TypeInfo& type, void* value) {
    const TypeKind kind = type.elements.type().kind;
    const bool whole = kind == TypeKind::Int || kind == TypeKind::Long;
    if (reader.IsObject() && !reader.source.isSave && (whole || kind == TypeKind::Float || kind == TypeKind::Double)) {
        // The expanded array and the place are temporaries that live until this statement ends, so
        // the reading must finish within it. The new reader has no parent and gets the whole place
        // as its key. It holds an array, so this branch is not taken again.
        return DataReader(ExpandSeries(reader, whole), reader.source, reader.Place()).Read(type, value);
    }
    const std::size_t count = reader.IsNull() ? 0 : reader.Size();
    // The old elements are replaced by default ones, so unlike a record's fields, nothing of the
    // previous content survives.
    type.elements.assign(value, count);
    for (std::size_t index = 0; index < count; ++index) {
        reader.Element(index).Read(type.elements.type(), FreshElement(type.elements, value, index));
    }
}

/// The keys of a JSON object are texts, also when they stand for numbers.
Json KeyAsValue(const std::string& key, const TypeInfo& keyType) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be a number that fits an `int`. For an enumeration "3" becomes a number
    // while a name stays text; "12a" stays text and is refused by an integer key type.
    const bool isNumber = keyType.kind != TypeKind::String && error == std::errc() && end == key.data() + key.size();
    return isNumber ? Json(number) : Json(key);
}

void ReadMap(const DataReader& reader, const TypeInfo& type, void* value) {
    // Null has size 0, so it leaves the map empty. For an object there is one entry per member,
    // which keeps `index` below within range.
    type.elements.assign(value, reader.json.size());
    if (reader.IsNull()) return;
    // The table of `DictionaryEntry` lists the key first and the value second.
    const FieldInfo& keyField = type.elements.type().fields[0];
    const FieldInfo& valueField = type.elements.type().fields[1];
    std::size_t index = 0;
    reader.ForEachMember([&](const std::string& name, const DataReader& member) {
        void* entry = FreshElement(type.elements, value, index++);
        // The key gets a reader of its own, as it is no value in the document. It borrows the
        // member's place, so that a bad key is reported there.
        DataReader(KeyAsValue(name, keyField.type()), reader.source, member.Place())
            .Read(keyField.type(), FieldOf(entry, keyField));
        member.Read(valueField.type(), FieldOf(entry, valueField));
    });
}

// Copies as many bytes as `T` has, so `T` must be exactly the type of the target. That is why a
// float is narrowed before the call; enumerations are stored as `int`, which `MakeEnum` requires
// of them.
template <class T>
void Store(void* target, T value) {
    std::memcpy(target, &value, sizeof value);
}

}  // namespace

void DataReader::Read(const TypeInfo& type, void* value) const {
    switch (type.kind) {
        case TypeKind::Bool:
            if (!json.is_boolean()) Fail("expected true or false");
            return Store(value, json.get<bool>());
        case TypeKind::Int: return Store(value, ReadInteger<int>(*this));
        case TypeKind::Long: return Store(value, ReadInteger<std::int64_t>(*this));
        case TypeKind::Float: return Store(value, static_cast<float>(ReadReal(*this)));
        case TypeKind::Double: return Store(value, ReadReal(*this));
        case TypeKind::Enum: return Store(value, ReadEnum(*this, type));
        case TypeKind::String: *static_cast<std::string*>(value) = IsNull() ? "" : Text(); return;
        case TypeKind::Record: return ReadRecord(*this, type, value);
        case TypeKind::List: return ReadList(*this, type, value);
        case TypeKind::Map: return ReadMap(*this, type, value);
        case TypeKind::Optional:
            // A present value starts from a default element, not from what the optional held
            // before. The same reader then reads it, as an optional adds no level to the JSON.
            type.elements.assign(value, IsNull() ? 0 : 1);
            if (!IsNull()) Read(type.elements.type(), FreshElement(type.elements, value, 0));
            return;
        case TypeKind::Custom:
            // Null means the default here, so this path hands no null to a codec.
            if (IsNull()) return type.reset(value);
            return type.codec.read(*this, type, value);
        case TypeKind::Opaque:
            // Null is accepted and leaves the value as it was.
            if (!IsNull()) Fail(fmt::format("a {} exists only at run time", type.name));
    }
}

bool DataReader::IsNull() const {
    return json.is_null();
}

bool DataReader::IsText() const {
    return json.is_string();
}

bool DataReader::IsNumber() const {
    return json.is_number();
}

bool DataReader::IsArray() const {
    return json.is_array();
}

bool DataReader::IsObject() const {
    return json.is_object();
}

const std::string& DataReader::Text() const {
    if (!IsText()) Fail("expected a text");
    return json.get_ref<const std::string&>();
}

std::size_t DataReader::Size() const {
    if (!IsArray()) Fail("expected an array");
    return json.size();
}

DataReader DataReader::Element(std::size_t position) const {
    if (position >= Size()) Fail(fmt::format("expected at least {} elements", position + 1));
    return {json[position], *this, {}, position};
}

bool DataReader::Has(const std::string& name) const {
    return json.contains(name);
}

DataReader DataReader::Member(const std::string& name) const {
    const auto member = json.find(name);
    // The search also comes up empty when this is not an object, so one message covers both cases.
    if (member == json.end()) Fail(fmt::format("expected an object with \"{}\"", name));
    return {*member, *this, member.key(), 0};
}

void DataReader::ForEachMember(const std::function<void(const std::string&, const DataReader&)>& visit) const {
    if (!IsObject()) Fail("expected an object");
    // Goes through the underlying object, so that `name` refers to the key stored in the document
    // and the member's reader can keep a view of it.
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) visit(name, {member, *this, name, 0});
}

std::string DataReader::Place() const {
    if (!parent) return std::string(key);
    std::string place = parent->Place();
    if (!place.empty()) place += '/';
    // A null `key` marks an array element, while an empty member name still has data. The third
    // element of "stages" gives "stages/2".
    return place + (key.data() ? std::string(key) : std::to_string(index));
}

void DataReader::Fail(std::string_view reason) const {
    throw DataError(source.file, Place(), reason);
}

void ReadJson(std::string_view text, const TypeInfo& type, void* value, const DataSource& source) {
    // The parsed document is a temporary that lasts until the end of this statement, long enough
    // for the readers that refer to it. Bad syntax throws before `value` is touched.
    DataReader(ParseJson(text, source.file), source).Read(type, value);
}
