/*
 * Checks the numbers of one loaded component against the ranges of their fields and replaces in
 * place those that do not fit, adding a line to the caller's list for each replacement.
 * KeepValuesInRange starts the walk at the component's record; Mend picks the handling by kind and
 * comes back to MendRecord for nested records, with the matching part of the preset alongside for
 * as long as there is one. A bound may also be a count taken from the same record or, through the
 * function that BoundsOn returns, from another component of the entity.
 */
#include "persistence/save/restored_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/reflect/walker.h"
#include "engine/time/date_time.h"
#include "entities/registry.h"

namespace {

// Serves a single component and keeps references to the caller's fault list and bound lookup, so
// it must not outlive the call that makes it.
class ValueMender {
public:
    ValueMender(const ComponentType& type, std::vector<std::string>& faults, const BoundElsewhere& elsewhere)
        : typeName(type.name),
          amount(type.marks.Has(Marks::Amount | Marks::Currency)),
          currency(type.marks.Has(Marks::Currency)),
          faults(faults),
          elsewhere(elsewhere) {}

    // `preset` is null or a record of the same type, since the same field is looked up in both.
    // Transient fields are left as they are in both passes.
    void MendRecord(const TypeInfo& type, void* record, const void* preset, const std::string& path) {
        const auto rangeOf = [&](const FieldInfo& field) {
            FieldRange range = field.range;
            // An empty path means the component's own fields: a currency's balance cannot go below
            // zero there, while fields of nested records keep the range they declare.
            if (currency && path.empty()) range.least = std::max(range.least, 0.0);
            return range;
        };
        for (const FieldInfo& field : type.fields) {
            if (field.transient || !field.range.atMost.empty()) continue;
            Mend(field.type(), FieldOf(record, field), preset ? FieldOf(preset, field) : nullptr, rangeOf(field),
                 Join(path, field.name));
        }
        // A level is held to its count once the count itself is in range.
        for (const FieldInfo& field : type.fields) {
            if (field.transient || field.range.atMost.empty()) continue;
            FieldRange range = rangeOf(field);
            const double count = CountFor(type, record, field.range.atMost);
            // With a list of 5 and `below` set, the most is 4, so a saved 9 becomes 4; without
            // `below` it becomes 5. A count of zero, as from an empty list or a bound that was not
            // found, adds no limit.
            if (count > 0) range.most = std::min(range.most, field.range.below ? count - 1 : count);
            // A count can fall below the least value: a count of 1 with `below` gives a most of 0,
            // under a least of 1. std::clamp is undefined for crossed bounds, so the least wins.
            range.most = std::max(range.most, range.least);
            Mend(field.type(), FieldOf(record, field), preset ? FieldOf(preset, field) : nullptr, range,
                 Join(path, field.name));
        }
    }

private:
    static std::string Join(const std::string& path, std::string_view name) {
        return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
    }

    /// Zero when the bound is not to be found, which leaves the value unbounded.
    double CountFor(const TypeInfo& type, const void* record, std::string_view name) const {
        std::optional<double> count;
        // A name with a point is a type and its field, looked up on the entity; one without is a
        // field of this same record.
        if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
            if (elsewhere) count = elsewhere(name.substr(0, dot), name.substr(dot + 1));
        } else if (const FieldInfo* field = type.FindField(name)) {
            count = CountIn(field->type(), FieldOf(record, *field));
        }
        return count && std::isfinite(*count) ? *count : 0;
    }

    // NaN and the infinities never fit, even where the range itself is open.
    static bool Fits(double number, const FieldRange& range) {
        return std::isfinite(number) && number >= range.least && number <= range.most;
    }

    /// The preset's number if it fits, else the nearest that does to the saved one, or to zero for one that is none. A
    /// balance and a level go to the nearest at once: a level beyond the last is the last, and a debt is nothing.
    template <class Number>
    Number Replacement(Number saved, const Number* preset, const FieldRange& range) const {
        constexpr double largest = std::numeric_limits<Number>::max();
        // An amount that has grown to infinity becomes the largest finite number, not the
        // preset's, which would throw the player's progress away.
        if (amount && saved == std::numeric_limits<double>::infinity() && range.most >= largest) return largest;
        const bool nearest = currency || !range.atMost.empty();
        if (!nearest && preset && Fits(*preset, range)) return *preset;
        // Narrowing the bounds to what Number can hold keeps an open range from giving back
        // infinity, or a value too large for the cast.
        const double near = std::clamp(std::isnan(saved) ? 0.0 : static_cast<double>(saved),
                                       std::max(range.least, -largest), std::min(range.most, largest));
        return static_cast<Number>(std::is_integral_v<Number> ? std::ceil(near) : near);
    }

    template <class Number>
    void MendNumber(Number& number, const void* preset, const FieldRange& range, const std::string& path) {
        if (Fits(number, range)) return;
        const Number kept = Replacement(number, static_cast<const Number*>(preset), range);
        Tell(path, number, kept);
        number = kept;
    }

    // The range applies to the value itself, so a record does not pass it on: its fields bring
    // their own. Kinds not named here, and custom types other than TimeSpan, stay as they were
    // read.
    void Mend(const TypeInfo& type, void* value, const void* preset, const FieldRange& range, const std::string& path) {
        switch (type.kind) {
            case TypeKind::Double: return MendNumber(*static_cast<double*>(value), preset, range, path);
            case TypeKind::Float: return MendNumber(*static_cast<float*>(value), preset, range, path);
            case TypeKind::Int: return MendNumber(*static_cast<int*>(value), preset, range, path);
            case TypeKind::Record: return MendRecord(type, value, preset, path);
            case TypeKind::Optional: return MendOptional(type, value, preset, range, path);
            case TypeKind::List:
            case TypeKind::Map: return MendElements(type, value, path);
            case TypeKind::Custom:
                if (&type == &TypeOf<TimeSpan>()) MendSpan(*static_cast<TimeSpan*>(value), preset, range, path);
                return;
            default: return;
        }
    }

    /// A part of a modifier that is no number, or out of its range, is left out: the stat is as if it had none.
    void MendOptional(const TypeInfo& type, void* value, const void* preset, const FieldRange& range,
                      const std::string& path) {
        // An optional of anything but a double is walked like a container, so its content is
        // mended without a preset and without this field's range.
        const TypeInfo& element = type.elements.type();
        if (element.kind != TypeKind::Double) return MendElements(type, value, path);
        auto& part = *static_cast<std::optional<double>*>(value);
        // An absent part is valid and stays absent, even if the preset has one.
        if (!part || Fits(*part, range)) return;
        std::optional<double> kept;
        if (const auto* given = static_cast<const std::optional<double>*>(preset);
            given && *given && Fits(**given, range)) {
            kept = *given;
        }
        if (kept) {
            Tell(path, *part, *kept);
        } else {
            Tell(path, *part, "absent");
        }
        part = kept;
    }

    /// Elements have no preset to go back to, so what is out of range takes the nearest that is not.
    void MendElements(const TypeInfo& type, void* container, const std::string& path) {
        if (type.elements.shared) return;  // Preset data, which every entity of the kind shares.
        for (std::size_t index = 0; index < type.elements.size(container); ++index) {
            void* element = const_cast<void*>(type.elements.at(container, index));
            Mend(type.elements.type(), element, nullptr, {}, fmt::format("{}[{}]", path, index));
        }
    }

    // The range of a time span counts in seconds. With a least of 0, a saved -30 s becomes the
    // preset's span if that fits, and otherwise 0 s.
    void MendSpan(TimeSpan& span, const void* preset, const FieldRange& range, const std::string& path) {
        const double seconds = span.TotalSeconds();
        if (seconds >= range.least && seconds <= range.most) return;
        const TimeSpan kept = preset && Fits(static_cast<const TimeSpan*>(preset)->TotalSeconds(), range)
                                  ? *static_cast<const TimeSpan*>(preset)
                                  : TimeSpan::FromSeconds(std::clamp(seconds, range.least, range.most));
        Tell(path, fmt::format("{} s", seconds), fmt::format("{} s", kept.TotalSeconds()));
        span = kept;
    }

    // A balance of -5 in a nested field reads as "Type.outer.inner was -5, and is now 0". The
    // restore treats a save with any such line as damaged and keeps a copy of it, so call this
    // only for a real change.
    void Tell(const std::string& path, const auto& was, const auto& now) {
        faults.push_back(fmt::format("{}.{} was {}, and is now {}", typeName, path, was, now));
    }

    std::string_view typeName;
    bool amount;
    bool currency;
    std::vector<std::string>& faults;
    const BoundElsewhere& elsewhere;
};

}  // namespace

// A number counts as itself and a list or map as its size, so a level can be bound by a stored
// maximum or by a list of levels. The result may be NaN or infinite; CountFor discards those.
std::optional<double> CountIn(const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Int: return *static_cast<const int*>(value);
        case TypeKind::Float: return *static_cast<const float*>(value);
        case TypeKind::Double: return *static_cast<const double*>(value);
        case TypeKind::List:
        case TypeKind::Map: return static_cast<double>(type.elements.size(value));
        default: return std::nullopt;
    }
}

// The empty path passed on marks the top level, on which the currency rule in MendRecord depends.
// A component without a record has nothing to mend.
void KeepValuesInRange(const ComponentType& type, void* record, const void* preset, std::vector<std::string>& faults,
                       const BoundElsewhere& elsewhere) {
    if (!record) return;
    ValueMender(type, faults, elsewhere).MendRecord(ComponentTypeRegistry::FieldsOf(type), record, preset, "");
}

BoundElsewhere BoundsOn(EntityHandle entity) {
    // The handle is captured, not the values: each call reads what the entity holds at that
    // moment. During a restore that is the saved component if it has been added already, and
    // otherwise the one from the presets, if any.
    return [entity](std::string_view typeName, std::string_view fieldName) -> std::optional<double> {
        const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByName(typeName);
        if (!entry || entity.IsNull() || !entity.Has(*entry->type)) return std::nullopt;
        const FieldInfo* field = entry->fields().FindField(fieldName);
        return field ? CountIn(field->type(), FieldOf(entity.Get(*entry->type), *field)) : std::nullopt;
    };
}
