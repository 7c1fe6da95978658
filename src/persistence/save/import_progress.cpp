// Imports the earlier edition's currencies, briefcases and trading cities. Its players need no tutorial.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/trading/family.h"
#include "economy/trading/wallet.h"
#include "engine/base/amounts.h"
#include "engine/base/integers.h"
#include "engine/base/random.h"
#include "engine/text/unicode.h"
#include "entities/preset.h"
#include "persistence/save/import.h"
#include "progression/rewards/shop/components.h"
#include "progression/tutorial/components.h"

// Three init systems carry an earlier save over into the new world, once
// VRKOldLoadAdapterInitSystem has put its elements on an event entity. Two are importers that are
// shown each element and pick theirs by key; the third asks only whether a save was found. Amounts
// are added to what the wallets hold, so a second run over the same save would pay twice, while
// levels are overwritten. Changes are announced by events set on the changed entities. Nothing is
// written to the store here: the routine that the adapter starts asks for the save some frames
// later.
struct SpecialProjectCurrencyHelper {
    int amount = 0;
    int upgradeAmount = 0;
    int totalUpgradesNumber = 0;
    int currentLevelIndex = 0;
};
RECORD(SpecialProjectCurrencyHelper, amount, upgradeAmount, totalUpgradesNumber, currentLevelIndex);

struct LootBoxCollection {
    // These numbers stand in the saved entries, so they must not be renumbered. An entry of
    // another type adds no boxes.
    static constexpr int regular = 0;
    static constexpr int premium = 1;

    int type = regular;
    int amount = 0;
};
RECORD(LootBoxCollection, type, amount);

namespace {

/// The earlier edition never held less than nothing, so an amount below zero comes from a damaged save and adds
/// nothing.
class LoadCurrenciesInitSystem final : public Importer {
    void Import(const std::string& key, const std::string& text) override {
        if (KeyMatches(key, "Donate")) {
            // This text is a bare number. It is trimmed because std::from_chars skips no white
            // space in front, and a space behind would fail the check on the end.
            ImportDiamonds(Trim(text));
        } else if (KeyMatches(key, "PlayerCity")) {
            ReadOrSkip(text, [this](const DataReader& city) { ImportMoney(city.Member("Item2").As<double>()); });
        } else if (KeyMatches(key, "SpecialProject", 15)) {
            ReadOrSkip(text,
                       [this](const DataReader& saved) { ImportProject(saved.As<SpecialProjectCurrencyHelper>()); });
        } else if (KeyMatches(key, "LootBox Controller")) {
            // The whole list is converted before the first box is added, so an entry that throws
            // cannot leave half of the list imported.
            ReadOrSkip(text, [this](const DataReader& saved) {
                for (const auto& entry : saved.Member("Item3").As<std::vector<LootBoxCollection>>()) ImportBoxes(entry);
            });
        }
    }

    void ImportDiamonds(std::string_view text) const {
        int count = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
        // The number must fill the text: "12x" stops at the x and adds nothing. One too large for
        // an int is an error too, not a capped amount.
        if (error != std::errc() || end != text.end() || count < 0) return;
        for (auto [global, wallet] : diamonds) {
            wallet.diamonds = SaturatingAdd(wallet.diamonds, count);
            global.Set<DiamondsChangedEvent>();
        }
    }

    void ImportMoney(double amount) const {
        // NaN has to be caught by the first test, since it compares false with 0 and would pass
        // the second into the wallet.
        if (!std::isfinite(amount) || amount < 0) return;
        for (const EntityHandle global : money) AddMoney(global, amount);
    }

    /// The project starts anew, so what was spent on it is paid back.
    void ImportProject(const SpecialProjectCurrencyHelper& saved) const {
        // With 5 upgrades in total, an upgradeAmount of 2 and an amount of 10, this is 15 + 4 + 4
        // + 10 = 33. A record of zeros still pays 4. The leading 3.0 makes the whole sum a double,
        // so large saved numbers cannot overflow an int on the way.
        const int refund =
            TruncateToInt(3.0 * saved.totalUpgradesNumber + 2.0 * saved.upgradeAmount + 4 + saved.amount);
        if (refund < 0) return;
        for (auto [global, wallet] : projectCurrency) {
            wallet.amount = SaturatingAdd(wallet.amount, refund);
            global.Set<SPCurrencyChangedEvent>();
        }
    }

    void ImportBoxes(const LootBoxCollection& entry) const {
        if (entry.amount < 0) return;
        if (entry.type == LootBoxCollection::regular) AddBoxes(regularBoxes, entry.amount);
        if (entry.type == LootBoxCollection::premium) AddBoxes(premiumBoxes, entry.amount);
    }

    template <class Kind>
    using Boxes = EntityFilter<With<Kind>, AmountIntComponent>;

    template <class Kind>
    static void AddBoxes(const Boxes<Kind>& boxes, int amount) {
        for (auto [box, owned] : boxes) {
            owned.value = SaturatingAdd(owned.value, amount);
            box.template Set<LootBoxAmountChangedEvent>();
        }
    }

    EntityFilter<GlobalComponent, With<MoneyComponent>> money{this};
    EntityFilter<GlobalComponent, DiamondsComponent> diamonds{this};
    EntityFilter<GlobalComponent, SPCurrencyComponent> projectCurrency{this};
    Boxes<LootBoxComponent> regularBoxes{this};
    Boxes<LootBoxPremiumComponent> premiumBoxes{this};
};

/// The earlier edition had one level for a whole city. The town takes it, and the factory and the lines a little more.
class LoadTradingCitiesInitSystem final : public Importer {
    void Import(const std::string& key, const std::string& text) override {
        // The limit of 7 leaves three characters beside "City". It also keeps out "PlayerCity",
        // which holds the same word but belongs to the currencies.
        if (!KeyMatches(key, "City", 7)) return;
        ReadOrSkip(text, [&](const DataReader& saved) {
            const int level = saved.Member("Item1").As<int>();
            if (level <= 0) return;
            for (auto [town, city] : towns) {
                if (!Names(key, city)) continue;
                SetLevel(town, level);
                ImportFamily(city, level);
            }
        });
    }

    /// "City10" does not name City1.
    static bool Names(const std::string& key, CityId city) {
        const std::string_view name = NameOf(city.type);
        const std::size_t place = key.find(name);
        // When the name ends the key, the index equals the key's size, where a const std::string
        // yields a null character, which is no digit. The cast is needed because std::isdigit is
        // undefined for a negative char.
        return place != key.npos && !std::isdigit(static_cast<unsigned char>(key[place + name.size()]));
    }

    static void SetLevel(EntityHandle part, int levelIndex) {
        auto& level = part.Get<LevelComponent>();
        level.levelIndex = std::min(levelIndex, level.maxLevel - 1);
        part.Set<LevelUpEvent>();
    }

    // Drawn anew at each call, so a factory and its lines may get different bonuses. The sum
    // saturates because a wrapped one would be negative, and the cap in SetLevel would let it
    // through.
    int WithBonus(int level) const { return SaturatingAdd(level, random->Range(10, 40)); }

    void ImportFamily(CityId city, int level) const {
        for (auto [factory, factoryCity, reached, quality] : factories) {
            if (factoryCity != city) continue;
            SetLevel(factory, WithBonus(level));
            // Must follow SetLevel: the research is counted for the level now reached, with bonus
            // and cap, not for the saved one.
            const double earned = ResearchEarned(quality, reached.levelIndex);
            for (auto [global, wallet] : research) wallet.researchPoint = SaturatingAdd(wallet.researchPoint, earned);
        }
        for (auto [line, lineCity, own] : lines) {
            // Compared with the town's level without the bonus. At level 45, a line with an
            // implementationLevelIndex of 50 is left as it is, even if a bonus would have lifted
            // it past 50.
            if (lineCity != city || own.implementationLevelIndex > level) continue;
            SetLevel(line, WithBonus(level));
            if (line.Has<LockComponent>()) SetLocked(line, false);
        }
        for (auto [tradingCity, id] : tradingCities) {
            if (id != city) continue;
            // Opened here, so that the request costs nothing: the player has paid for this factory once.
            if (tradingCity.Has<LockComponent>()) opener.Open(tradingCity);
            tradingCity.Set<BuyFactoryEvent>();
        }
    }

    // Adds up the rewards of the steps already passed, 25 levels apart: at level index 60, steps 1
    // and 2 (25 and 50) count and step 3 (75) does not. Null rewards and those without an amount
    // are passed over.
    static double ResearchEarned(const QualityRewardsComponent& quality, int levelIndex) {
        constexpr int levelsPerStep = 25;
        double points = 0;
        for (const auto& [step, reward] : quality.rewards) {
            if (step * levelsPerStep > levelIndex || !reward || !reward->HasComponent<AmountIntComponent>()) continue;
            points += reward->GetComponent<AmountIntComponent>().value;
        }
        return points;
    }

    EntityFilter<CityId, With<CityComponent, LevelComponent>> towns{this};
    EntityFilter<CityId, FactoryComponent, LevelComponent, QualityRewardsComponent> factories{this};
    EntityFilter<CityId, LevelComponent, With<TransportTypeComponent>> lines{this};
    EntityFilter<CityId, With<TradingCityComponent>> tradingCities{this};
    EntityFilter<GlobalComponent, ResearchPointComponent> research{this};
    CityOpener opener{this};
    Injected<Random> random{this};
};

namespace SaveLoad::Adapter {

// Needs no element of the save, so it is a plain init system. Without a found save the tutorials
// stay untouched.
class LoadTutorialInitSystem final : public IInitSystem {
public:
    void Init() override {
        if (found.Empty()) return;
        for (const EntityHandle tutorial : tutorials) {
            tutorial.Set<TutorialSkipEvent>();
            tutorial.Set<TutorialCompleteState>();
        }
    }

private:
    EntityFilter<VRKOldSaveFoundedEvent> found{this};
    EntityFilter<With<TutorialComponent, TutorialStepsContainer>> tutorials{this};
};

}  // namespace SaveLoad::Adapter
}  // namespace

void RegisterImportOfProgress(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SaveLoadAdapterSystemGroupType::VRK_Old;
    // An importer that ran before the adapter would find no event entity and import nothing,
    // without any error. The three have no order among themselves.
    systems.Add<LoadCurrenciesInitSystem>(group).UpdateAfter("VRKOldLoadAdapterInitSystem");
    systems.Add<LoadTradingCitiesInitSystem>(group).UpdateAfter("VRKOldLoadAdapterInitSystem");
    systems.Add<SaveLoad::Adapter::LoadTutorialInitSystem>(group).UpdateAfter("VRKOldLoadAdapterInitSystem");
}
