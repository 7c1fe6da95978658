// Snapshots of the region world. The main thread only copies the components; a timed snapshot turns the copies into
// text in the background, and a forced one at once.

#include <cmath>
#include <unordered_map>

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/lifecycle/components.h"
#include "engine/base/background_result.h"
#include "engine/reflect/walker.h"
#include "engine/services/device.h"
#include "engine/time/clock.h"
#include "entities/operations.h"
#include "entities/registry.h"
#include "persistence/save/components.h"

namespace {

/// Halves go to the even digit. A number too large to have such decimals stays as it is.
double RoundToDigits(double value, int digits) {
    constexpr double firstWithoutFraction = 0x1p52;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    return std::abs(scaled) < firstWithoutFraction ? std::nearbyint(scaled) / scale : value;
}

void RoundFields(ComponentValue& copy) {
    for (const FieldInfo& field : ComponentTypeRegistry::FieldsOf(copy.Type()).fields) {
        Require(field.type().kind == TypeKind::Double, "{}.{} cannot be rounded", copy.Type().name, field.name);
        double& number = *static_cast<double*>(FieldOf(copy.Record(), field));
        number = RoundToDigits(number, copy.Type().marks.Digits);
    }
}

std::string SavedText(ComponentValue& copy) {
    const Marks marks = copy.Type().marks;
    if (marks.Has(Marks::SharedDataComponent)) return "{}";
    if (marks.RoundsBeforeSave()) RoundFields(copy);
    return ComponentToJson(copy);
}

/// Safe on any thread: beside the copies it reads only field tables and the names of assets, which never change.
SnapshotComponent CreateSnapshot(std::vector<ComponentList> entities, DateTime date) {
    SaveTypes types;
    std::unordered_map<const ComponentType*, int> typeIndexes;
    std::vector<SaveEntity> saved;
    for (ComponentList& copies : entities) {
        SaveEntity entity;
        for (ComponentValue& copy : copies) {
            const ComponentType& type = copy.Type();
            if (type.marks.Has(Marks::UnSavableComponent | Marks::EventComponent)) continue;
            const auto [index, isNew] = typeIndexes.try_emplace(&type);
            if (isNew) index->second = types.GetType(type);
            entity.components.push_back({index->second, SavedText(copy)});
        }
        if (!entity.components.empty()) saved.push_back(std::move(entity));
    }
    return {.date = date, .snapshot = {std::move(types), {std::move(saved)}}};
}

class EcsWorldSnapShotHandlerRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (forcedRequests.Any()) {
            // Whatever was begun earlier shows an older world, and must not become the newest snapshot after this one.
            background.Abandon();
            StoreSnapshot(CreateSnapshot(GetEntitiesSnapshot(World()), clock->Now()));
        } else if (auto finished = background.Take()) {
            StoreSnapshot(std::move(*finished));
        } else if (timedRequests.Any()) {
            background.Start(*runner, [entities = GetEntitiesSnapshot(World()), date = clock->Now()]() mutable {
                return CreateSnapshot(std::move(entities), date);
            });
        }
    }

private:
    void StoreSnapshot(SnapshotComponent snapshot) {
        for (const EntityHandle previous : newest) previous.Remove<NewestSnapshotFlagComponent>();
        snapshot.gameVersion = device->applicationVersion;
        for (auto [global, time] : gameClocks) snapshot.playingTime = time.gameTime.TotalSeconds();
        const EntityHandle entity = World().CreateEntity();
        entity.Set(std::move(snapshot));
        entity.Set<UnSavableEntityComponent>();
        entity.Set<NewestSnapshotFlagComponent>();
    }

    EntityFilter<SnapshotEventComponent> timedRequests{this};
    EntityFilter<NewestSnapshotFlagComponent> newest{this};
    EntityFilter<GlobalComponent, TimeComponent> gameClocks{this};
    EntityFilter<ForceSnapshotEvent> forcedRequests{this};
    Injected<BackgroundRunner> runner{this};
    Injected<IClock> clock{this};
    Injected<const Device> device{this};
    BackgroundResult<SnapshotComponent> background;
};

/// Keeps the number of snapshots within the maximum, and makes room for one that is being built.
class SnapshotPoolingHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        const int allowed = data->saveConfig->MaxSnapshotsAmount() - (timedRequests.Any() ? 1 : 0);
        while (snapshots.EntityCount() > allowed && spare.Any()) OldestSpare().Destroy();
    }

private:
    EntityHandle OldestSpare() const {
        EntityHandle oldest = spare.Entity(0);
        for (auto [entity, snapshot] : spare) {
            if (snapshot.date < oldest.Get<SnapshotComponent>().date) oldest = entity;
        }
        return oldest;
    }

    EntityFilter<SnapshotEventComponent> timedRequests{this};
    EntityFilter<SnapshotComponent> snapshots{this};
    /// Dates alone would not do: once the clock has gone back, the newest snapshot has the oldest.
    EntityFilter<SnapshotComponent, Without<NewestSnapshotFlagComponent>> spare{this};
    Injected<const DataContainer> data{this};
};

}  // namespace

void RegisterSnapshots(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<EcsWorldSnapShotHandlerRunSystem>(SavingSystemGroupsType::Default).HandlerRun();
    systems.Add<SnapshotPoolingHandlerSystem>(SavingSystemGroupsType::Default).Handler();
}
