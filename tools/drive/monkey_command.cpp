// The line `monkey SECONDS [FROM]`: a careless player taps whatever is in sight, presses back, leaves, turns the clock
// either way, and kills the game, while the game is watched for the faults that no player should ever meet.

#include <cmath>
#include <map>
#include <set>

#include "core/bridge/hybrid_entity.h"
#include "core/components.h"
#include "core/worlds/controllers.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/late_game.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "economy/trading/components.h"
#include "engine/controls/controls.h"
#include "entities/components.h"
#include "entities/registry.h"
#include "ui/framework/ui_system.h"

namespace {

/// Game time in which a vehicle on the move, loading or unloading must change its state: far more than a round lasts.
constexpr double stallSeconds = 5 * 60;
/// Game time for which a waiting vehicle may see a full load or room for one and still not take it.
constexpr double readySeconds = 60;
/// Back presses after which the map must be reached from anywhere.
constexpr int backPresses = 8;

/// What a load recognises an entity by, as text: its main identifier's type and its further identifiers.
std::string IdentityOf(const ComponentList& components) {
    std::string main;
    std::vector<std::string> further;
    for (const ComponentValue& value : components) {
        const Marks marks = value.Type().marks;
        if (marks.Has(Marks::IdentifierMainComponent)) main = value.Type().name;
        if (marks.Has(Marks::IdentifierComponent)) {
            further.push_back(
                fmt::format("{}{}", value.Type().name, value.Type().IsTag() ? "" : ComponentToJson(value)));
        }
    }
    if (main.empty()) return {};
    std::ranges::sort(further);
    for (const std::string& part : further) main += " " + part;
    return main;
}

std::string IdentityOf(EntityHandle entity) {
    return IdentityOf(entity.CopyComponentValues());
}

/// The entities that a load merges the save into: those that every start makes from presets. Each must stay one of
/// a kind, or the next load would take the save for one of them and leave the other as it was.
std::set<std::string> StartIdentities(const Game& game) {
    PresetList presets = game.Region().presetsContainer->AutoInitPresets();
    for (const HybridEntity* bridge : game.engine.scene.Root().GetBehavioursInChildren<HybridEntity>()) {
        const bool inRegion = !bridge->worldController || bridge->worldController.Get() == &game.Region();
        if (inRegion && bridge->entityPreset) presets.push_back(bridge->entityPreset);
    }
    std::set<std::string> identities;
    const auto isRestored = [](const ComponentValue& value) {
        return !value.Type().marks.Has(Marks::EventComponent | Marks::SharedDataComponent | Marks::UnSavableComponent);
    };
    for (const EntityPreset* preset : presets) {
        if (preset->HasComponent<UnSavableEntityComponent>() ||
            std::ranges::none_of(preset->Components(), isRestored)) {
            continue;
        }
        if (std::string identity = IdentityOf(preset->Components()); !identity.empty()) identities.insert(identity);
    }
    return identities;
}

/// What a vehicle is doing; it changes whenever the vehicle moves, waits for something else, or turns.
std::string VehicleState(EntityHandle vehicle) {
    std::string state =
        fmt::format("{}", static_cast<int>(vehicle.Get<VehicleDirectionComponent>().vehicleDirectionType));
    for (const auto& [type, mark] : {std::pair{&componentType<WaitLoadingState>, 'w'},
                                     {&componentType<LoadingState>, 'l'},
                                     {&componentType<WaitUnloadingState>, 'u'},
                                     {&componentType<UnloadingState>, 'U'}}) {
        if (vehicle.Has(*type)) state += mark;
    }
    if (vehicle.Has<SplineInfoComponent>())
        state += fmt::format(" {}", vehicle.Get<SplineInfoComponent>().currentDistance);
    return state;
}

class Monkey {
public:
    /// Draws from the run's seed and the pass at which the line begins.
    Monkey(Driver& driver, std::uint64_t pass)
        : driver(driver), seed(driver.options.platform.seed), random((seed ^ (pass << 32)) * 0x2545f4914f6cdd1d + 7) {}

    void Play(double seconds) {
        if (!driver.IsRunning()) driver.Start();
        singles = StartIdentities(driver.GetGame());
        Check();
        while (played < seconds) {
            ++turn;
            Turn();
            Check();
        }
    }

private:
    void Turn() {
        const double draw = random.Value();
        if (draw < 0.70) return TapSomething();
        if (draw < 0.80) return Back();
        if (draw < 0.90) return Wait(random.Range(0.5, 5.0));
        if (draw < 0.93) return GoAway();
        if (draw < 0.96) return BackToMap();
        if (draw < 0.98) return Restart(/*saveFirst=*/random.Value() < 0.5);
        return Wait(random.Range(30.0, 120.0), 0.25);
    }

    /// Any button in sight, on the interface or in the world. One in the world is brought into view first, as a
    /// player scrolls to it, and may turn out to be covered there.
    void TapSomething() {
        std::vector<Ref<Button>> buttons;
        for (Button* button : driver.GetGame().engine.scene.Root().GetBehavioursInChildren<Button>()) {
            if (Hands::Obstacle(button->object).empty()) buttons.emplace_back(button);
        }
        if (buttons.empty()) return Wait(1);
        const Ref<Button> button = buttons[static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())))];
        Hands hands(driver);
        Note(fmt::format("tap {}", hands.PathOf(button->object)));
        const Canvas* canvas = button->object.GetBehaviourInParents<Canvas>();
        if (!canvas || canvas->worldSpace) {
            hands.Reveal((canvas ? canvas->object : button->object).Position());
            if (!button || !Hands::Obstacle(button->object).empty()) return;
        }
        ++taps;
        const double seconds = random.Value() < 0.1 ? random.Range(0.3, 2.0) : 0;
        try {
            hands.Press(button->object, seconds);
        } catch (const std::exception& error) {
            // What moves may be hidden or covered by the time the finger gets there; the game did nothing wrong.
            if (!std::string_view(error.what()).starts_with("it is ")) throw;
        }
        Settle();
    }

    void Back() {
        Note("key back");
        ++backs;
        Hands(driver).PressBack();
        Settle();
    }

    /// Away for a moment, for hours, or with the clock set back by up to a day.
    void GoAway() {
        const double draw = random.Value();
        const double seconds = draw < 0.4   ? random.Range(0.0, 60.0)
                               : draw < 0.8 ? random.Range(60.0, 3.0 * 86400)
                                            : -random.Range(1.0, 86400.0);
        Note(fmt::format("away {:.0f}", seconds));
        ++aways;
        driver.Away(seconds);
        Settle();
    }

    void BackToMap() {
        Note("back to the map");
        for (int press = 0; press < backPresses && !OnMap(); ++press) {
            Hands(driver).PressBack();
            Settle();
            if (!driver.IsRunning()) return;
        }
        Require(OnMap(), "{} back presses leave a screen or a modal open", backPresses);
        if (ExitDialogOpen()) {
            Hands(driver).PressBack();
            Settle();
        }
    }

    /// A saved game comes back whole; a killed one comes back as no more than it was.
    void Restart(bool saveFirst) {
        Note(saveFirst ? "save, kill and start" : "kill and start");
        ++restarts;
        if (saveFirst) driver.Away(0);
        const std::map<std::string, int> before = Levels();
        const Wallet wallet = ReadWallet();
        driver.Kill();
        if (random.Value() < 0.3) driver.clock.Advance(TimeSpan::FromSeconds(random.Range(-3600.0, 7200.0)));
        Start();
        Require(!driver.Platform().store.HasKey("save.damaged-1"), "the save was found damaged");
        const std::map<std::string, int> after = Levels();
        for (const auto& [identity, level] : before) {
            const auto found = after.find(identity);
            Require(found != after.end(), "{} is gone", identity);
            Require(saveFirst ? found->second == level : found->second <= level, "{} was at level {} and is at {}",
                    identity, level, found->second);
        }
        if (saveFirst) {
            Require(ReadWallet().diamonds == wallet.diamonds, "the diamonds were {} and are {}", wallet.diamonds,
                    ReadWallet().diamonds);
        }
    }

    void Wait(double seconds, double step = Driver::defaultStep) {
        Note(fmt::format("run {:.1f}", seconds));
        driver.Run(seconds, step);
        played += seconds;
        if (driver.GetGame().engine.QuitRequested()) Start();
    }

    /// Lets the game answer a tap; a quit that it asks for ends it, and the monkey starts it again.
    void Settle() { Wait(Hands::settleSeconds); }

    void Start() {
        if (driver.IsRunning()) driver.Quit();
        driver.Start();
        vehicles.clear();
    }

    struct Wallet {
        int diamonds = 0;
    };

    Wallet ReadWallet() const {
        Wallet wallet;
        for (auto [entity, diamonds] : EntityFilter<DiamondsComponent>(driver.Region()))
            wallet.diamonds = diamonds.diamonds;
        return wallet;
    }

    std::map<std::string, int> Levels() const {
        std::map<std::string, int> levels;
        for (auto [entity, level] : EntityFilter<LevelComponent>(driver.Region())) {
            if (std::string identity = IdentityOf(entity); !identity.empty()) levels[identity] = level.levelIndex;
        }
        return levels;
    }

    bool OnMap() const {
        const UISystem& interface = *driver.GetGame().Region().uiSystem;
        return !interface.HasActiveScreen() && (!interface.HasActiveModal() || ExitDialogOpen());
    }

    bool ExitDialogOpen() const {
        const SceneObject* dialog = driver.GetGame().Region().uiSystem->object.Find("ExitModal");
        return dialog && IsVisible(*dialog);
    }

    void Check() {
        EntityWorld& world = driver.Region();
        const auto currency = [](std::string_view name, double amount) {
            Require(std::isfinite(amount) && amount >= 0, "{} is {}", name, amount);
        };
        for (auto [entity, money] : EntityFilter<MoneyComponent>(world)) currency("the money", money.money);
        for (auto [entity, diamonds] : EntityFilter<DiamondsComponent>(world))
            currency("the diamonds", diamonds.diamonds);
        for (auto [entity, points] : EntityFilter<ResearchPointComponent>(world))
            currency("the research points", points.researchPoint);
        for (auto [entity, bank] : EntityFilter<ResearchPointBankComponent>(world))
            currency("a research bank", bank.researchPoint);
        for (auto [entity, project] : EntityFilter<SPCurrencyComponent>(world))
            currency("the project currency", project.amount);
        for (auto [entity, waiting] : EntityFilter<CollectComponent>(world))
            currency("a city's waiting money", waiting.amount);

        std::set<std::string> seen;
        for (const EntityHandle entity : world.Entities()) {
            const std::string identity = IdentityOf(entity);
            if (identity.empty()) continue;
            Require(seen.insert(identity).second || !singles.contains(identity), "two entities are {}", identity);
        }
        CheckVehicles();
    }

    /// A vehicle on the move, loading or unloading must get on. One that waits for cargo or for room may wait as long
    /// as the economy makes it, but not while what it waits for is there.
    void CheckVehicles() {
        EntityWorld& world = driver.Region();
        const double now = driver.GetGame().engine.time.unscaledTime;
        const EntityFilter<With<VehicleComponent, VehicleDirectionComponent, InitializedComponent<VehicleComponent>>,
                           Without<LockComponent, TransportLevelLockState>>
            inService(world);
        struct Suspect {
            EntityHandle vehicle;
            std::string identity;
            std::string state;
            double seconds = 0;
        };
        std::vector<Suspect> suspects;
        std::map<std::string, Watch> current;
        for (const EntityHandle vehicle : inService.Entities()) {
            const std::string identity = IdentityOf(vehicle);
            Watch watch{VehicleState(vehicle), now, now};
            const bool waiting = vehicle.Has<WaitLoadingState>() || vehicle.Has<WaitUnloadingState>();
            const bool ready = waiting && CouldGo(vehicle);
            if (const auto known = vehicles.find(identity);
                known != vehicles.end() && known->second.state == watch.state) {
                watch.since = known->second.since;
                watch.readySince = ready ? known->second.readySince : now;
            }
            Require(waiting || now - watch.since < stallSeconds, "{} has stood still for {:.0f} s ({})", identity,
                    now - watch.since, watch.state);
            if (now - watch.readySince >= readySeconds) {
                suspects.push_back({vehicle, identity, watch.state, now - watch.readySince});
                watch.readySince = now;
            }
            current.emplace(identity, watch);
        }
        vehicles = std::move(current);
        if (suspects.empty()) return;
        // Seen ready at every look, though it may have been served in between: the next pass tells.
        driver.Frame();
        for (const Suspect& suspect : suspects) {
            Require(VehicleState(suspect.vehicle) != suspect.state || !CouldGo(suspect.vehicle),
                    "{} has waited {:.0f} s for what is there ({})", suspect.identity, suspect.seconds, suspect.state);
        }
    }

    /// Whether its factory, free, holds a full load, or its city, free, has room for one.
    bool CouldGo(EntityHandle vehicle) const {
        const auto city = vehicle.Get<TradingCityTypeIdentifierComponent>();
        const double load = vehicle.Get<CapacityComponent>().maxCapacity;
        const bool loads = vehicle.Has<WaitLoadingState>();
        for (auto [stop, stopCity, stock] :
             EntityFilter<TradingCityTypeIdentifierComponent, CapacityComponent>(driver.Region())) {
            if (!(stopCity == city) || stop.Has<LoadingState>() || stop.Has<UnloadingState>()) continue;
            if (loads && stop.Has<CargoGeneratorComponent>()) return stock.amount >= load;
            if (!loads && stop.Has<CargoConsumerComponent>() && stock.maxCapacity - stock.amount >= load) return true;
        }
        return false;
    }

    void Note(std::string action) { lastAction = std::move(action); }

public:
    std::string Summary() const {
        return fmt::format("{} turns in {:.0f} s: {} taps, {} back keys, {} times away, {} restarts\n", turn, played,
                           taps, backs, aways, restarts);
    }

    std::string Where() const {
        const std::int64_t pass = driver.IsRunning() ? driver.GetGame().engine.time.frameCount : -1;
        return fmt::format("seed {}, turn {}, pass {}, after \"{}\"", seed, turn, pass, lastAction);
    }

private:
    struct Watch {
        std::string state;
        double since = 0;
        double readySince = 0;
    };

    Driver& driver;
    std::uint64_t seed;
    Random random;
    double played = 0;
    int taps = 0;
    int backs = 0;
    int aways = 0;
    int restarts = 0;
    std::int64_t turn = 0;
    std::string lastAction = "the start";
    std::map<std::string, Watch> vehicles;
    std::set<std::string> singles;
};

/// Where the monkey begins: the game as it is, half an hour of sensible play, or a late game.
void Prepare(Driver& driver, std::string_view from) {
    Require(from == "here" || from == "middle" || from == "late", "expected here, middle or late, not \"{}\"", from);
    if (!driver.IsRunning()) driver.Start();
    if (from == "middle") driver.Execute("play 1800 0.25");
    if (from == "late") SkipToLateGame(driver);
}

std::string PlayMonkey(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Time("SECONDS", Driver::defaultStep).seconds;
    const std::string_view from = arguments.AtEnd() ? "here" : arguments.Word("FROM");
    Prepare(driver, from);
    // Two lines of one script begin at different passes, so they do not repeat each other.
    const auto pass = static_cast<std::uint64_t>(driver.GetGame().engine.time.frameCount);
    Monkey monkey(driver, pass);
    try {
        monkey.Play(seconds);
    } catch (const std::exception& error) {
        Fail("{}: {}", monkey.Where(), error.what());
    }
    return monkey.Summary();
}

}  // namespace

void AddMonkeyCommand(Driver& driver) {
    driver.commands["monkey"] = PlayMonkey;
}
