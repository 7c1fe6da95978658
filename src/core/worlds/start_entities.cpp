// A load matches saved entities to those that exist at the start, and makes the others anew. So a start entity that
// is saved but cannot be recognised would come back once more with every load. This check refuses such data.

#include "core/bridge/hybrid_entity.h"
#include "core/catalog.h"
#include "core/worlds/controllers.h"
#include "engine/scene/scene.h"
#include "entities/identifiers.h"

namespace {

// A preset without components is not restored either, since any_of finds nothing in an empty list.
bool IsRestored(const EntityPreset& preset) {
    const auto isRestored = [](const ComponentValue& value) {
        return !value.Type().marks.Has(Marks::EventComponent | Marks::SharedDataComponent | Marks::UnSavableComponent);
    };
    return !preset.HasComponent<UnSavableEntityComponent>() && std::ranges::any_of(preset.Components(), isRestored);
}

// Joins the region's automatic presets with those of the bridges placed in the scene. A preset
// used by two bridges is listed twice, so CheckStartEntities also compares it with itself.
PresetList StartPresets(const RegionController& region, const Scene& scene) {
    PresetList presets = region.presetsContainer->AutoInitPresets();
    for (const HybridEntity* bridge : scene.Root().GetBehavioursInChildren<HybridEntity>()) {
        // A bridge without a controller counts as part of the region; one that points to another
        // controller is left out.
        const bool inRegion = !bridge->worldController || bridge->worldController.Get() == &region;
        if (inRegion && bridge->entityPreset) presets.push_back(bridge->entityPreset);
    }
    return presets;
}

void CheckControllers(const Assets& /*assets*/, const Scene& scene) {
    const auto* global = scene.FindBehaviour<GlobalController>();
    const auto* region = scene.FindBehaviour<RegionController>();
    if (!global || !region) throw DataError("scene", "", "the scene needs a GlobalController and a RegionController");
    // Each is handed to the systems when the world is created, which an empty one would stop at the first pass.
    const auto requireReferences = [](const WorldControllerBase& controller, const char* otherWorld, bool otherSet) {
        // Each reference is paired with its field name, so that the message can say which one is
        // empty.
        const std::pair<const char*, bool> references[] = {
            {otherWorld, otherSet},
            {"presetsContainer", controller.presetsContainer != nullptr},
            {"gameScene", static_cast<bool>(controller.gameScene)},
            {"uiSystem", static_cast<bool>(controller.uiSystem)},
            {"cameraMovement", static_cast<bool>(controller.cameraMovement)},
            {"dataContainer", controller.dataContainer != nullptr},
            {"audioController", static_cast<bool>(controller.audioController)},
        };
        for (const auto& [field, set] : references) {
            if (!set) controller.object.FailData(fmt::format("{} is not set", field));
        }
    };
    requireReferences(*global, "regionController", static_cast<bool>(global->regionController));
    requireReferences(*region, "globalController", static_cast<bool>(region->globalController));
    // The element type is spelled out because the two pointers differ in type, and a plain braced
    // list could not deduce a common one.
    for (const WorldControllerBase* controller : std::initializer_list<const WorldControllerBase*>{global, region}) {
        // presetsContainer is read only after both requireReferences calls have tested it.
        for (const EntityPreset* preset : controller->presetsContainer->AutoInitPresets()) {
            if (preset->Components().empty()) preset->FailData("an entity needs at least one component");
        }
    }
}

// Relies on CheckControllers for the region controller and its presetsContainer, which are used
// here without a test.
void CheckStartEntities(const Assets& /*assets*/, const Scene& scene) {
    std::vector<std::pair<const EntityPreset*, EntityIdentity>> seen;
    for (const EntityPreset* preset : StartPresets(*scene.FindBehaviour<RegionController>(), scene)) {
        // An entity that is not saved cannot come back from a load, so it needs no identifier and
        // may share one.
        if (!IsRestored(*preset)) continue;
        const EntityIdentity identity(preset->Components());
        if (!identity.HasMainIdentifier()) {
            preset->FailData(
                "each load would duplicate this entity: give it a main identifier or UnSavableEntityComponent");
        }
        // Comparing only with earlier presets tests each pair once: for A, B and C these are B
        // with A, then C with A and with B.
        for (const auto& [other, otherIdentity] : seen) {
            if (!identity.Matches(otherIdentity)) continue;
            preset->FailData(
                fmt::format("a load could not tell this entity from \"{}\" in {}: their identifiers are equal",
                            other->name, other->file));
        }
        // Added after the comparison, as otherwise the preset would be compared with its own
        // entry.
        seen.emplace_back(preset, identity);
    }
}

}  // namespace

void RegisterStartEntityChecks(Catalog& catalog) {
    // CheckControllers goes in ahead of CheckStartEntities, which builds on what it has tested.
    catalog.dataChecks.push_back(CheckControllers);
    catalog.dataChecks.push_back(CheckStartEntities);
}
