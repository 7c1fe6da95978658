/*
 * Builds type tables and looks up their fields, enumeration names and base classes by linear
 * search, where the first match wins.
 */
#include "engine/reflect/reflect.h"

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

bool TypeInfo::IsA(std::string_view className) const {
    return name == className || (base && base->IsA(className));
}

std::string_view TypeInfo::EnumName(int value) const {
    for (const EnumValue& entry : enumValues) {
        if (entry.value == value) return entry.name;
    }
    // `ReadEnum` takes this empty name as the sign of an unlisted number.
    return {};
}

TypeInfo reflect::MakeType(TypeKind kind, std::string_view name, void (*reset)(void*),
                           std::initializer_list<FieldInfo> fields, const TypeInfo* base) {
    TypeInfo info;
    info.kind = kind;
    info.name = name;
    info.reset = reset;
    info.base = base;
    // Copying the base's fields in front lets `FindField` see inherited ones without following
    // `base`.
    if (base) info.fields = base->fields;
    info.fields.insert(info.fields.end(), fields);
    return info;
}
