// The one place where the field tables of all components are instantiated.

#include "app/all_components.h"
#include "entities/registry.h"

namespace {

#define COMPONENT_TYPE_IN(nameSpace, Type) {&componentType<Type>, &TypeOf<Type>, nameSpace},
#define COMPONENT_TYPE(Type) COMPONENT_TYPE_IN("Components", Type)

constexpr ComponentTypeEntry entries[] = {
#include "app/component_order.inc"
};

}  // namespace

std::span<const ComponentTypeEntry> ComponentTypeRegistry::Entries() {
    return entries;
}
