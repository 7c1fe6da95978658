#pragma once

// Components that many features share, and those of the generic mechanics: delays, movement, locks and activation.

#include <string>

#include "core/config/localization.h"
#include "engine/data/sprite.h"
#include "engine/ecs/entity.h"
#include "engine/scene/object.h"
#include "engine/time/date_time.h"
#include "entities/components.h"

class EntityPreset;
class SceneObject;
class Spline;

// Identifiers

struct IdComponent {
    int id = 0;
};
COMPONENT(IdComponent, Marks::IdentifierComponent, id);

struct IndexComponent {
    int index = 0;
};
COMPONENT(IndexComponent, Marks::IdentifierComponent, index);

/// The preset that the entity was made from.
struct PresetNameComponent {
    std::string presetName;
};
COMPONENT(PresetNameComponent, Marks::IdentifierComponent, presetName);

// Amounts

struct AmountComponent {
    double value = 0;
};
COMPONENT(AmountComponent, Marks::None, value);

struct AmountIntComponent {
    int value = 0;
};
COMPONENT(AmountIntComponent, Marks::None, value);

struct AmountRangeComponent {
    double valueMin = 0;
    double valueMax = 0;
};
COMPONENT(AmountRangeComponent, Marks::None, valueMin, valueMax);

struct AmountFloatComponent {
    float value = 0;
};
COMPONENT(AmountFloatComponent, Marks::None, value);

// The same amounts where the preset, and never a save, decides them

struct AmountDataContractComponent {
    double value = 0;
};
COMPONENT(AmountDataContractComponent, Marks::SharedDataComponent, value);

struct AmountFloatDataContractComponent {
    float value = 0;
};
COMPONENT(AmountFloatDataContractComponent, Marks::SharedDataComponent, value);

struct AmountIntDataContractComponent {
    int value = 0;
};
COMPONENT(AmountIntDataContractComponent, Marks::SharedDataComponent, value);

// Prices

/// In money.
struct CostComponent {
    double value = 0;
};
COMPONENT(CostComponent, Marks::SharedDataComponent, value);

/// In diamonds or building parts.
struct CostIntComponent {
    int value = 0;
};
COMPONENT(CostIntComponent, Marks::None, NOT_NEGATIVE(value));

// What the player is shown

struct IconComponent {
    const Sprite* icon = nullptr;
};
COMPONENT(IconComponent, Marks::SharedDataComponent, icon);

struct NameComponent {
    TextKey name;

    const std::string& Name() const { return LocalizeString(name); }
};
COMPONENT(NameComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, name);

/// The name in the genitive case, for sentences that need it.
struct GenitiveNameComponent {
    TextKey name;

    const std::string& Name() const { return LocalizeString(name); }
};
COMPONENT(GenitiveNameComponent, Marks::UnSavableComponent, name);

struct CargoNameComponent {
    TextKey name;

    const std::string& Name() const { return LocalizeString(name); }
};
COMPONENT(CargoNameComponent, Marks::SharedDataComponent, name);

struct DescriptionTextComponent {
    TextKey description;

    const std::string& Description() const { return LocalizeString(description); }
};
COMPONENT(DescriptionTextComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, description);

/// How the thing is obtained.
struct ObtainingDescriptionText {
    TextKey text;

    const std::string& Text() const { return LocalizeString(text); }
};
COMPONENT(ObtainingDescriptionText, Marks::None, text);

/// Fills the placeholder of the description.
struct ValueTextComponent {
    std::string value;
};
COMPONENT(ValueTextComponent, Marks::UnSavableComponent, value);

struct BigIconComponent {
    const Sprite* icon = nullptr;
};
COMPONENT(BigIconComponent, Marks::SharedDataComponent, icon);

struct SpritesPoolComponent {
    SharedList<const Sprite*> sprites;
};
COMPONENT(SpritesPoolComponent, Marks::SharedDataComponent, sprites);

struct TitleTextComponent {
    TextKey title;
};
COMPONENT(TitleTextComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, title);

// States and timers

/// A period counter, in seconds.
struct TimerComponent {
    float totalValue = 0;
    float currentValue = 0;
};
COMPONENT(TimerComponent, Marks::None, NOT_NEGATIVE(totalValue), NOT_NEGATIVE(currentValue));

/// The timer of a working cycle, in seconds.
struct ProcessingComponent {
    float processingTime = 0;
    float currentTime = 0;
};
COMPONENT(ProcessingComponent, Marks::None, NOT_NEGATIVE(processingTime), NOT_NEGATIVE(currentTime));

TAG(EnabledState, Marks::None);
TAG(DisabledState, Marks::None);
TAG(StateChangedEvent, Marks::EventComponent);
TAG(TimerChangedEvent, Marks::EventComponent);
TAG(LevelUpState, Marks::None);

/// Another entity; which one is up to the feature.
struct EntityRefComponent {
    EntityHandle entity;
};
COMPONENT(EntityRefComponent, Marks::SharedDataComponent, entity);

// Delays

/// The full length of the entity's countdown.
struct DelayComponent {
    TimeSpan delay;
};
COMPONENT(DelayComponent, Marks::SharedDataComponent, delay);

/// Present exactly while the countdown runs. Time away can push `currentDelay` below zero.
struct DelayState {
    TimeSpan currentDelay;
};
COMPONENT(DelayState, Marks::None, currentDelay);

/// Extends a running countdown.
struct DelayAddEvent {
    TimeSpan time;
};
COMPONENT(DelayAddEvent, Marks::EventComponent, time);

/// Starts the countdown at its full length, also when it runs.
TAG(DelayStartEvent, Marks::EventComponent);
/// With `DelayState`: started or extended. Without: ended.
TAG(DelayChangedEvent, Marks::EventComponent);
/// The whole seconds left have changed.
TAG(DelayTimerChangedEvent, Marks::EventComponent);
/// The countdown also counts time spent away from the game.
TAG(DelayOfflineProcessingComponent, Marks::None);
/// The entity's timers stand still.
TAG(PausedState, Marks::None);

// Movement

/// The path that the entity moves on. To change it, set it and remove `SplineInfoComponent`.
struct SplineComponent {
    Ref<Spline> spline;

    void Copy(const SplineComponent& other) { spline = other.spline; }
};
COMPONENT(SplineComponent, Marks::SharedDataComponent | Marks::UnSavableComponent, spline);

/// Where the entity is on its path.
struct SplineInfoComponent {
    float currentDistance = 0;
    Ref<Spline> spline;
    float totalDistance = 0;
};
COMPONENT(SplineInfoComponent, Marks::None, currentDistance, TRANSIENT(spline), TRANSIENT(totalDistance));

/// Puts the entity at that distance once, and is then removed.
struct StartDistanceComponent {
    float startDistance = 0;
};
COMPONENT(StartDistanceComponent, Marks::None, startDistance);

TAG(MovementState, Marks::None);
/// A system of the entity's own feature moves it.
TAG(MovementOverrideState, Marks::None);

// Locks and activation

/// The entity is not available. Whoever adds or removes it also adds `LockChangedEvent`.
TAG(LockComponent, Marks::RemoveInLoading);
TAG(LockChangedEvent, Marks::EventComponent | Marks::SharedDataComponent);

/// `view` is shown while the entity is unlocked, and `disabledView`, if there is one, while it is locked.
struct ViewComponent {
    Ref<SceneObject> view;
    Ref<SceneObject> disabledView;

    void Copy(const ViewComponent& other) { *this = other; }
};
COMPONENT(ViewComponent, Marks::SharedDataComponent, view, disabledView);

TAG(ActivateEvent, Marks::EventComponent | Marks::AutoInitFilter);
/// Follows `ActivateEvent`, and stays until the entity's feature removes it.
TAG(ActivatedState, Marks::None);

// Links to the scene

/// The scene object whose `HybridEntity` owns the entity.
struct EntityObjectComponent {
    Ref<SceneObject> gameObject;
};
COMPONENT(EntityObjectComponent, Marks::SharedDataComponent, gameObject);

/// A `HybridEntity` has just made or attached this entity.
TAG(NewHybridEntityEvent, Marks::EventComponent);

/// The view of class `T` that shows the entity.
template <class T>
struct RefComponent {
    Ref<T> Value;
};

template <class T>
struct ComponentTraits<RefComponent<T>> {
    static constexpr Marks marks = Marks::UnSavableComponent;
};

/// A wrapper has put its `T` on the entity.
template <class T>
struct Updated {};

template <class T>
struct ComponentTraits<Updated<T>> {
    static constexpr Marks marks = Marks::SharedDataComponent | Marks::UnSavableComponent;
};
