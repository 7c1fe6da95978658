#pragma once

// Two bonuses that a video pays for. Boosts: a circle offers one kind at a time, and a watched video runs it as a
// modifier for a while. Extra income: each video starts or extends a countdown during which the cities earn more.

#include <string>
#include <vector>

#include "economy/boosts/boost_object.h"
#include "engine/base/containers.h"
#include "engine/ecs/component.h"
#include "engine/time/date_time.h"

// The circle of offers

/// The manager of the circle. `timer` counts down, in seconds, to the next offer. `activatedCircleBoosts` holds the
/// kinds already run in this lap; a kind in it is not offered again until the lap is over.
struct BoostsComponent {
    bool isTimer = false;
    float timer = 0;
    std::vector<BoostType> activatedCircleBoosts;
};
COMPONENT(BoostsComponent, Marks::IdentifierMainComponent, isTimer, timer, activatedCircleBoosts);

/// The rhythm of the circle, in seconds, and its kinds in the order they are offered.
struct BoostsDataComponent {
    float startDelay = 0;
    float frequencyTime = 0;
    /// How long an offer waits for the player.
    float waitTime = 0;
    /// After a boost has been taken.
    float activateDelay = 0;
    /// After the last boost of a lap has ended.
    float allActivateDelay = 0;
    /// After a video was not watched to the end.
    float notActivateDelay = 0;
    SharedList<const BoostObject*> circleBoosts;
};
COMPONENT(BoostsDataComponent, Marks::SharedDataComponent, startDelay, frequencyTime, waitTime, activateDelay,
          allActivateDelay, notActivateDelay, circleBoosts);

// One offer, or one running boost. Neither is ever saved.

/// `timer` is the time left, in seconds: of the offer while it waits, of the boost once it runs.
struct BoostComponent {
    float timer = 0;
    bool isActivated = false;
    /// The name of its `BoostObject`, by which a start finds the data again.
    std::string boostDataName;
};
COMPONENT(BoostComponent, Marks::None, timer, isActivated, boostDataName);

struct BoostDataComponent {
    const BoostObject* boostData = nullptr;
};
COMPONENT(BoostDataComponent, Marks::SharedDataComponent, boostData);

/// The watched video has paid for the boost.
TAG(BoostActivateEvent, Marks::EventComponent);
/// A boost of this kind is gone, on an entity of its own.
struct BoostDestroyEvent {
    BoostType boostType = BoostType::None;
};
COMPONENT(BoostDestroyEvent, Marks::EventComponent, boostType);
/// The video was not watched to the end: the offer goes.
TAG(BoostNotActivatedEvent, Marks::EventComponent);
/// The offer's dialog is open. Neither its time nor the circle's passes.
TAG(StoppedState, Marks::UnSavableComponent);

// Extra income

/// The entity that videos are asked for. Its `DelayComponent` is the time that one video adds, and its `DelayState`
/// the countdown that runs while the income buff exists. A video is offered only while it fits under `maxTime`.
struct ExtraIncomeAdsComponent {
    TimeSpan maxTime;
};
COMPONENT(ExtraIncomeAdsComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent, maxTime);

/// The income buff while the countdown runs.
TAG(ExtraIncomeBuffComponent, Marks::IdentifierComponent);
