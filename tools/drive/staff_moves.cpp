// Managers and research: give every city a manager, look for better ones while that is cheap, and put the research
// points into the cargo that earns most, closing the dialog that each level opens.

#include <memory>

#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "economy/managers/components.h"
#include "economy/research/components.h"
#include "economy/trading/family.h"
#include "engine/controls/controls.h"

namespace {

class Employer {
public:
    explicit Employer(EntityWorld& world) : offices(world), openCities(world), candidates(world), assigned(world) {}

    void Assign() const {
        for (auto [candidate, city, manager] : candidates) {
            const EntityHandle present = FindInCity(assigned, city);
            if (present.IsNull() || manager.grade > present.Get<ManagerComponent>().grade) {
                candidate.Set<ManagerAssignInCityEvent>();
            }
        }
    }

    /// After `Assign`. The game refuses a hire that cannot be paid.
    void Hire() const {
        for (auto [office, info] : offices) {
            for (auto [tradingCity, city, income] : openCities) {
                if (WantsCandidate(city, info.cost / income.production)) office.Set(ManagerGenerateEvent{city.type});
            }
        }
    }

private:
    /// Every hire makes all later ones dearer, so only a city's first manager is worth a wait.
    bool WantsCandidate(CityId city, double priceInMinutes) const {
        constexpr double minutesForABetterOne = 0.5;
        const EntityHandle candidate = FindInCity(candidates, city);
        if (!candidate.IsNull() && candidate.Has<ManagerAssignInCityEvent>()) return false;
        const EntityHandle present = FindInCity(assigned, city);
        if (present.IsNull()) return true;
        return present.Get<ManagerComponent>().grade < ManagerGrade::Elite && priceInMinutes < minutesForABetterOne;
    }

    EntityFilter<ManagersInfoComponent> offices;
    EntityFilter<CityId, ProductionComponent, FactoryBoughtState> openCities;
    EntityFilter<CityId, ManagerComponent, ManagerNewState> candidates;
    EntityFilter<CityId, ManagerComponent, ManagerAssignedInCityState> assigned;
};

class Researcher {
public:
    explicit Researcher(EntityWorld& world) : generators(world), tracks(world) {}

    void Collect() const {
        for (auto [generator, bank] : generators) {
            if (bank.researchPoint > 0) generator.Set<CollectResearchPointEvent>();
        }
    }

    /// Points are saved for the next city once the richest one's track is complete.
    void Spend() const {
        EntityHandle richest;
        double bestIncome = 0;
        for (auto [cargo, city] : tracks) {
            const double income = city.tradingCityEntity.Get<ProductionComponent>().production;
            if (income <= bestIncome) continue;
            richest = cargo;
            bestIncome = income;
        }
        if (!richest.IsNull()) richest.Set<UpgradeResearchCargoEvent>();
    }

private:
    EntityFilter<ResearchPointBankComponent> generators;
    EntityFilter<TradingCityRefComponent, With<ResearchCargoComponent>, Without<LockComponent>> tracks;
};

}  // namespace

void AddManagerMoves(Moves& moves, Driver& driver) {
    const auto employer = std::make_shared<Employer>(driver.Region());
    moves.push_back([employer] { employer->Assign(); });
    moves.push_back([employer] { employer->Hire(); });
}

void AddResearchMoves(Moves& moves, Driver& driver) {
    // The dialog that shows a cargo's new price after a research level.
    Button& close = *Hands(driver).Find("ResearchUpgradeModal/closeButton").GetBehaviour<Button>();
    moves.push_back([&close] {
        if (!IsVisible(close.object) || !close.IsInteractable()) return;
        close.OnPointerDown();
        close.OnPointerUp(true);
    });
    const auto researcher = std::make_shared<Researcher>(driver.Region());
    moves.push_back([researcher] { researcher->Collect(); });
    moves.push_back([researcher] { researcher->Spend(); });
}
