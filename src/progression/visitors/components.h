#pragma once

#include <memory>
#include <vector>

#include "core/components.h"
#include "economy/trading/components.h"

class BargaView;
class CollectorView;
class GyroView;
class SceneTemplate;
template <class T>
class SceneObjectsPool;

// The barge

/// It stays hidden for `frequencyTime` seconds after its cooldown. `timer` counts them.
struct BargaComponent {
    float frequencyTime = 0;
    float timer = 0;
};
COMPONENT(BargaComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter,
          frequencyTime, timer);

TAG(BargaManagerComponent, Marks::IdentifierMainComponent);

/// Where it waits, as a fraction of its path.
struct BargaStopPointComponent {
    float stopPoint = 0;
};
COMPONENT(BargaStopPointComponent, Marks::SharedDataComponent, stopPoint);

struct BargaViewRef {
    Ref<BargaView> value;
};
COMPONENT(BargaViewRef, Marks::SharedDataComponent, value);

TAG(BargaLeaveEvent, Marks::EventComponent);
TAG(BargaLeaveState, Marks::None);

// Collector cars

/// Flags.
enum class CollectorSlotType { None = 0, Slot1 = 1, Slot2 = 2, Slot3 = 4, Slot4 = 8 };
ENUM(CollectorSlotType, None, Slot1, Slot2, Slot3, Slot4);

struct CollectorComponent {
    CollectorSlotType slot = CollectorSlotType::None;
    /// Its model is turned for reversing.
    bool isBackwards = false;
};
COMPONENT(CollectorComponent, Marks::AutoInitFilter, slot, isBackwards);

/// Sends a car every `frequencyTime` seconds, and owns the drop that the cars pay.
struct CollectorManagerComponent {
    float frequencyTime = 0;
    float timer = 0;
    int lastId = 0;
};
COMPONENT(CollectorManagerComponent,
          Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter, frequencyTime, timer,
          NOT_NEGATIVE(lastId));

struct CollectorCityPath {
    TradingCityType type = TradingCityType::None;
    Ref<Spline> spline;
};
RECORD(CollectorCityPath, type, spline);

struct CollectorParkingPaths {
    CollectorSlotType slot = CollectorSlotType::None;
    /// An optional manoeuvre before the car reverses along `splineIn`.
    Ref<Spline> splinePreIn;
    Ref<Spline> splineIn;
    Ref<Spline> splineOut;
};
RECORD(CollectorParkingPaths, slot, splinePreIn, splineIn, splineOut);

struct CollectorPathsComponent {
    SharedList<CollectorCityPath> cityPaths;
    /// Free slots are taken in this order.
    SharedList<CollectorParkingPaths> parkingPaths;
    /// For a car that finds no slot.
    Ref<Spline> splineSkipOut;
    Ref<Spline> splineOut;
    CollectorSlotType slotsBusy = CollectorSlotType::None;

    void Copy(const CollectorPathsComponent& other) { *this = other; }
};
COMPONENT(CollectorPathsComponent, Marks::SharedDataComponent, cityPaths, parkingPaths, splineSkipOut, splineOut,
          slotsBusy);

struct CollectorPoolComponent {
    std::shared_ptr<SceneObjectsPool<CollectorView>> pool;
};
COMPONENT(CollectorPoolComponent, Marks::SharedDataComponent, TRANSIENT(pool));

struct CollectorTemplateComponent {
    const SceneTemplate* viewTemplate = nullptr;
};
COMPONENT(CollectorTemplateComponent, Marks::SharedDataComponent, viewTemplate);

TAG(CollectorTypeComponent, Marks::IdentifierComponent);
TAG(CollectorInState, Marks::None);
TAG(CollectorOutState, Marks::None);
TAG(CollectorParkingInState, Marks::None);
TAG(CollectorParkingOutState, Marks::None);
TAG(CollectorParkingPreInState, Marks::None);
TAG(CollectorParkingState, Marks::None);
TAG(CollectorSkipOutState, Marks::None);

// The cruise ship

/// The call that the reward sequence was last started for: the played day, and the place in `times`.
struct CruiseShipActivateComponent {
    int day = 0;
    int index = 0;
};
COMPONENT(CruiseShipActivateComponent, Marks::None, day, index);

/// One call, as times of day.
struct CruiseShipTimes {
    TimeSpan startTime;
    TimeSpan toCityTime;
    TimeSpan leaveTime;
    TimeSpan endTime;
};
RECORD(CruiseShipTimes, startTime, toCityTime, leaveTime, endTime);

/// The ship arrives at each of `times` and stays for `delay`. Calls neither overlap nor cross midnight.
struct CruiseShipComponent {
    SharedList<TimeSpan> times;
    TimeSpan delay;
    /// Worked out at start, one for each of `times`.
    SharedList<CruiseShipTimes> cruiseShipTimes;
};
COMPONENT(CruiseShipComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter,
          times, delay, cruiseShipTimes);

/// `None` while it is away.
enum class CruiseShipState { None, MoveToCity, InCity, Leave };
ENUM(CruiseShipState, None, MoveToCity, InCity, Leave);

/// Worked out from the clock in every run of the game.
struct CruiseShipStateComponent {
    CruiseShipState cruiseShipState = CruiseShipState::None;
};
COMPONENT(CruiseShipStateComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, cruiseShipState);

/// The entry for `MoveToCity` is the fraction of the path at which the berth lies.
struct CruiseShipStopPointsComponent {
    Dictionary<CruiseShipState, float> points;
};
COMPONENT(CruiseShipStopPointsComponent, Marks::SharedDataComponent, points);

TAG(CruiseShipStateChangedEvent, Marks::EventComponent);

// The flying visitor

enum class GyroState { None, StartFlyToCity, FlyToCity, Wait, StartLeave, Leave };
ENUM(GyroState, None, StartFlyToCity, FlyToCity, Wait, StartLeave, Leave);

/// `timer` counts up to `frequencyTime` while it is hidden, and up to `waitTime` while it hovers.
struct GyroComponent {
    float frequencyTime = 0;
    float waitTime = 0;
    float timer = 0;
    GyroState gyroState = GyroState::None;
};
COMPONENT(GyroComponent, Marks::SharedDataComponent | Marks::IdentifierMainComponent | Marks::AutoInitFilter,
          frequencyTime, waitTime, timer, gyroState);

TAG(GyroManagerComponent, Marks::IdentifierMainComponent);

struct TransformTradingCityType {
    Ref<SceneObject> transform;
    TradingCityType type = TradingCityType::None;
};
RECORD(TransformTradingCityType, transform, type);

struct GyroPositionsComponent {
    Ref<SceneObject> startPosition;
    Ref<SceneObject> endPosition;
    SharedList<TransformTradingCityType> cityPositions;
    /// The length of the current flight to the city.
    float toCityDistance = 0;

    void Copy(const GyroPositionsComponent& other) {
        startPosition = other.startPosition;
        endPosition = other.endPosition;
        cityPositions = other.cityPositions;
    }
};
COMPONENT(GyroPositionsComponent, Marks::SharedDataComponent, startPosition, endPosition, cityPositions,
          toCityDistance);

struct GyroViewRef {
    Ref<GyroView> value;
};
COMPONENT(GyroViewRef, Marks::SharedDataComponent, value);

/// While present a hovering visitor stays until it is tapped.
TAG(NotLeaveState, Marks::None);
/// Asked for now: a hidden visitor starts its next visit in the next pass, cooldown or not, and the tag goes.
TAG(GyroCalledState, Marks::None);
