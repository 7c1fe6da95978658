// Drawing a new manager from the tables, and finding again at start what a save does not hold of one.

#include <algorithm>
#include <cmath>
#include <set>

#include "core/catalog.h"
#include "core/helpers/array_extensions.h"
#include "core/lifecycle/components.h"
#include "economy/managers/components.h"
#include "economy/trading/family.h"
#include "economy/trading/wallet.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "entities/operations.h"
#include "entities/preset.h"

namespace {

using Sprites = SharedList<const Sprite*>;

// Draws managers for money and, at loading, restores what the saved ones need; it also checks the
// tables that both rely on. A request on the office pays first, then replaces the city's waiting
// candidate with a new one whose person, grade and bonuses are random. A picture is kept as a name
// beside its pointer, so that loading can find the pointer again by that name. One shared step
// fills in captions and icon colour in both cases, once the grade and bonus types are known.
template <class Bonus>
std::string CaptionOf(const SharedList<Bonus>& bonuses, decltype(Bonus::type) type) {
    const auto bonus = std::ranges::find(bonuses, type, &Bonus::type);
    // A type that the table does not list gives an empty caption, not a failure.
    return bonus != bonuses.end() ? bonus->Caption() : std::string();
}

/// What follows from the grade and the bonus types, in the present language.
void Describe(ManagerComponent& manager, const ManagersComponent& tables) {
    // The grade and both bonus types must be set before this runs. Bonus values, name and pictures
    // are left as they are.
    manager.iconColor = tables.iconColors.At(manager.grade);
    manager.bonusInCityCaption = CaptionOf(tables.bonusesInCity, manager.bonusInCityType);
    manager.bonusBusinessTripCaption = CaptionOf(tables.bonusesBusinessTrip, manager.bonusBusinessTripType);
}

class ManagerGenerateHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [office, tables, info, request] : requests) {
            // Payment comes before any change, so a request without enough money leaves the price
            // and the waiting candidate untouched.
            if (!TrySpendMoney(FindEntity(globals), info.cost)) continue;
            // The price grows with each draw: at a cost of 100 and a multiplier of 1.5 the next
            // costs 150, then 225.
            info.cost *= tables.costMultiplier;
            office.Set<ManagersCostChangedEvent>();

            const CityId city{request.tradingCityType};
            // Only the waiting candidate of the same city makes way; managers already assigned
            // lack `ManagerNewState` and are not in this filter.
            if (const EntityHandle passedOver = FindInCity(candidates, city); !passedOver.IsNull())
                passedOver.Destroy();

            const EntityHandle candidate = World().CreateEntity();
            ManagerComponent& manager = candidate.Set(ManagerComponent{.id = SaturatingIncrement(info.lastId)});
            DrawPerson(manager, tables);
            DrawBonuses(manager, tables);
            Describe(manager, tables);
            candidate.Set(ProcessingComponent{.processingTime = tables.autoCollectInterval});
            candidate.Set(city);
            // This state makes the entity a match for `candidates`, so a later request for the
            // city can replace it. It also keeps `LoadManagerInitSystem` from destroying it as
            // dismissed.
            candidate.Set<ManagerNewState>();
        }
    }

private:
    // Appends to `visualParts`, so the manager must not have any yet. The sex is drawn first
    // because it chooses the set of names and pictures.
    void DrawPerson(ManagerComponent& manager, const ManagersComponent& tables) const {
        manager.isMale = random->Value() > 0.5;
        const ManagerVisuals& visuals = tables.Visuals(manager.isMale);
        // The name is stored as finished text in the language of this moment; `Describe` does not
        // translate it again at loading.
        manager.name = LocalizeString(RandomElement(visuals.firstName, *random)) + " ";
        manager.name += LocalizeString(RandomElement(visuals.lastName, *random));
        manager.icon = DrawPart(VisualPartType::None, visuals.icons);
        for (const auto& [type, sprites] : visuals.visualParts) manager.visualParts.push_back(DrawPart(type, sprites));
    }

    VisualPart DrawPart(VisualPartType type, const Sprites& sprites) const {
        // The pick is dereferenced below, so no list may hold a null; `CheckVisuals` refuses
        // those.
        const Sprite* sprite = RandomElement(sprites, *random);
        return {type, sprite->name, sprite};
    }

    // Walks the chances as a running sum and takes the first grade whose sum reaches the draw.
    // With chances 0.7, 0.2 and 0.1, a draw of 0.75 passes 0.7 and stops at 0.9, the second grade.
    ManagerGrade DrawGrade(const ManagersComponent& tables) const {
        const auto draw = static_cast<float>(random->Value());
        float reached = 0;
        for (const auto& [grade, chance] : tables.gradeChances) {
            reached += chance;
            if (reached >= draw) return grade;
        }
        // Reached only when the draw is above the whole sum. The lookups by grade that follow
        // therefore need an entry for `None`.
        return ManagerGrade::None;
    }

    void DrawBonuses(ManagerComponent& manager, const ManagersComponent& tables) const {
        // The grade comes first because it picks the value in every table below. It has no
        // influence on which bonus types are drawn.
        const ManagerGrade grade = manager.grade = DrawGrade(tables);
        manager.bonusResearchValue = tables.bonusesResearch.At(grade);
        const ManagerBonusInCity inCity = RandomElement(tables.bonusesInCity, *random);
        manager.bonusInCityType = inCity.type;
        manager.bonusInCityValue = inCity.values.At(grade);
        const ManagerBonusBusinessTrip onTrips = RandomElement(tables.bonusesBusinessTrip, *random);
        manager.bonusBusinessTripType = onTrips.type;
        manager.bonusBusinessTripValue = onTrips.values.At(grade);
        manager.bonusBusinessTripTime = tables.bonusesBusinessTripTime.At(grade);
    }

    EntityFilter<ManagersComponent, ManagersInfoComponent, ManagerGenerateEvent> requests{this};
    EntityFilter<GlobalComponent, MoneyComponent> globals{this};
    EntityFilter<CityId, With<ManagerComponent, ManagerNewState>> candidates{this};
    Injected<Random> random{this};
};

/// The first run of digits in a name, without leading zeros; empty when there is none.
std::string_view NumberIn(std::string_view name) {
    constexpr std::string_view digits = "0123456789";
    // Without a digit the search gives `npos`, which `min` turns into the full length, so the name
    // becomes empty instead of throwing.
    name.remove_prefix(std::min(name.find_first_of(digits), name.size()));
    // "face_007_b12" is "007_b12" here and is cut to "007"; the loop then leaves "7". A name of
    // zeros alone keeps one zero.
    name = name.substr(0, name.find_first_not_of(digits));
    while (name.size() > 1 && name.front() == '0') name.remove_prefix(1);
    return name;
}

/// A picture that this version of the game lacks is stood in for by the first of its kind.
template <class Key>
const Sprite* FindSprite(const Sprites& sprites, std::string_view name, Key key) {
    for (const Sprite* sprite : sprites) {
        // The key decides what counts as the same picture. With `NumberIn`, a saved "face_07"
        // finds "portrait_7"; with `std::identity` the whole name must match.
        if (key(std::string_view(sprite->name)) == key(name)) return sprite;
    }
    return sprites.empty() ? nullptr : sprites.front();
}

class LoadManagerInitSystem final : public IInitSystem {
public:
    void Init() override {
        // Comes before the loop below, so that no work goes into managers who are about to vanish.
        for (const EntityHandle manager : dismissed) manager.Destroy();
        for (auto [entity, manager] : managers) {
            const auto& tables = FindEntity(offices).Get<ManagersComponent>();
            const ManagerVisuals& visuals = tables.Visuals(manager.isMale);
            // Only the pointer is replaced. The saved name stays, so a picture that is missing now
            // can be found again at a later start.
            manager.icon.visualPart = FindSprite(visuals.icons, manager.icon.visualPartName, NumberIn);
            for (VisualPart& part : manager.visualParts) {
                const Sprites sprites = visuals.visualParts.At(part.visualPartType);
                part.visualPart = FindSprite(sprites, part.visualPartName, std::identity());
            }
            // Captions follow the present language and colours the present tables, while the bonus
            // values stay as they were drawn.
            Describe(manager, tables);
        }
    }

private:
    // A manager in none of these states neither waits as a candidate nor has a post.
    EntityFilter<With<ManagerComponent>, Without<ManagerNewState, ManagerAssignedInCityState,
                                                 ManagerAssignedResearchState, ManagerAssignedBusinessTripState>>
        dismissed{this};
    EntityFilter<ManagerComponent> managers{this};
    EntityFilter<ManagersComponent> offices{this};
};

// The rules of the tables

template <class Value>
void CheckGrades(const EntityPreset& preset, std::string_view name, const ByGrade<Value>& table) {
    // Rounding can leave the sum of the chances just below a draw, which then gives `None`.
    bool complete = table.Find(ManagerGrade::None) != nullptr;
    for (const auto& [grade, chance] : preset.GetComponent<ManagersComponent>().gradeChances) {
        complete &= table.Find(grade) != nullptr;
    }
    if (!complete) preset.FailData(fmt::format("{} needs an entry for None and for every grade", name));
}

void CheckVisuals(const EntityPreset& preset, const ManagerVisuals& visuals) {
    // A null is as bad as an empty list, since `DrawPart` reads the name of whatever it picks.
    const auto isUsable = [](const Sprites& sprites) { return !sprites.empty() && !HasElement(sprites, nullptr); };
    bool complete = !visuals.firstName.empty() && !visuals.lastName.empty() && isUsable(visuals.icons);
    for (const auto& [type, sprites] : visuals.visualParts) complete &= isUsable(sprites);
    if (!complete) preset.FailData("a list of names or pictures is empty");

    // Starting with the empty text makes an icon without digits fail the insertion below, just
    // like a repeated number.
    std::set<std::string_view> numbers{""};
    for (const Sprite* icon : visuals.icons) {
        // "face_07" and "face_7b" both give "7" and clash, because loading could not tell them
        // apart. Other parts need no such rule, as they are matched by whole name.
        if (numbers.insert(NumberIn(icon->name)).second) continue;
        preset.FailData(fmt::format("the name \"{}\" needs a number that no other face has", icon->name));
    }
}

void CheckTables(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!preset->HasComponent<ManagersComponent>()) continue;
        const auto& tables = preset->GetComponent<ManagersComponent>();
        float total = 0;
        for (const auto& [grade, chance] : tables.gradeChances) total += chance;
        // The tolerance allows for rounding in the float sum. With a sum of 0.9, about one draw in
        // ten would end as `None`; with 1.1, the last grades would come up less often than their
        // chances say.
        if (std::abs(total - 1) > 1e-5f) preset->FailData("gradeChances must sum to 1");

        CheckVisuals(*preset, tables.visualsMale);
        CheckVisuals(*preset, tables.visualsFemale);
        CheckGrades(*preset, "iconColors", tables.iconColors);
        CheckGrades(*preset, "bonusesResearch", tables.bonusesResearch);
        CheckGrades(*preset, "bonusesBusinessTripTime", tables.bonusesBusinessTripTime);
        // The caption stands in for the table's name in the message, as each bonus has its own
        // table of values.
        for (const auto& bonus : tables.bonusesInCity) CheckGrades(*preset, bonus.caption, bonus.values);
        for (const auto& bonus : tables.bonusesBusinessTrip) {
            CheckGrades(*preset, bonus.caption, bonus.values);
            // A trip acts on the size of its basic reward and on the number of the others, and on nothing else.
            if (bonus.type == ManagerBonusBusinessTripType::ResearchPoint ||
                bonus.type == ManagerBonusBusinessTripType::BluePrints) {
                preset->FailData(fmt::format("bonusesBusinessTrip: {} would do nothing on a trip", NameOf(bonus.type)));
            }
        }
    }
}

}  // namespace

void RegisterHiring(Catalog& catalog) {
    catalog.systems.Add<ManagerGenerateHandler>(SystemsGroupsType::Managers);
    catalog.systems.Add<LoadManagerInitSystem>(LoadingSystemGroupsType::GameLoading);
    catalog.dataChecks.push_back(CheckTables);
}
