// The steps of a tutorial: where a load resumes, how a step is made and what it does when it starts and ends, and
// the skip. A step that completes is replaced by the next one in the same pass.

#include <cmath>

#include "core/camera/camera_movement.h"
#include "core/catalog.h"
#include "core/components.h"
#include "core/helpers/data_faults.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "engine/time/frame_time.h"
#include "entities/components.h"
#include "entities/identifiers.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "progression/tutorial/components.h"
#include "progression/tutorial/items.h"

namespace {

/// The step's trigger and start actions run from the pass that sees its activation event.
EntityHandle CreateStep(EntityWorld& world, const EntityPreset& preset, const std::string& tutorialTag) {
    const EntityHandle step = world.CreateEntity();
    AddComponents(step, preset.Components());
    // The tag is the only link from a step to its tutorial: CompleteHandlerSystem and
    // TutorialSkipSystem both match steps to tutorials by comparing it.
    step.Set(TutorialTagComponent{tutorialTag});
    step.Set<TutorialStepActivateEvent>();
    // The step entity stays out of the save. What a load needs is the tag in
    // TutorialStepIndexComponent, from which the step is made anew.
    step.Set<UnSavableEntityComponent>();
    return step;
}

// Gives null both for a null preset and for one without a TutorialStepComponent. The pointer leads
// into the preset's own component, so copy the string if it must outlive the preset.
const std::string* StepTag(const EntityPreset* preset) {
    const ComponentValue* step = preset ? preset->GetComponent(componentType<TutorialStepComponent>) : nullptr;
    return step ? &step->As<TutorialStepComponent>()->tag : nullptr;
}

// Sets the state outright and counts no holders: one call with false turns an item off, however
// many steps have turned it on. The order of calls therefore decides, as in ItemActivateSystem.
void SetItemsActivated(const TutorialActivateItemsComponent& items, bool value) {
    for (const std::string& tag : items.itemTags) {
        for (ITutorialItem* item : TutorialItemManager::Instance().FindItems(tag)) item->SetActivated(value);
    }
}

/// The object of the first entity of the target's type that matches, or null.
SceneObject* FindTargetObject(EntityWorld& world, const ComponentValue& target, const ComponentList& identifiers) {
    if (!target) return nullptr;
    // Only the first match is looked at. If it has no object, the result is null, even when a
    // later match has one.
    const EntityHandle found = FindByIdentifiers(world, target.Type(), identifiers);
    const auto* object = found.IsNull() ? nullptr : found.TryGet<EntityObjectComponent>();
    return object ? object->gameObject.Get() : nullptr;
}

// Turns an offset given along the camera's own axes into world axes, so the same data keeps its
// place relative to the view however the camera is turned. With an unturned camera the offset
// comes back unchanged.
Vector3 TurnedOffset(const CameraMovementController& camera, Vector3 offset) {
    return camera.object.Rotation() * offset;
}

}  // namespace

namespace Tutorial::InitSystem {

// Turns the saved tag back into an index and asks for the step there. With steps tagged a, b and
// c, a saved "b" gives index 1, and still finds its step if the list has since been reordered.
class LoadTutorialInitSystem final : public IInitSystem {
public:
    void Init() override {
        for (auto [tutorial, container, position] : tutorials) {
            // A save from before the tutorial holds none, so it stands where a new game's does, at no step. A player
            // who has bought a factory already knows what it would teach first: it counts as done, and says nothing.
            if (position.tag.empty() && boughtFactories.Any()) {
                // Only the state is set here, without the TutorialCompleteEvent that the other two
                // endings also raise. The state alone keeps StartHandlerSystem from starting a
                // step.
                tutorial.Set<TutorialCompleteState>();
                continue;
            }
            const auto& steps = container.steps;
            // An empty tag counts as found, so the search is passed over, the index stays as it is
            // and nothing is reported.
            bool found = position.tag.empty();
            for (std::size_t index = 0; index < steps.size() && !found; ++index) {
                const std::string* tag = StepTag(steps[index]);
                found = tag && *tag == position.tag;
                if (found) position.index = static_cast<int>(index);
            }
            // A tag that no step has any more is reported but does not stop the tutorial: the
            // index keeps the value it came with, and the start event below is still set.
            if (!found) ReportLeftOut(*engine, fmt::format("the saved tutorial step \"{}\" is left out", position.tag));
            tutorial.Set<TutorialStartStepEvent>();
        }
    }

private:
    EntityFilter<TutorialStepsContainer, TutorialStepIndexComponent, With<TutorialComponent>,
                 Without<TutorialCompleteState>>
        tutorials{this};
    EntityFilter<With<FactoryBoughtState>> boughtFactories{this};
    Injected<Engine> engine{this};
};

}  // namespace Tutorial::InitSystem

namespace {

/// Ends every tutorial, and undoes what its step in progress holds: the pause, the camera lock and the items. Their
/// completion would have undone them, and a skipped step never completes.
class TutorialSkipSystem final : public IRunSystem {
public:
    void Run() override {
        if (requests.Empty()) return;
        for (auto [tutorial, tag, skip] : tutorials) {
            // The state shuts the tutorial out of the filters of CompleteHandlerSystem and
            // StartHandlerSystem, so a step that completes in this same pass cannot bring up the
            // next one.
            tutorial.Set<TutorialCompleteState>();
            tutorial.Set<TutorialCompleteEvent>();
            for (auto [step, stepTag] : steps) {
                if (stepTag.value != tag.value) continue;
                Undo(step);
                step.Set<DestroyEntityEvent>();
            }
            // This must come after the loop above: the skip step carries the same tag, and the
            // loop would otherwise be able to find and destroy it. When it completes in its turn,
            // CompleteHandlerSystem finds no open tutorial for it and just removes it, so nothing
            // follows it.
            if (skip.step) CreateStep(World(), *skip.step, tag.value);
        }
    }

private:
    void Undo(EntityHandle step) const {
        // The scale goes to 1 and not to an earlier value, as in PauseGameSystem. A change to one
        // of the two belongs in the other as well.
        if (step.Has<TutorialPauseGameComponent>()) time->timeScale = 1;
        if (step.Has<TutorialCameraFollowComponent>() && camera) camera->Unlock();
        if (const auto* items = step.TryGet<TutorialActivateItemsComponent>()) SetItemsActivated(*items, false);
    }

    EntityFilter<With<TutorialSkipEvent>> requests{this};
    EntityFilter<TutorialTagComponent, TutorialSkipStepComponent, With<TutorialStepIndexComponent>> tutorials{this};
    EntityFilter<TutorialTagComponent, With<TutorialStepComponent>> steps{this};
    Injected<FrameTime> time{this};
    Injected<CameraMovementController> camera{this};
};

// Moves the tutorial of a finished step on by one and raises the event that StartHandlerSystem
// answers later in the pass. It makes no step itself and does not ask whether one is left.
class CompleteHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [step, stepTag] : completed) {
            for (auto [tutorial, position, tag] : tutorials) {
                if (tag.value != stepTag.value) continue;
                // The index may run past the end here: in a list of three, finishing the step at 2
                // leaves 3, which StartHandlerSystem reads as the end of the tutorial.
                SaturatingIncrement(position.index);
                tutorial.Set<TutorialStartStepEvent>();
                break;
            }
            // This stands outside the inner loop, so a step without an open tutorial, such as the
            // skip step, is removed too. Removal is asked for by an event because the item, camera
            // and pause systems still read the finished step's components to undo what it held.
            step.Set<DestroyEntityEvent>();
        }
    }

private:
    EntityFilter<TutorialTagComponent, With<TutorialStepComponent, TutorialStepCompleteEvent>> completed{this};
    EntityFilter<TutorialStepIndexComponent, TutorialTagComponent, With<TutorialStepsContainer>,
                 Without<TutorialCompleteState>>
        tutorials{this};
};

// Makes the step at the tutorial's index, or ends the tutorial when the index lies outside the
// list. The load and CompleteHandlerSystem both come through here, so this is the one place where
// a listed step is created.
class StartHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [tutorial, tag, container, position] : starts) {
            const auto& steps = container.steps;
            // An empty list ends the tutorial at its first start, since index 0 is already past
            // its end.
            if (position.index < 0 || static_cast<std::size_t>(position.index) >= steps.size()) {
                tutorial.Set<TutorialCompleteState>();
                tutorial.Set<TutorialCompleteEvent>();
                continue;
            }
            const EntityPreset& preset = *steps[static_cast<std::size_t>(position.index)];
            // A step marked unsavable leaves the tag of the step before it in place. If b is
            // unsavable and follows a, a save made during b holds "a", and the load starts again
            // from a.
            if (!preset.HasComponent<TutorialUnSavableStepComponent>()) {
                const std::string* stepTag = StepTag(&preset);
                position.tag = stepTag ? *stepTag : std::string();
            }
            CreateStep(World(), preset, tag.value);
        }
    }

private:
    EntityFilter<TutorialTagComponent, TutorialStepsContainer, TutorialStepIndexComponent, With<TutorialStartStepEvent>,
                 Without<TutorialCompleteState>>
        starts{this};
};

// Strips components from other entities as a step starts. An entry without a target or a type is
// passed over, and so is one whose target is not found; the step runs on regardless.
class RemoveComponentsSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [step, removals] : activated) {
            for (const TargetRemoveComponent& removal : removals.components) {
                if (!removal.target || !removal.removeComponent) continue;
                const EntityHandle found = FindByIdentifiers(World(), removal.target.Type(), removal.identifiers);
                if (!found.IsNull()) UnsetComponent(found, removal.removeComponent);
            }
        }
    }

private:
    EntityFilter<TutorialRemoveComponentsComponent, With<TutorialStepComponent, TutorialStepActivateEvent>> activated{
        this};
};

// Runs after RemoveComponentsSystem, so a step that both removes and adds the same type on one
// entity ends with the new component there.
class AddComponentsSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [step, additions] : activated) {
            for (const TargetAddComponent& addition : additions.components) {
                // No target means the step itself, unlike in RemoveComponentsSystem, where such an
                // entry does nothing.
                if (!addition.target) {
                    AddComponent(step, addition.addComponent);
                    continue;
                }
                const EntityHandle found = FindByIdentifiers(World(), addition.target.Type(), addition.identifiers);
                if (!found.IsNull()) AddComponent(found, addition.addComponent);
            }
        }
    }

private:
    EntityFilter<TutorialAddComponentsComponent, With<TutorialStepComponent, TutorialStepActivateEvent>> activated{
        this};
};

class CameraFocusPositionSystem final : public IRunSystem {
public:
    void Run() override {
        if (!camera) return;
        for (auto [step, focus] : activated) {
            // The offset is turned by the rotation that the camera has as the step starts. With an
            // unturned camera, position (10, 0, 5) and offset (0, 0, -2) give the point (10, 0,
            // 3).
            camera->FocusOnWorldPointAnimated(focus.position + TurnedOffset(*camera, focus.offset), 1.0f);
        }
    }

private:
    EntityFilter<TutorialCameraFocusPositionComponent, With<TutorialStepComponent, TutorialStepActivateEvent>>
        activated{this};
    Injected<CameraMovementController> camera{this};
};

// Reads the target's position once, when the step starts, so a target that moves afterwards is not
// tracked; CameraFollowSystem is the one that hands over the object itself.
class CameraFocusSystem final : public IRunSystem {
public:
    void Run() override {
        if (!camera) return;
        for (auto [step, focus] : activated) {
            const SceneObject* target = FindTargetObject(World(), focus.targetComponent, focus.identifiers);
            if (target)
                camera->FocusOnWorldPointAnimated(target->Position() + TurnedOffset(*camera, focus.offset), 1.0f);
        }
    }

private:
    EntityFilter<TutorialCameraFocusComponent, With<TutorialStepComponent, TutorialStepActivateEvent>> activated{this};
    Injected<CameraMovementController> camera{this};
};

/// A lock that starts and one that ends in the same pass cancel out, the end winning.
class CameraFollowSystem final : public IRunSystem {
public:
    void Run() override {
        if (!camera) return;
        for (auto [step, follow] : activated) {
            SceneObject* target = FindTargetObject(World(), follow.targetComponent, follow.identifiers);
            if (target) camera->LockOnElement(target);
        }
        // Unlocks even if the finished step never found its target and so took no lock.
        if (completed.Any()) camera->Unlock();
    }

private:
    EntityFilter<TutorialCameraFollowComponent, With<TutorialStepComponent, TutorialStepActivateEvent>> activated{this};
    EntityFilter<With<TutorialStepComponent, TutorialCameraFollowComponent, TutorialStepCompleteEvent>> completed{this};
    Injected<CameraMovementController> camera{this};
};

/// Off for the finished step first, so that an item that the next step also lists stays on.
class ItemActivateSystem final : public IRunSystem {
public:
    void Run() override {
        // If the finished step lists A and B and the next one B and C, this turns A and B off, and
        // the line below turns B and C on. In the other order B would end up off.
        for (auto [step, items] : completed) SetItemsActivated(items, false);
        for (auto [step, items] : activated) SetItemsActivated(items, true);
    }

private:
    EntityFilter<TutorialActivateItemsComponent, With<TutorialStepComponent, TutorialStepCompleteEvent>> completed{
        this};
    EntityFilter<TutorialActivateItemsComponent, With<TutorialStepComponent, TutorialStepActivateEvent>> activated{
        this};
};

/// A pausing step that follows another runs unpaused: the end of the first comes after the start of the second.
class PauseGameSystem final : public IRunSystem {
public:
    void Run() override {
        // With the clock stopped a DelayTriggerComponent no longer counts down, so a pausing step
        // needs a trigger that does not depend on game time.
        if (activated.Any()) time->timeScale = 0;
        if (completed.Any()) time->timeScale = 1;
    }

private:
    EntityFilter<With<TutorialStepComponent, TutorialPauseGameComponent, TutorialStepActivateEvent>> activated{this};
    EntityFilter<With<TutorialStepComponent, TutorialPauseGameComponent, TutorialStepCompleteEvent>> completed{this};
    Injected<FrameTime> time{this};
};

/// Holds its place in the order of systems; a tutorial starts from its load.
class TutorialStartSystem final : public IRunSystem {
public:
    void Run() override {}
};

/// A step ends through its trigger alone; with two, the first to fire would cut the other short.
int TriggerCount(const EntityPreset& step) {
    int count = 0;
    // A new kind of trigger must be entered here as well. Until it is, a step that uses it counts
    // as having none, and CheckSteps rejects it.
    for (const ComponentType* trigger :
         {&componentType<EventTriggerComponent>, &componentType<LevelTriggerComponent>,
          &componentType<BuildingCountTriggerComponent>, &componentType<MoneyForBuildingTriggerComponent>,
          &componentType<MoneyForFactoryTriggerComponent>, &componentType<MoneyForManagerTriggerComponent>,
          &componentType<SavingQuickerTriggerComponent>, &componentType<StateExistTriggerComponent>,
          &componentType<DelayTriggerComponent>, &componentType<NextFrameTriggerComponent>,
          &componentType<FactoryBoughtTriggerComponent>}) {
        count += step.HasComponent(*trigger) ? 1 : 0;
    }
    return count;
}

bool MovesTheCamera(const EntityPreset& step) {
    return step.HasComponent<TutorialCameraFocusComponent>() ||
           step.HasComponent<TutorialCameraFocusPositionComponent>() ||
           step.HasComponent<TutorialCameraFollowComponent>();
}

/// The end of a step comes after the start of the next in the same pass, so a pause or a camera lock that two steps
/// in a row hold would be lifted at once for the second.
void CheckSteps(const EntityPreset& tutorial) {
    std::vector<std::string> tags;
    const EntityPreset* previous = nullptr;
    for (const EntityPreset* step : tutorial.GetComponent<TutorialStepsContainer>().steps) {
        // An empty slot does not become the previous step, so the steps on either side of it are
        // compared as neighbours.
        if (!step) continue;
        if (TriggerCount(*step) != 1) step->FailData("a tutorial step needs exactly one trigger");
        if (step->HasComponent<TutorialPauseGameComponent>() && MovesTheCamera(*step)) {
            step->FailData("a step that stops the clock must not move the camera");
        }
        // Only the same component on both steps is refused. A pausing step followed by one that
        // follows a target passes, because each end undoes only its own kind of hold.
        for (const ComponentType* held :
             {&componentType<TutorialPauseGameComponent>, &componentType<TutorialCameraFollowComponent>}) {
            if (previous && previous->HasComponent(*held) && step->HasComponent(*held)) {
                tutorial.FailData(fmt::format("\"{}\" and \"{}\" follow each other, and both have {}", previous->name,
                                              step->name, held->name));
            }
        }
        // Set before the tag is looked at, so that a step without a tag still counts as the
        // neighbour of the one after it.
        previous = step;
        const std::string* tag = StepTag(step);
        if (!tag) continue;
        // The load stops at the first step with the saved tag, so a save made at the second of two
        // equal tags would resume at the first.
        if (std::ranges::find(tags, *tag) != tags.end()) {
            tutorial.FailData(fmt::format("the step tag \"{}\" stands twice", *tag));
        }
        tags.push_back(*tag);
    }
    const EntityPreset* skip = tutorial.HasComponent<TutorialSkipStepComponent>()
                                   ? tutorial.GetComponent<TutorialSkipStepComponent>().step
                                   : nullptr;
    // The skip step is not in the list, so the loop has not seen it. It needs its one trigger all
    // the same, as only a completed step is removed.
    if (skip && TriggerCount(*skip) != 1) skip->FailData("a tutorial step needs exactly one trigger");
}

void CheckTutorials(const Assets& assets, const Scene& /*scene*/) {
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (preset->HasComponent<TutorialStepsContainer>()) CheckSteps(*preset);
    }
}

}  // namespace

void RegisterTutorialSteps(Catalog& catalog) {
    SystemRegistry& systems = catalog.systems;
    constexpr auto group = SystemsGroupsType::Tutorial;
    systems.Add<Tutorial::InitSystem::LoadTutorialInitSystem>(LoadingSystemGroupsType::GameLoading);
    systems.Add<TutorialSkipSystem>(group);
    systems.Add<CompleteHandlerSystem>(group).HandlerRun();
    // Start runs after complete so that the event raised there is answered in the same pass. The
    // order is given by class name as a string, here and in the triggers' registration, so a
    // renamed class must be changed in those strings too.
    systems.Add<StartHandlerSystem>(group).HandlerRun().UpdateAfter("CompleteHandlerSystem");
    systems.Add<RemoveComponentsSystem>(group).HandlerRun().UpdateAfter("StartHandlerSystem");
    systems.Add<AddComponentsSystem>(group).HandlerRun().UpdateAfter("RemoveComponentsSystem");
    // From here on the systems are plain handlers. They see the end of the old step and the start
    // of the new one together, which is why each has to settle which of the two wins.
    systems.Add<CameraFocusPositionSystem>(group).Handler();
    systems.Add<CameraFocusSystem>(group).Handler();
    systems.Add<CameraFollowSystem>(group).Handler();
    systems.Add<ItemActivateSystem>(group).Handler();
    systems.Add<PauseGameSystem>(group).Handler();
    systems.Add<TutorialStartSystem>(group).Handler();
    catalog.dataChecks.push_back(CheckTutorials);
}
