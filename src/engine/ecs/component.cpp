/*
 * Numbers the component types as they register themselves, and manages values whose type is known
 * only at run time through that type's storage functions.
 */
#include "engine/ecs/component.h"

#include "engine/base/errors.h"

namespace {

// A local static is made on first use, so types in different source files can register in any
// order.
std::vector<const ComponentType*>& KnownTypes() {
    static std::vector<const ComponentType*> types;
    return types;
}

}  // namespace

// The id is the count before the type is added, which makes it the index in `All()`.
ComponentType::ComponentType(std::string_view name, Marks marks, Storage storage)
    : name(name), marks(marks), storage(storage), id(static_cast<std::uint16_t>(KnownTypes().size())) {
    KnownTypes().push_back(this);
}

std::span<const ComponentType* const> ComponentType::All() {
    return KnownTypes();
}

ComponentValue::ComponentValue(const ComponentType& type, const void* source) : type(&type) {
    // A tag value has a type but a null record.
    if (type.IsTag()) return;
    record = type.storage.create(1);
    if (source) type.storage.assign(record, source);
}

ComponentValue::ComponentValue(const ComponentValue& other) {
    if (other) *this = ComponentValue(*other.type, other.record);
}

ComponentValue::~ComponentValue() {
    if (record) type->storage.destroy(record);
}

const ComponentType& ComponentValue::Type() const {
    Require(type != nullptr, "The component value is empty");
    return *type;
}
