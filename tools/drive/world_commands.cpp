// Lines that look into the region world and change it.

#include "drive/driver.h"
#include "drive/late_game.h"
#include "drive/query.h"

namespace {

// Registers commands that list, count and change what the region world holds, and that name the
// systems and component types. Each handler takes its words from the arguments in order and
// returns its output as text, empty when there is nothing to show. Reading, counting and setting
// all start here, so the query is the first word they consume, before a component type or JSON.
std::vector<EntityHandle> Query(Driver& driver, Arguments& arguments) {
    return FindEntities(driver.Region(), arguments.Word("QUERY"), driver.GetGame().engine.assets);
}

std::string Get(Driver& driver, Arguments& arguments) {
    const std::vector<EntityHandle> entities = Query(driver, arguments);
    const ComponentType& type = ComponentTypeNamed(arguments.Word("the component type"));
    std::string output;
    for (const EntityHandle entity : entities) {
        // Matches without the component are passed over, so five matches of which two have it give
        // two lines, while a count of the same query gives 5.
        if (entity.Has(type)) output += ComponentToJson(ComponentValue(type, entity.Get(type))) + "\n";
    }
    return output;
}

std::string Count(Driver& driver, Arguments& arguments) {
    return fmt::format("{}\n", Query(driver, arguments).size());
}

/// Fields that the JSON does not name keep their values.
std::string Set(Driver& driver, Arguments& arguments) {
    const std::vector<EntityHandle> entities = Query(driver, arguments);
    const ComponentType& type = ComponentTypeNamed(arguments.Word("the component type"));
    const std::string_view json = arguments.Word("JSON");
    // Unlike a read or a count, a change that matches nothing is an error.
    Require(!entities.empty(), "no entity matches");
    for (const EntityHandle entity : entities) {
        // The merge starts from each entity's own values, so fields left out of the JSON can still
        // differ between entities afterwards. One that lacks the component starts from a null
        // record.
        const ComponentValue current(type, entity.Has(type) ? entity.Get(type) : nullptr);
        const ComponentValue value = WithFields(current, json, driver.GetGame().engine.assets);
        // When there is no record to write into, the copy is skipped.
        if (void* record = entity.GetOrAdd(type)) type.storage.assign(record, value.Record());
    }
    return {};
}

/// A system is named without its namespace, unless another system of either world has the same name.
std::string_view SystemName(const Game& game, const SystemType& system) {
    // Both worlds are searched whichever one is being listed, so a short name stands for one
    // system across both listings.
    for (const std::vector<SystemGroup>* groups : {&game.Global().Groups(), &game.Region().Groups()}) {
        for (const SystemGroup& group : *groups) {
            for (const SystemList* list :
                 {&group.initSystems, &group.runSystems, &group.handlerRunSystems, &group.handlerSystems}) {
                for (const SystemType* other : *list) {
                    // The full names are compared too, since the same system found again is no
                    // clash. For a::Move and b::Move, each finds the other and both keep their
                    // full names.
                    if (other->ShortName() == system.ShortName() && other->name != system.name) return system.name;
                }
            }
        }
    }
    return system.ShortName();
}

std::string Systems(Driver& driver, Arguments& arguments) {
    const std::string_view world = arguments.Word("global or region");
    Require(world == "global" || world == "region", "expected global or region, not \"{}\"", world);
    const Game& game = driver.GetGame();
    const auto& groups = world == "global" ? game.Global().Groups() : game.Region().Groups();
    std::string output;
    // The kind of list is the outer loop, so the init systems of all groups come before the first
    // run system.
    for (const auto& [title, list] : {std::pair{"init", &SystemGroup::initSystems},
                                      {"run", &SystemGroup::runSystems},
                                      {"handler-run", &SystemGroup::handlerRunSystems},
                                      {"handler", &SystemGroup::handlerSystems}}) {
        for (const SystemGroup& group : groups) {
            for (const SystemType* system : group.*list) {
                output += fmt::format("{} {}\n", title, SystemName(game, *system));
            }
        }
    }
    return output;
}

// The parameters go unused because every handler shares one signature.
std::string Components(Driver& /*driver*/, Arguments& /*arguments*/) {
    std::string output;
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) output += entry.FullName() + "\n";
    return output;
}

std::string Late(Driver& driver, Arguments& /*arguments*/) {
    SkipToLateGame(driver);
    return {};
}

}  // namespace

void AddWorldCommands(Driver& driver) {
    auto& commands = driver.commands;
    commands["get"] = Get;
    commands["count"] = Count;
    commands["set"] = Set;
    commands["systems"] = Systems;
    commands["components"] = Components;
    commands["late"] = Late;
}
