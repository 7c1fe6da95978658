// The line `pace session|days MOST_DAYS [without TOPIC...]`: plays a fresh game as `play` does, with no purchase and
// no video, and prints how the game paces the player, one measure a line as `name value`. scripts/pacing puts three
// seeds side by side.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/moves.h"
#include "economy/modifiers/components.h"
#include "economy/trading/family.h"
#include "entities/operations.h"

namespace {

/// A player's turn in each frame, so that long runs take no longer than they must.
constexpr double step = 1.0 / 4;
constexpr double minute = 60;
constexpr double hour = 60 * minute;
/// A year of three visits a day.
constexpr int mostPacedDays = 365;

/// What the player can see of the economy at a glance.
class Economy {
public:
    explicit Economy(EntityWorld& world) : globals(world), cities(world), parts(world), prices(world), sales(world) {}

    double Money() const { return FindEntity(globals).Get<MoneyComponent>().money; }

    /// A town has sold cargo, and its money waits to be collected.
    bool HasSold() const { return sales.Any(); }

    int OpenCities() const {
        int open = 0;
        for (auto [tradingCity, city, info] : cities) open += tradingCity.Has<FactoryBoughtState>() ? 1 : 0;
        return open;
    }

    /// The smallest price among the next levels of the open cities' parts and the next city.
    double CheapestPrice() const {
        double cheapest = std::numeric_limits<double>::infinity();
        for (auto [tradingCity, city, info] : cities) {
            if (!tradingCity.Has<FactoryBoughtState>()) cheapest = std::min(cheapest, info.factoryCost);
        }
        for (auto [part, city, level, price] : prices) {
            if (!level.IsLast() && IsOpen(city)) cheapest = std::min(cheapest, price.CurrentValue);
        }
        return cheapest;
    }

    enum Part { Factory, Town, Delivery };

    /// For each open city, the part that holds it back.
    std::map<int, Part> Bottlenecks() const {
        std::map<int, std::array<double, 3>> output;
        for (auto [part, city, level, table, productivity] : parts) {
            if (!IsOpen(city)) continue;
            const Part kind = table.isDelivery ? Delivery : part.Has<FactoryComponent>() ? Factory : Town;
            if (!table.isDelivery && !part.Has<FactoryComponent>() && !part.Has<CityComponent>()) continue;
            output[static_cast<int>(city.type)][kind] += productivity.productivity;
        }
        std::map<int, Part> slowest;
        for (const auto& [city, three] : output) {
            slowest[city] = static_cast<Part>(std::ranges::min_element(three) - three.begin());
        }
        return slowest;
    }

private:
    bool IsOpen(CityId city) const {
        for (auto [tradingCity, id, info] : cities) {
            if (id == city) return tradingCity.Has<FactoryBoughtState>();
        }
        return false;
    }

    EntityFilter<GlobalComponent> globals;
    EntityFilter<CityId, TradingCityComponent> cities;
    EntityFilter<CityId, LevelComponent, ProductivityLevelsComponent, ProductivityComponent> parts;
    EntityFilter<CityId, LevelComponent, UpgradeCostComponent> prices;
    EntityFilter<With<CityComponent, CollectComponent>> sales;
};

/// Counts which part holds each open city back, sampled as the game goes.
class BottleneckLog {
public:
    void Sample(const Economy& economy) {
        for (const auto& [city, part] : economy.Bottlenecks()) {
            ++shares[part];
            const auto last = lastPart.find(city);
            if (last != lastPart.end() && last->second != part) ++changes;
            lastPart[city] = part;
        }
    }

    std::string Print() const {
        const double all = std::max(1, shares[0] + shares[1] + shares[2]);
        return fmt::format(
            "bottleneck-factory-% {:.0f}\nbottleneck-town-% {:.0f}\nbottleneck-delivery-% {:.0f}\n"
            "bottleneck-changes {}\n",
            100 * shares[0] / all, 100 * shares[1] / all, 100 * shares[2] / all, changes);
    }

private:
    std::array<int, 3> shares{};
    std::map<int, Economy::Part> lastPart;
    int changes = 0;
};

/// One long visit, from the first tap: how soon money comes, how long the player waits, and when cities 2 and 3 open.
std::string Session(Driver& driver, const Moves& moves) {
    const Economy economy(driver.Region());
    constexpr double firstMinutes = 10 * minute;
    constexpr double most = 90 * minute;
    double time = 0;
    double factoryAt = -1;
    double incomeAt = -1;
    double lastAffordable = 0;
    double longestWait = 0;
    double lastMoney = economy.Money();
    std::array<double, 11> openedAt{};
    int open = 0;
    const auto watch = [&] {
        const double money = economy.Money();
        if (factoryAt < 0 && economy.OpenCities() > 0) factoryAt = time;
        if (factoryAt >= 0 && incomeAt < 0 && economy.HasSold()) incomeAt = time;
        if (time <= firstMinutes) {
            // Money that went since the last frame was spent on something, which was therefore affordable.
            if (money < lastMoney || economy.CheapestPrice() <= money) lastAffordable = time;
            longestWait = std::max(longestWait, time - lastAffordable);
        }
        for (const int now = economy.OpenCities(); open < now;) openedAt[++open] = time;
        lastMoney = money;
        time += step;
    };
    while (time < most && open < 3) PlayFor(driver, moves, minute, step, watch);
    const auto minutes = [&](int city) {
        return openedAt[city] > 0 || city == 1 ? fmt::format("{:.1f}", openedAt[city] / minute) : "never";
    };
    return fmt::format("first-income-s {:.1f}\nlongest-wait-s {:.1f}\ncity2-minute {}\ncity3-minute {}\n",
                       incomeAt - factoryAt, longestWait, minutes(2), minutes(3));
}

/// Days as "3,5,8".
void AddDay(std::string& days, int day) {
    days += fmt::format("{}{}", days.empty() ? "" : ",", day);
}

std::string OrNone(const std::string& days) {
    return days.empty() ? "none" : days;
}

/// Three ten-minute visits a day, at eight, two and eight, and the game closed in between.
std::string Days(Driver& driver, const Moves& moves, int mostDays) {
    const Economy economy(driver.Region());
    constexpr std::array<double, 3> awayAfterVisit{6 * hour, 6 * hour, 12 * hour};
    constexpr double visit = 10 * minute;
    BottleneckLog bottlenecks;
    std::array<int, 11> openedOn{};
    std::array<int, 11> openedInVisit{};
    int open = 0;
    int day = 1;
    int visits = 0;
    std::string idleDays;
    std::string closedDays;
    bool affordable = false;
    bool bought = false;
    double lastMoney = economy.Money();
    double sinceSample = 0;
    const auto watch = [&] {
        const double money = economy.Money();
        bought = bought || money < lastMoney;
        lastMoney = money;
        for (const int now = economy.OpenCities(); open < now;) {
            openedOn[++open] = day;
            openedInVisit[open] = visits;
        }
        if ((sinceSample += step) >= 10) {
            sinceSample = 0;
            bottlenecks.Sample(economy);
            affordable = affordable || economy.CheapestPrice() <= money;
        }
    };
    for (; day <= mostDays && open < 10; ++day) {
        bought = false;
        affordable = false;
        for (const double away : awayAfterVisit) {
            ++visits;
            PlayFor(driver, moves, visit, step, watch);
            driver.Away(away - visit);
            lastMoney = economy.Money();
        }
        if (!bought && !affordable) AddDay(closedDays, day);
        if (!bought) AddDay(idleDays, day);
    }
    std::string printed;
    for (int city = 2; city <= 10; ++city) {
        const bool opened = openedOn[city] > 0;
        printed +=
            fmt::format("city{}-day {}\ncity{}-visit {}\n", city, opened ? std::to_string(openedOn[city]) : "never",
                        city, opened ? std::to_string(openedInVisit[city]) : "never");
    }
    return printed +
           fmt::format("days-nothing-to-buy {}\ndays-nothing-bought {}\ndays-played {}\n", OrNone(closedDays),
                       OrNone(idleDays), day - 1) +
           bottlenecks.Print();
}

std::string Pace(Driver& driver, Arguments& arguments) {
    const std::string_view kind = arguments.Word("session or days");
    Require(kind == "session" || kind == "days", "pace measures a session or days, not {}", kind);
    const int mostDays = kind == "days" ? arguments.Count("MOST_DAYS", mostPacedDays) : 0;
    std::vector<std::string> without;
    if (!arguments.AtEnd()) {
        Require(arguments.Word("without") == "without", "expected `without TOPIC...`");
        const std::vector<std::string> known = MoveTopics();
        while (!arguments.AtEnd()) {
            const std::string topic(arguments.Word("TOPIC"));
            Require(std::ranges::find(known, topic) != known.end(), "no topic {}", topic);
            without.push_back(topic);
        }
    }
    const Moves moves = AllMoves(driver, without);
    return kind == "session" ? Session(driver, moves) : Days(driver, moves, mostDays);
}

}  // namespace

void AddPaceCommand(Driver& driver) {
    driver.commands["pace"] = Pace;
}
