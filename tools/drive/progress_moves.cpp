// Quests, the special project and business trips: collect what is complete, buy the project's buffs as the currency
// allows, and keep a manager on a trip whenever none is under way.

#include <array>
#include <memory>

#include "drive/driver.h"
#include "drive/hands.h"
#include "drive/moves.h"
#include "economy/citybuilder/components.h"
#include "economy/managers/components.h"
#include "engine/controls/controls.h"
#include "progression/quests/components.h"
#include "progression/trips/components.h"

namespace {

class Planner {
public:
    explicit Planner(EntityWorld& world) : quests(world), buffs(world), projects(world) {}

    // Progress of 5 or 7 towards a target of 5 collects, 4 waits. The event also takes the quest
    // out of the filter, so it is not asked for twice while the event is still on it.
    void CollectQuests() const {
        for (auto [quest, state] : quests) {
            if (state.progress >= state.target) quest.Set<QuestCollectedEvent>();
        }
    }

    /// The game refuses what the project's currency does not cover.
    void BuildProject() const {
        for (const EntityHandle buff : buffs) buff.Set<SPBuffUpgradedEvent>();
        for (const EntityHandle project : projects) project.Set<SPUpgradeRequestEvent>();
    }

private:
    EntityFilter<QuestInProgressStateComponent, Without<QuestCollectedEvent>> quests;
    EntityFilter<With<SPBuffComponent, CanBuyState>, Without<SPBuffUpgradedState>> buffs;
    EntityFilter<With<SPComponent, SPReadyToUpgradeState>> projects;
};

// Carries a trip through its stages over many turns, keeping no stage of its own: each turn reads
// from the components and the screen what comes next.
class Traveller {
public:
    explicit Traveller(Driver& driver)
        : offices(driver.Region()),
          offers(driver.Region()),
          managers(driver.Region()),
          rewardButtons{&FindButton(driver, "RewardReceiveScreen/nextCollectState/nextButton"),
                        &FindButton(driver, "RewardReceiveScreen/finishState/finishButton")} {}

    void Act() const {
        // The screen that hands out a trip's rewards one by one.
        for (Button* button : rewardButtons) {
            if (!IsVisible(button->object) || !button->IsInteractable()) continue;
            button->OnPointerDown();
            // One tap ends the turn, so trips wait while the reward screen can be tapped.
            return button->OnPointerUp(true);
        }
        for (const EntityHandle office : offices) {
            const auto* active = office.TryGet<BusinessTripsActiveTripState>();
            // Ends the turn even when the trip is not complete yet, so no office after this one is
            // looked at. An active state whose trip entity is gone counts as no trip.
            if (active && active->activeTripEntity.IsValid()) return Collect(active->activeTripEntity);
            // Generating and starting exclude each other, so a trip starts on a later turn than
            // the one that asks for the offers.
            if (!office.Has<BusinessTripsGeneratedState>()) {
                office.Set<BusinessTripsGenerateEvent>();
            } else if (managers.Any() && offers.Any()) {
                // The event goes on the offer, not on the office, and names the first manager who
                // is free. Any() above keeps Entity(0) from being asked of an empty filter.
                offers.Entity(0).Set(BusinessTripStartEvent{managers.Entity(0)});
            }
        }
    }

private:
    static Button& FindButton(Driver& driver, std::string_view path) {
        return *Hands(driver).Find(path).GetBehaviour<Button>();
    }

    static void Collect(EntityHandle trip) {
        if (!trip.Has<BusinessTripCompletedState>()) return;
        // Rewards have to be generated before they are received; those that are already there are
        // not asked for again.
        if (!trip.Has<BusinessTripRewardGeneratedState>()) trip.Set<BusinessTripRewardGenerateEvent>();
        trip.Set<BusinessTripRewardReceiveEvent>();
    }

    EntityFilter<With<BusinessTripsComponent>> offices;
    EntityFilter<With<BusinessTripComponent>, Without<BusinessTripActiveState>> offers;
    EntityFilter<With<ManagerComponent, ManagerAssignedInCityState>, Without<ManagerAssignedBusinessTripState>>
        managers;
    std::array<Button*, 2> rewardButtons;
};

}  // namespace

// The shared pointer keeps the planner and its filters alive as long as the move, and copies of
// the move share them.
void AddQuestMoves(Moves& moves, Driver& driver) {
    moves.push_back([planner = std::make_shared<Planner>(driver.Region())] { planner->CollectQuests(); });
}

void AddProjectMoves(Moves& moves, Driver& driver) {
    moves.push_back([planner = std::make_shared<Planner>(driver.Region())] { planner->BuildProject(); });
}

void AddTripMoves(Moves& moves, Driver& driver) {
    moves.push_back([traveller = std::make_shared<Traveller>(driver)] { traveller->Act(); });
}
