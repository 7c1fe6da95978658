// Quest lines: choosing the next quest, its progress and its collection. One quest runs or waits at a time.

#include <vector>

#include "core/catalog.h"
#include "economy/trading/family.h"
#include "engine/base/integers.h"
#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/quests/components.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"

namespace {

using Factories = EntityFilter<With<TradingCityTypeIdentifierComponent, FactoryComponent>>;
using MainTemplates = EntityFilter<QuestAmountPerSystem, QuestCounterComponent>;

// Marks the quest the first time its progress reaches the target. Progress may overshoot, so 5 of
// 4 completes as well as 4 of 4, and the state check keeps `QuestCompleteEvent` from being raised
// twice for one quest.
void Complete(EntityHandle quest, const QuestInProgressStateComponent& state) {
    if (state.progress < state.target || quest.Has<QuestCompletedState>()) return;
    quest.Set<QuestCompletedState>();
    quest.Set<QuestCompleteEvent>();
}

/// Main quests walk through the cities, `amount` of them for each; they are possible while the next one's city has a
/// factory. Without a main template they always are.
bool MainQuestsPossible(const MainTemplates& templates, const Factories& factories) {
    if (templates.Empty()) return true;
    const EntityHandle main = templates.Entity(templates.EntityCount() - 1);
    // The counter holds the main quests made so far, so the division gives the 0-based city of the
    // next one. With 3 per city, counters 0 to 2 give city 0, and counter 3 gives city 1, which
    // needs two factories.
    const int city = main.Get<QuestCounterComponent>().amount / main.Get<QuestAmountPerSystem>().amount;
    return factories.EntityCount() >= city + 1;
}

// Decides what comes next for a line while no quest is running. It creates nothing itself: it puts
// a request event on the line, and the two create handlers answer it, count the quest and record
// its kind.
class QuestsRunSystem final : public IRunSystem {
public:
    void Run() override {
        // A completed quest keeps its progress component until it is collected, so a quest waiting
        // for its payout holds back the next one too.
        if (running.Any()) return;
        for (auto [line, used, length] : lines) {
            // A fresh line starts with a main quest, but none comes after the last city's.
            if (used.line == QuestType::None) {
                if (MainQuestsPossible(mainTemplates, factories)) {
                    line.Set<CreateMainQuestEvent>();
                } else {
                    line.Set<CreateAdditionalQuestEvent>();
                }
                continue;
            }
            // A full line ends and a new one starts in the same step: with the kinds cleared, the
            // test below finds no `Main` flag and picks a main quest if one is possible.
            if (length.currentLength >= length.length) {
                length.currentLength = 0;
                used.line = QuestType::None;
            }
            // A main quest can also come in mid-line: a line that had to open with a visitor quest
            // gets it once there are enough factories.
            const bool mainNext =
                MainQuestsPossible(mainTemplates, factories) && !HasQuestType(used.line, QuestType::Main);
            if (mainNext) {
                line.Set<CreateMainQuestEvent>();
            } else {
                line.Set<CreateAdditionalQuestEvent>();
            }
        }
    }

private:
    EntityFilter<With<QuestInProgressStateComponent>> running{this};
    EntityFilter<QuestLineComponent, QuestLineLengthComponent> lines{this};
    MainTemplates mainTemplates{this};
    Factories factories{this};
};

/// Pays the quest through the reward pipeline, later in this pass. The next quest comes in the next pass.
class CollectQuestRewardsHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle quest : collected.Entities()) {
            quest.Set<RewardsReceiveEvent>();
            quest.Remove<QuestCompletedState>();
            quest.Remove<QuestInProgressStateComponent>();
        }
    }

private:
    // Requiring the completed state means that a collect event on an unfinished quest pays nothing
    // and leaves its progress alone.
    EntityFilter<With<QuestCollectedEvent, QuestCompletedState, QuestInProgressStateComponent>> collected{this};
};

/// Draws a visitor quest whose kind the line has not had. When every kind has been used the line is over: a new one
/// begins with the next main quest, if there is one still, or else with another draw.
class CreateAdditionalQuestHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, used, length] : requests) {
            std::vector<EntityHandle> unused = Unused(used.line);
            if (unused.empty()) {
                used.line = QuestType::None;
                length.currentLength = 0;
                if (MainQuestsPossible(mainTemplates, factories)) {
                    line.Set<CreateMainQuestEvent>();
                    continue;
                }
                unused = Unused(used.line);
                if (unused.empty()) continue;  // Only a main template, and its cities are done.
            }
            const EntityHandle quest = unused[random->Range(0, static_cast<int>(unused.size()))];
            // Kinds add up as bits: `Main` (2) and `Collectors` (4) make 6, and `VipShip` (8) is
            // still unused because 6 | 8 is 14, not 6.
            used.line = used.line | quest.Get<QuestTypeComponent>().type;
            SaturatingIncrement(length.currentLength);
            quest.Set(QuestInProgressStateComponent{.progress = 0, .target = quest.Get<QuestTargetComponent>().number});
        }
    }

private:
    std::vector<EntityHandle> Unused(QuestType line) const {
        std::vector<EntityHandle> unused;
        for (auto [quest, type, target] : templates) {
            // Templates that share a type drop out together once one of them has been drawn. A
            // template of type `None` is never drawn, because `HasQuestType` finds `None` in every
            // set.
            if (type.type == QuestType::Main || HasQuestType(line, type.type)) continue;
            unused.push_back(quest);
        }
        return unused;
    }

    EntityFilter<QuestLineComponent, QuestLineLengthComponent, With<CreateAdditionalQuestEvent>> requests{this};
    EntityFilter<QuestTypeComponent, QuestTargetComponent> templates{this};
    MainTemplates mainTemplates{this};
    Factories factories{this};
    Injected<Random> random{this};
};

// Turns the main template into the next main quest: the counter picks the city and the target, and
// the city's factory, if there is one, supplies the progress.
class CreateMainQuestHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [line, used, length] : requests) {
            // Counted before any template is looked at, so the line moves on even when no quest
            // comes of the request. Without a main template, the `Main` flag set here lets
            // `QuestsRunSystem` go on to a visitor quest, as long as the line has room for one.
            SaturatingIncrement(length.currentLength);
            used.line = used.line | QuestType::Main;
            for (auto [quest, perCity, counter, step] : templates) {
                const int per = std::max(perCity.amount, 1);
                const int city = counter.amount / per;
                // Past the last city the line has nothing more to ask for.
                if (city < 0 || city >= tradingCityCount) continue;
                // Targets climb by one step with each quest in a city and start over in the next.
                // With a step of 25 and 3 quests per city, counter 4 is the second quest of city
                // 1, so the target is 25 * (4 % 3 + 1) = 50. Multiplying as double keeps the
                // product from overflowing an int.
                auto& state = quest.Set(QuestInProgressStateComponent{
                    .progress = 0, .target = TruncateToInt(double(step.number) * (counter.amount % per + 1))});
                // City types are single bits: city 0 is 1 and city 2 is 4.
                const auto type = static_cast<TradingCityType>(1 << city);
                quest.Set(TradingCityTypeComponent{type});
                // Must follow the city and target calculations, which need the old count. It is
                // raised even when the factory is missing, so the same quest is not made again.
                SaturatingIncrement(counter.amount);
                const EntityHandle factory = FindFactory(type);
                if (factory.IsNull()) continue;  // It runs at 0 until that factory is bought.
                // Levels gained before the quest count too: a factory already at level 60
                // completes a quest with target 50 at once.
                state.progress = factory.Get<LevelComponent>().Number();
                quest.Set(EntityRefComponent{factory});
                Complete(quest, state);
                break;
            }
        }
    }

private:
    EntityHandle FindFactory(TradingCityType type) const {
        for (auto [factory, city, level] : factories) {
            if (city.type == type) return factory;
        }
        return EntityHandle::Null;
    }

    EntityFilter<QuestLineComponent, QuestLineLengthComponent, With<CreateMainQuestEvent>> requests{this};
    EntityFilter<QuestAmountPerSystem, QuestCounterComponent, QuestTargetComponent, With<QuestTypeComponent>> templates{
        this};
    EntityFilter<TradingCityTypeIdentifierComponent, LevelComponent, With<FactoryComponent>> factories{this};
};

class MainQuestProgressHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [factory, city, level] : raised) {
            for (auto [quest, state, questCity] : quests) {
                if (questCity.type != city.type) continue;
                // Set to the level, not added to, so several levels gained in one go need only one
                // event.
                state.progress = level.Number();
                Complete(quest, state);
            }
        }
    }

private:
    EntityFilter<TradingCityTypeIdentifierComponent, LevelComponent, With<FactoryComponent, LevelUpEvent>> raised{this};
    // Collection leaves the city component on the template, so the progress component is needed as
    // well to pass over a quest that is no longer running.
    EntityFilter<QuestInProgressStateComponent, TradingCityTypeComponent, Without<QuestCompletedState>> quests{this};
};

class AdditionalQuestProgressHandler final : public IRunSystem {
public:
    void Run() override {
        if (collectors.Empty() && barges.Empty() && gyros.Empty()) return;
        for (auto [quest, type, state] : quests) {
            switch (type.type) {
                // Two collectors activated in the same pass count as 2, which is how progress can
                // pass the target.
                case QuestType::Collectors: state.progress += collectors.EntityCount(); break;
                case QuestType::VipShip: state.progress += barges.EntityCount(); break;
                case QuestType::Gyro: state.progress += gyros.EntityCount(); break;
                default: continue;  // A main quest follows its factory; a coins quest has nothing to count.
            }
            Complete(quest, state);
        }
    }

private:
    EntityFilter<QuestTypeComponent, QuestInProgressStateComponent, Without<QuestCompletedState>> quests{this};
    EntityFilter<With<CollectorComponent, ActivateEvent>> collectors{this};
    EntityFilter<With<BargaComponent, ActivateEvent>> barges{this};
    EntityFilter<With<GyroComponent, ActivateEvent>> gyros{this};
};

/// A save holds no entity references.
class LoadQuestInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [quest, city] : quests) {
            for (auto [factory, factoryCity] : factories) {
                if (factoryCity.type != city.type) continue;
                quest.Set(EntityRefComponent{factory});
                // Stops at the first quest whose city has a factory, which is enough while only
                // one template carries a city. A quest whose factory is not bought yet gets no
                // reference.
                return;
            }
        }
    }

private:
    EntityFilter<TradingCityTypeComponent, With<QuestTypeComponent>> quests{this};
    EntityFilter<TradingCityTypeIdentifierComponent, With<FactoryComponent>> factories{this};
};

/// Nothing counts for a coins quest, so one would stand in its line for good.
void CheckQuests(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (preset->HasComponent<QuestTypeComponent>() &&
            preset->GetComponent<QuestTypeComponent>().type == QuestType::Coins) {
            preset->FailData("a Coins quest can never be completed");
        }
        // `MainQuestsPossible` divides by this amount, so it must not be 0.
        if (preset->HasComponent<QuestAmountPerSystem>() && preset->GetComponent<QuestAmountPerSystem>().amount < 1) {
            preset->FailData("QuestAmountPerSystem needs at least one quest for each city");
        }
    }
}

}  // namespace

void RegisterQuests(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::SpecialProject;
    systems.Add<QuestsRunSystem>(group);
    systems.Add<CollectQuestRewardsHandler>(group).HandlerRun();
    // This handler can pass a request on by raising `CreateMainQuestEvent`, and is registered
    // ahead of the handler that answers it.
    systems.Add<CreateAdditionalQuestHandler>(group).HandlerRun();
    systems.Add<CreateMainQuestHandler>(group).HandlerRun();
    systems.Add<MainQuestProgressHandler>(group).HandlerRun();
    systems.Add<AdditionalQuestProgressHandler>(group).HandlerRun();
    systems.Add<LoadQuestInitSystem>(LoadingSystemGroupsType::GameLoading);
    catalog.dataChecks.push_back(CheckQuests);
}
