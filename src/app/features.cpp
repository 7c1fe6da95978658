/*
 * Builds the catalog from one list of features, included twice: to declare the registering
 * functions, then to call them before the systems are arranged.
 */
#include "app/features.h"

#define FEATURE(name) void Register##name(Catalog& catalog);
#include "app/features.inc"
#undef FEATURE

namespace {

#define SYSTEM_TYPE(name) #name,
constexpr std::string_view systemOrder[] = {
#include "app/system_order.inc"
};

}  // namespace

Catalog MakeCatalog() {
    Catalog catalog;
#define FEATURE(name) Register##name(catalog);
#include "app/features.inc"
    catalog.systems.Arrange(systemOrder);
    return catalog;
}
