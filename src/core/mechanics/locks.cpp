// Locks, activation and destruction.

#include "core/catalog.h"
#include "core/components.h"

namespace {

/// Runs before the restore, so that the first pass also redraws whatever the save has unlocked.
class LockInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (const EntityHandle entity : locked) entity.Set<LockChangedEvent>();
    }

private:
    EntityFilter<LockComponent> locked{this};
};

class UnlockViewHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [entity, looks] : changed) {
            const bool locked = entity.Has<LockComponent>();
            // A copy: hiding a view may destroy the entity that a bridge on it owns.
            const ViewComponent views = looks;
            if (views.view) views.view->SetActive(!locked);
            if (views.disabledView) views.disabledView->SetActive(locked);
        }
    }

private:
    EntityFilter<ViewComponent, LockChangedEvent> changed{this};
};

class ActivateHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : requests) entity.Set<ActivatedState>();
    }

private:
    EntityFilter<ActivateEvent> requests{this};
};

/// The last system of both worlds: every other one still sees the entity whole.
class DestroyEntityHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle entity : requests) entity.Destroy();
    }

private:
    EntityFilter<DestroyEntityEvent> requests{this};
};

}  // namespace

void RegisterLocks(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    systems.Add<LockInitSystem>(SystemsGroupsType::Default);
    systems.Add<ActivateHandler>(SystemsGroupsType::Default).Handler();
    systems.Add<UnlockViewHandler>(SystemsGroupsType::View).Handler();
    systems.Add<DestroyEntityHandler>(LastSystemGroupsType::Default).Handler();
}
