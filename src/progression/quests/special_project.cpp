// The special project: buying its buffs, raising it level by level through its stages, and its landmark.

#include <fmt/format.h>

#include <algorithm>

#include "core/bridge/hybrid_entity.h"
#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/quests/components.h"

/// The landmark: one scene object for each stage, and one more for the finished project.
class SPView final : public Behaviour {
    BEHAVIOUR(SPView, Behaviour, stages);

    void Awake() override { ActivateStage(0); }

    /// Out of range shows the last object: a save from a game with more stages than this one's.
    void ActivateStage(int index) {
        // Has to come before the clamp: with no objects the upper bound would be -1, below the
        // lower bound, which `std::clamp` does not allow.
        if (stages.empty()) return;
        // With 4 objects, index 3 is the finished project and 7 is shown as 3 too; a negative
        // index shows the first object.
        const int shown = std::clamp(index, 0, static_cast<int>(stages.size()) - 1);
        for (std::size_t stage = 0; stage < stages.size(); ++stage) {
            stages[stage]->SetActive(static_cast<int>(stage) == shown);
        }
    }

    std::vector<Ref<SceneObject>> stages;
};

namespace {

class SPViewWrapper final : public ComponentWrapper<SPViewComponent> {
    BEHAVIOUR(SPViewWrapper, ComponentWrapper<SPViewComponent>);
};

/// Raises each project that is asked to; the screen asks only while it is ready.
class SPUpgradedRequestHandlerRun final : public IRunSystem {
public:
    void Run() override {
        for (auto [project, level, stage, stages] : requests) {
            // A complete project's stage number lies past the end of `levels`, so no further
            // upgrade may get through.
            if (project.Has<SPCompleteState>()) continue;
            SaturatingIncrement(level.levelIndex);
            project.Remove<SPReadyToUpgradeState>();
            // With stages of 3 and 5 levels, the third upgrade takes `levelIndex` to 3, so the
            // project enters stage 1 with `maxLevel` 5 and `levelIndex` 0.
            if (level.levelIndex >= level.maxLevel) {
                // Whatever negative number is stored, the increment then gives at least 0, so the
                // read from `levels` below never gets a negative index.
                stage.stageNumber = std::max(stage.stageNumber, -1);
                SaturatingIncrement(stage.stageNumber);
                project.Set<SPStageChangedEvent>();
                if (stage.stageNumber >= static_cast<int>(stages.levels.size())) {
                    project.Set<SPCompleteState>();
                    project.Set<SPStateChangedEvent>();
                    // Skips `SPUpgradedEvent`, so the buffs stay marked as bought, and the level
                    // stays where the last stage ended.
                    continue;
                }
                level.maxLevel = stages.levels[stage.stageNumber];
                level.levelIndex = 0;
            }
            project.Set<SPUpgradedEvent>();
            project.Set<SPStateChangedEvent>();
        }
    }

private:
    EntityFilter<LevelComponent, SPStageComponent, SPStagesComponent, With<SPComponent, SPUpgradeRequestEvent>>
        requests{this};
};

/// A new project level asks for every buff anew.
class SPUpgradedBuffHandler final : public IRunSystem {
public:
    void Run() override {
        if (upgraded.Empty()) return;
        // Only the mark goes; the buffs keep their levels. The bought count falls below the number
        // of buffs again, so the project has to wait until each has been bought once more.
        for (const EntityHandle buff : bought.Entities()) buff.Remove<SPBuffUpgradedState>();
    }

private:
    EntityFilter<With<SPUpgradedEvent>> upgraded{this};
    EntityFilter<With<SPBuffComponent, LevelComponent, SPBuffUpgradedState>> bought{this};
};

/// Buys a level of each buff that is asked for. A request that comes late, for a buff bought already or that the
/// currency no longer covers, is ignored.
class SpBuffUpgradedHandlerRun final : public IRunSystem {
public:
    void Run() override {
        if (requests.Empty()) return;
        const EntityHandle global = FindEntity(globals);
        if (global.IsNull()) return;
        auto& wallet = global.Get<SPCurrencyComponent>();
        for (auto [buff, level, cost] : requests) {
            // The wallet is checked afresh for each request, after the purchases before it: with
            // 10 in it and two buffs at 6, the first leaves 4 and the second is ignored.
            if (buff.Has<SPBuffUpgradedState>() || wallet.amount < cost.value) continue;
            wallet.amount -= cost.value;
            global.Set<SPCurrencyChangedEvent>();
            SaturatingIncrement(level.levelIndex);
            buff.Set<SPBuffUpgradedState>();
            buff.Set<LevelUpEvent>();
        }
        // The two filters differ only in the bought mark, so equal counts mean that no buff is
        // left to buy at this level.
        if (buffs.EntityCount() != bought.EntityCount()) return;
        for (const EntityHandle project : projects.Entities()) {
            project.Set<SPReadyToUpgradeState>();
            project.Set<SPStateChangedEvent>();
        }
    }

private:
    EntityFilter<LevelComponent, SPCurrencyCostComponent, With<SPBuffComponent, SPBuffUpgradedEvent>> requests{this};
    EntityFilter<With<SPBuffComponent>> buffs{this};
    EntityFilter<With<SPBuffComponent, SPBuffUpgradedState>> bought{this};
    EntityFilter<With<SPComponent>> projects{this};
    EntityFilter<GlobalComponent, SPCurrencyComponent> globals{this};
};

// Keeps `CanBuyState` in step with the wallet. It looks at the price alone, so a buff already
// bought at this level can have the state too; the buying handler turns such a request away.
class SPBuffCurrencyChangedHandlerHandler final : public IRunSystem {
public:
    void Run() override {
        if (changed.Empty()) return;
        const EntityHandle global = FindEntity(globals);
        if (global.IsNull()) return;
        const int amount = global.Get<SPCurrencyComponent>().amount;
        for (auto [buff, cost] : buffs) {
            if (amount >= cost.value) {
                buff.Set<CanBuyState>();
            } else {
                buff.Remove<CanBuyState>();
            }
            buff.Set<SPStateChangedEvent>();
        }
    }

private:
    EntityFilter<With<SPCurrencyChangedEvent>> changed{this};
    EntityFilter<SPCurrencyCostComponent, With<SPBuffComponent>> buffs{this};
    EntityFilter<GlobalComponent, SPCurrencyComponent> globals{this};
};

// Nothing ties a view to a project here: every landmark is given every project's stage, so with
// more than one project the last would win.
void ShowStages(const EntityFilter<SPStageComponent>& projects, const EntityFilter<SPViewComponent>& views) {
    for (auto [project, stage] : projects) {
        for (auto [holder, view] : views) {
            if (view.view) view.view->ActivateStage(stage.stageNumber);
        }
    }
}

// Completion comes through here too, since the stage event is raised before the project is found
// complete; the stage number then equals the number of stages and picks the extra object.
class SPViewHandler final : public IRunSystem {
public:
    void Run() override {
        if (changed.Any()) ShowStages(projects, views);
    }

private:
    EntityFilter<With<SPStageChangedEvent>> changed{this};
    EntityFilter<SPStageComponent> projects{this};
    EntityFilter<SPViewComponent> views{this};
};

// Sets the landmark to the loaded stage without waiting for a stage event, in place of the first
// stage that `Awake` shows.
class SPViewLoadInitSystem final : public IInitSystem {
public:
    void Init() override { ShowStages(projects, views); }

private:
    EntityFilter<SPStageComponent> projects{this};
    EntityFilter<SPViewComponent> views{this};
};

void CheckProject(const Assets& assets, const Scene& scene) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<SPStagesComponent>()) continue;
        const auto& levels = preset->GetComponent<SPStagesComponent>().levels;
        if (levels.empty() || std::ranges::any_of(levels, [](int count) { return count < 1; })) {
            preset->FailData("every stage needs at least one level");
        }
        // The upgrade handler sets `maxLevel` only when the stage changes, so the first stage's
        // length has to come from the preset.
        if (preset->GetComponent<LevelComponent>().maxLevel != levels.front()) {
            preset->FailData("maxLevel must be the first stage's number of levels");
        }
    }
    for (const SPView* view : scene.Root().GetBehavioursInChildren<SPView>()) {
        const auto* bridge = view->object.GetBehaviour<HybridEntity>();
        const EntityPreset* preset = bridge ? bridge->entityPreset : nullptr;
        if (!preset || !preset->HasComponent<SPStagesComponent>()) continue;
        const std::size_t stages = preset->GetComponent<SPStagesComponent>().levels.size();
        // Stage numbers run from 0 up to and including the number of stages, so 3 stages need 4
        // objects.
        if (view->stages.size() != stages + 1) {
            view->object.FailData(
                fmt::format("stages needs {} objects: one for each stage and the finished project", stages + 1));
        }
    }
}

}  // namespace

void RegisterSpecialProject(Catalog& catalog) {
    catalog.AddBehaviour<SPView>();
    catalog.AddBehaviour<SPViewWrapper>();
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::SpecialProject;
    systems.Add<SPUpgradedRequestHandlerRun>(group);
    systems.Add<SPUpgradedBuffHandler>(group);
    // An upgrade removes `SPReadyToUpgradeState` and a purchase can set it; this order keeps an
    // upgrade from wiping out what a purchase in the same pass has set. The system is named by a
    // string, which has to follow the class if that is renamed.
    systems.Add<SpBuffUpgradedHandlerRun>(group).UpdateAfter("SPUpgradedRequestHandlerRun");
    systems.Add<SPBuffCurrencyChangedHandlerHandler>(group).Handler();
    systems.Add<SPViewHandler>(SystemsGroupsType::View).Handler();
    systems.Add<SPViewLoadInitSystem>(LoadingSystemGroupsType::GameLoading);
    catalog.dataChecks.push_back(CheckProject);
}
