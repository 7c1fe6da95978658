// Turns the game's own events into analytics events, which the sinks send later in the same pass. Dashboards know the
// events by these names, odd ones included.

#include <algorithm>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/boosts/components.h"
#include "economy/trading/family.h"
#include "engine/base/integers.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "entities/operations.h"
#include "persistence/analytics/components.h"
#include "persistence/services/components.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/components.h"
#include "progression/tutorial/components.h"
#include "progression/visitors/components.h"
#include "ui/framework/components.h"
#include "ui/modals/components.h"
#include "ui/screens/components.h"

namespace {

// Filters here watch for event components, and each match, or each non-empty filter, becomes an
// event entity built by the Report overloads of a shared base. All of them get the type Log, so
// the statistics sink treats them as design events unless they carry a body. Bodies come from
// Standing, which reads the wallet, the income, the time and the factory levels at the moment of
// the report. The ad handler also keeps a counter, which rises with each reported video and is
// emptied when the total goes out.
class Producer : public IRunSystem {
protected:
    // Returns the handle so that the other overloads and ReportTotals can put a value or a body on
    // the same entity. Left as it is, the event has neither, and the sinks send its name alone.
    EntityHandle Report(std::string name) const {
        const EntityHandle event = NewEventEntity(World());
        event.Set(EventTypeComponent{LogType::Log});
        event.Set(EventNameComponent{std::move(name)});
        return event;
    }

    // A 0 is stored like any other number, but ValueOf in the sinks reads it as no value. A
    // tutorial step with index 3 arrives with 3, and one with index 0 arrives as a bare name.
    void Report(std::string name, int value) const { Report(std::move(name)).Set(EventIntValueComponent{value}); }
    void Report(std::string name, EventBody body) const {
        Report(std::move(name)).Set(EventDictionaryValueComponent{std::move(body)});
    }
};

/// The session count has already gone up in this pass, and the time is still that of the session that has ended.
class AnalyticsSessionHandler final : public Producer {
public:
    void Run() override {
        // Counts up to 5 are reported: a count of 5 gives "session:5:duration" and a count of 6
        // gives nothing.
        constexpr int firstUnreported = 6;
        // The return event only opens the gate. Two of them in one pass would still give one
        // report for each session entity.
        if (returns.Empty()) return;
        for (auto [session, played, number] : sessions) {
            if (number.count >= firstUnreported) continue;
            Report(fmt::format("session:{}:duration", number.count), TruncateToInt(played.time));
        }
    }

private:
    EntityFilter<ApplicationOfflineProcessedEvent> returns{this};
    EntityFilter<ApplicationSessionTimeComponent, ApplicationSessionCountComponent> sessions{this};
};

class AnalyticsAdsHandler final : public Producer {
public:
    void Run() override {
        // The totals go first. A video that completes in the same pass as the return is counted
        // after the reset to 0, and so belongs to the next total.
        if (returns.Any()) ReportTotals();
        // These filters are asked only whether they match, so two completed videos of one kind in
        // a pass make one report and raise the counter by 1. Boosts are looped over instead,
        // because the name depends on each boost's data.
        if (offline.Any()) ReportVideo("ad:offline");
        if (barges.Any()) ReportVideo("ad:vipShip");
        if (extraIncome.Any()) ReportVideo("ad:extraIncome");
        if (roulettes.Any()) ReportVideo("ad:roulette");
        for (auto [boost, data] : boosts) {
            // A boost without data is neither reported nor counted.
            if (data.boostData) ReportVideo("ad:boost:" + LowerCased(NameOf(data.boostData->boostType)));
        }
        if (diamondPacks.Any()) ReportVideo("ad:diamonds");
        if (lootBoxes.Any()) ReportVideo("ad:lootBox");
    }

private:
    // The kind and the completion event must sit on the same entity. With everything inside With
    // there is no component to read, only a presence to test.
    template <class... Kind>
    using Watched = EntityFilter<With<Kind..., RewardedVideoCompleteEvent>>;

    void ReportTotals() const {
        for (auto [entity, videos] : counters) {
            const EntityHandle event = Report("session:ad:total");
            // Takes the count and resets it in one step: 3 videos send 3 and leave 0. With none,
            // the event still goes out, but without a value component.
            if (videos.count != 0) event.Set(EventIntValueComponent{std::exchange(videos.count, 0)});
        }
    }

    // Reporting and counting belong together. A new kind of video has to go through here, or the
    // next total leaves it out.
    void ReportVideo(std::string name) const {
        Report(std::move(name));
        for (auto [entity, videos] : counters) videos.count = SaturatingAdd(videos.count, 1);
    }

    EntityFilter<ApplicationOfflineProcessedEvent> returns{this};
    EntityFilter<AnalyticsAdsSessionCount> counters{this};
    Watched<OfflineComponent> offline{this};
    Watched<BargaComponent> barges{this};
    Watched<ExtraIncomeAdsComponent> extraIncome{this};
    Watched<RouletteComponent> roulettes{this};
    EntityFilter<BoostDataComponent, With<BoostComponent, RewardedVideoCompleteEvent>> boosts{this};
    Watched<DiamondPackComponent> diamondPacks{this};
    Watched<LootBoxComponent, ShopPackComponent> lootBoxes{this};
};

class AnalyticsPageShowHandler final : public Producer {
public:
    // A page with a fixed name is reported once a pass, however many show events there are. The
    // two shop loops report every event, since part of the name comes from the event itself.
    void Run() override {
        if (cruiseShip.Any()) ReportPage("CruiseShip");
        if (dailyPack.Any()) ReportPage("DailyPack");
        for (auto [entity, request] : shop) ReportPage(fmt::format("Shop:{}", NameOf(request.transitionType)));
        for (auto [entity, tab] : shopTabs) ReportPage("Shop:Tab:" + tab.tabName);
        if (noAds.Any()) ReportPage("No_Ads");
        if (extraIncome.Any()) ReportPage("Extra_Income");
        if (extraOffline.Any()) ReportPage("Extra_Offline");
        if (crossPromo.Any()) ReportPage("CrossPromo");
        if (incomeAds.Any()) ReportPage("IncomeAds");
        if (roulette.Any()) ReportPage("Roulette");
    }

private:
    void ReportPage(const std::string& page) const { Report("ui:show:" + page); }

    EntityFilter<CruiseShipModalRef, ModalShowEvent> cruiseShip{this};
    EntityFilter<DailyPackScreenShowEvent> dailyPack{this};
    EntityFilter<ShopScreenShowEvent> shop{this};
    EntityFilter<ShopTabShowEvent> shopTabs{this};
    EntityFilter<NoAdsShowEvent> noAds{this};
    EntityFilter<ExtraIncomeShowEvent> extraIncome{this};
    EntityFilter<ExtraOfflineShowEvent> extraOffline{this};
    EntityFilter<CrossPromoModalShowEvent> crossPromo{this};
    EntityFilter<ExtraIncomeAdsComponent, ModalShowEvent> incomeAds{this};
    EntityFilter<RouletteScreenShowEvent> roulette{this};
};

class AnalyticsHardSpendingHandler final : public Producer {
public:
    void Run() override {
        // The pack's type is carried by the name alone; the event has no value, so the size of the
        // pack is not sent.
        for (auto [entity, pack] : packs) Report(fmt::format("shop:soft:{}", NameOf(pack.type)));
    }

private:
    EntityFilter<MoneyPackTypeComponent, With<MoneyPackComponent, RewardsReceiveEvent>> packs{this};
};

class AnalyticsDailyBonusHandler final : public Producer {
public:
    void Run() override {
        // One report for each matching entity. Nothing on the entity is read, so the loop needs
        // just the count.
        for (int left = managers.EntityCount(); left > 0; --left) Report("daily:received");
    }

private:
    EntityFilter<DailyPacksManagerComponent, RewardsReceiveEvent> managers{this};
};

class AnalyticsCrossPromoHandler final : public Producer {
public:
    void Run() override {
        for (int left = requests.EntityCount(); left > 0; --left) Report("crossPromo:install");
    }

private:
    EntityFilter<ReviewRequestEvent> requests{this};
};

class AnalyticsTutorialProgressionHandler final : public Producer {
public:
    void Run() override {
        for (auto [tutorial, step] : tutorials) Report("Tutorial_step_complete", step.index);
    }

private:
    EntityFilter<TutorialStepIndexComponent, With<TutorialStepsContainer, TutorialStartStepEvent>> tutorials{this};
};

/// How far the player has come: the wallet, the time played, and the levels of the factories that pass `Terms`.
template <class... Terms>
class Standing {
public:
    explicit Standing(System* owner) : globals(owner), factories(owner) {}

    // The totals are sums that start from zero, so their three keys are in the body even when no
    // global entity matches.
    EventBody Body() const {
        double money = 0;
        double income = 0;
        TimeSpan played;
        for (auto [global, wallet, total, time] : globals) {
            money += wallet.money;
            income += total.production;
            played += time.gameTime;
        }
        std::vector<std::pair<TradingCityType, int>> levels;
        for (auto [factory, city, level] : factories) levels.emplace_back(city.type, level.levelIndex);
        // Pairs sort by city and then by level. Two factories of one city at levels 7 and 3 come
        // out as 3, 7, and the assignments below leave 7 under the city's name, whatever order the
        // entities came in.
        std::ranges::sort(levels);

        // AnalyticsTradingCityFinishHandler reads PlayingTime back with std::get<double>, so the
        // value must stay a double.
        EventBody body{{"Soft", money}, {"Income", income}, {"PlayingTime", played.TotalMinutes()}};
        for (const auto& [city, level] : levels) body[std::string(NameOf(city))] = level;
        return body;
    }

private:
    EntityFilter<GlobalComponent, MoneyComponent, ProductionComponent, TimeComponent> globals;
    EntityFilter<FactoryComponent, CityId, LevelComponent, Terms...> factories;
};

class AnalyticsFactoryUnlockedHandler final : public Producer {
public:
    void Run() override {
        for (int left = justBought.EntityCount(); left > 0; --left) {
            // This is the state at the time of the report, not a running count: two cities bought
            // in one pass, with four now open, send 4 twice.
            Report("progression:numberOfFactories", open.EntityCount());
            // The first open city sends only the number above. The body goes out from the second
            // one on.
            if (open.EntityCount() >= 2) Report("progression:factoryUnlock", standing.Body());
        }
    }

private:
    EntityFilter<TradingCityComponent, FactoryBoughtState, LockChangedEvent, BuyFactoryEvent> justBought{this};
    EntityFilter<TradingCityComponent, Without<LockComponent>> open{this};
    // Lists the levels of unlocked factories only, while the Standing<> of the city finish handler
    // takes in locked ones too.
    Standing<Without<LockComponent>> standing{this};
};

class AnalyticsTradingCityFinishHandler final : public Producer {
public:
    void Run() override {
        for (auto [part, city] : maxedParts) {
            // MaxUpgradeState must already be on the part that raised the event, or that part
            // itself would keep its city unfinished here.
            if (!IsFinished(city)) continue;
            EventBody body = standing.Body();
            // The playing time goes out here as FormatFixed writes it with 2 decimals, while the
            // factory unlock event keeps the plain number under the same key.
            body["PlayingTime"] = FormatFixed(std::get<double>(body["PlayingTime"]), 2);
            Report(fmt::format("progression:tradingCityFinish:{}", NameOf(city.type)), std::move(body));
        }
    }

private:
    template <class Part>
    using Unfinished = EntityFilter<Part, CityId, Without<MaxUpgradeState>>;

    // Looks for a part that is not yet at its top. A city that has no part of some kind passes the
    // test for that kind.
    bool IsFinished(CityId city) const {
        return FindInCity(factories, city).IsNull() && FindInCity(towns, city).IsNull() &&
               FindInCity(lines, city).IsNull();
    }

    EntityFilter<CityId, TradingCityPartMaxUpgradedEvent> maxedParts{this};
    Unfinished<FactoryComponent> factories{this};
    Unfinished<CityComponent> towns{this};
    Unfinished<TransportComponent> lines{this};
    Standing<> standing{this};
};

}  // namespace

void RegisterAnalyticsProducers(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    // The sinks read these events later in the same pass, so a producer has to be in a group that
    // runs before theirs. That holds for the city finish handler's different group as well.
    constexpr auto group = AnalyticsSystemGroupType::Default;
    systems.Add<AnalyticsSessionHandler>(group).Handler();
    systems.Add<AnalyticsFactoryUnlockedHandler>(group).Handler();
    systems.Add<AnalyticsTutorialProgressionHandler>(group).Handler();
    systems.Add<AnalyticsPageShowHandler>(group).Handler();
    systems.Add<AnalyticsHardSpendingHandler>(group).Handler();
    systems.Add<AnalyticsDailyBonusHandler>(group).Handler();
    systems.Add<AnalyticsCrossPromoHandler>(group).Handler();
    systems.Add<AnalyticsAdsHandler>(group).Handler();
    systems.Add<AnalyticsTradingCityFinishHandler>(ServiceSystemGroupType::Default).Handler();
}
