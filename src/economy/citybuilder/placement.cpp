// A building's life: created in move mode, moved over the cells, applied or cancelled, restored, and removed.

#include <map>

#include "core/camera/camera_movement.h"
#include "core/catalog.h"
#include "core/helpers/data_faults.h"
#include "economy/citybuilder/town.h"
#include "economy/citybuilder/views.h"

namespace {

using BuildingViews = EntityFilter<BuildingViewComponent>;

/// They are all off during a move, so that touches reach the cells.
void SetColliders(const BuildingViews& buildings, bool enabled) {
    // Includes the building that is being moved, not only the others. A building without a live
    // view is skipped.
    for (auto [building, link] : buildings) {
        if (link.view) enabled ? link.view->EnableCollider() : link.view->DisableCollider();
    }
}

// The building must already have its view and its cell, and the ground must be the expansion that
// its `IndexComponent` names, since a cell position means something only within one expansion.
void StandOnCell(EntityHandle building, const ExpansionView& ground) {
    BuildingView& view = *building.Get<BuildingViewComponent>().view;
    view.Settle();
    ground.SetBuildingParent(view.object);
    ground.SetTransformToCell(view.object, building.Get<CellPositionComponent>().position);
}

// Puts back the cell and the expansion together. A building moved from cell (2, 3) of expansion 0
// to cell (0, 0) of expansion 1 gets both old values again. Without a snapshot nothing changes, so
// loading can call it for a building that was not moving.
void ReturnToSnapshot(EntityHandle building) {
    const auto* snapshot = building.TryGet<CellPositionShapshotComponent>();
    if (!snapshot) return;
    building.Set(CellPositionComponent{snapshot->position});
    building.Set(IndexComponent{snapshot->expansionIndex});
    building.Remove<CellPositionShapshotComponent>();
}

/// The entity lives on to the end of the pass, for the systems that free its cells and its buff.
void Demolish(EntityHandle building) {
    if (const auto& view = building.Get<BuildingViewComponent>().view) view->object.Destroy();
    building.Set<DestroyEntityEvent>();
}

class BuildingRemoveHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle building : removed) Demolish(building);
    }

private:
    EntityFilter<With<BuildingViewComponent, BuildingRemoveEvent>> removed{this};
};

class BuildingCancelPositionHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle building : cancelled) {
            const bool wasPlaced = building.Has<BuildedState>();
            // A placed building is applied again where it stood. A new one must not be, even if both were tapped.
            SetState<BuildingApplyEvent>(building, wasPlaced);
            // The cells of a placed building were freed when its move began. Going back to the
            // snapshot before `BuildingApplyPositionHandler` runs makes that system cover the old
            // cells again and not the ones last tried.
            if (wasPlaced) {
                ReturnToSnapshot(building);
            } else {
                Demolish(building);
                // A new building has lost its apply event, so the apply handler will not switch
                // the colliders back on for it.
                SetColliders(views, true);
            }
        }
    }

private:
    EntityFilter<With<BuildingViewComponent, CellPositionComponent, IndexComponent, BuildingCancelEvent>> cancelled{
        this};
    BuildingViews views{this};
};

class BuildingApplyPositionHandler final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle building : applied) {
            // Without an expansion under the building no cell is covered and the view is left
            // alone, but the move still ends below.
            if (!grounds.Under(building).IsNull()) {
                grounds.SetCells(building, SlotMatrix::covered);
                StandOnCell(building, grounds.View(building));
            }
            building.Remove<BuildingMoveState>();
            building.Remove<SelectedBuildingState>();
            // From here on a new building belongs in the save. Until its first apply it is kept
            // out.
            building.Remove<UnSavableEntityComponent>();
            // A snapshot that stayed behind would send the building back to its former place at
            // the next loading.
            building.Remove<CellPositionShapshotComponent>();
            building.Set<BuildedState>();
            SetColliders(views, true);
        }
    }

private:
    EntityFilter<With<CellPositionComponent, IndexComponent, EntityRefComponent, BuildingApplyEvent>> applied{this};
    Grounds grounds{this};
    BuildingViews views{this};
};

class NewestBuildingRunSystem final : public IRunSystem {
public:
    void Run() override {
        // The mark is taken off before `CreateBuildingRunSystem` runs, so a building created there
        // keeps it until this system runs again.
        for (const EntityHandle building : newest) building.Remove<NewestBuildingState>();
    }

private:
    EntityFilter<NewestBuildingState> newest{this};
};

class CreateBuildingRunSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [preset, cells] : requests) {
            // There is one pair of buttons to end a move with, so a second moving building could never be put down.
            if (moving.Any()) continue;
            // Takes the first bought expansion with room for the whole footprint. If none has
            // room, the request passes without creating anything.
            for (auto [expansion, slots] : bought) {
                if (!HasEmptySlots(slots.matrix, cells.cellsFillType)) continue;
                Create(preset, expansion, {GetEmptyPivot(slots.matrix, cells.cellsFillType)});
                break;
            }
        }
    }

private:
    // The caller has to pass a pivot where the footprint fits on this expansion. The building
    // starts out standing there, but covers no cells until it is applied.
    void Create(EntityHandle preset, EntityHandle expansion, CellPositionComponent pivot) const {
        constexpr float focusSeconds = 0.3f;
        const EntityHandle building = World().CreateEntity();
        building.Set(pivot);
        building.Set(preset.Get<BuildingTagComponent>());
        building.Set(EntityRefComponent{preset});
        building.Set(expansion.Get<IndexComponent>());
        // The same event as a touch on the pivot cell, so whatever follows the player's choice of
        // cell starts from the building's first position.
        expansion.Set(CellSelectedEvent{pivot});

        const ExpansionView& ground = *expansion.Get<ExpansionViewComponent>().view;
        // Needs the link to the preset set above, since the template comes from there.
        // `StandOnCell` in turn needs the view that this creates.
        CreateBuildingView(*engine, building);
        StandOnCell(building, ground);
        camera->FocusOnWorldPointAnimated(ground.GetCellPosition(pivot.position), focusSeconds);

        building.Set<SelectedBuildingState>();
        // `BuildingMoveHandler` answers this with the snapshot and `BuildingMoveState`, so a new
        // building moves by the same path as a placed one.
        building.Set<StartBuildingMovementEvent>();
        // A building that was never applied has not been paid for, so it must not reach a save.
        building.Set<UnSavableEntityComponent>();
        building.Set<NewestBuildingState>();
    }

    EntityFilter<BuildingCellsInfoComponent, With<BuildingComponent, BuildingTemplateComponent, CreateBuildingEvent>>
        requests{this};
    EntityFilter<ExpansionSlotMatrixComponent, With<IndexComponent, UnlockedState, ExpansionViewComponent>> bought{
        this};
    EntityFilter<With<BuildingMoveState, BuildingViewComponent>> moving{this};
    Injected<CameraMovementController> camera{this};
    Injected<Engine> engine{this};
};

/// Lets a building go to any cell. Whether it may stay there is for the confirm view to say.
class BuildingMoveHandler final : public IRunSystem {
public:
    void Run() override {
        for (auto [building, cell, expansion] : starting) {
            // Taken before the loop below can change the cell, because cancelling relies on it
            // holding the place where the move began.
            building.Set(CellPositionShapshotComponent{expansion.index, cell.position});
            building.Set<BuildingMoveState>();
            SetColliders(views, false);
        }
        for (auto [building, link, cell] : moving) {
            for (auto [expansion, ground, selected, index] : touched) {
                const IntVector2 target = selected.cellPosition.position;
                // A position that the expansion has no cell for is ignored, and the building stays
                // where it was.
                if (!link.view || !ground.view->GetCellByPosition(target)) continue;
                Glide(*link.view, *ground.view, target);
                // The cell and the expansion index change together. Were only one updated, the
                // building would point at a cell of the wrong expansion.
                cell.position = target;
                building.Set(index);
            }
        }
    }

private:
    static void Glide(BuildingView& view, const ExpansionView& ground, IntVector2 target) {
        // A new parent can shift the object, so its position is noted first and put back
        // afterwards. The glide then starts from where the building was, even when it crosses to
        // another expansion.
        const Vector3 from = view.object.Position();
        ground.SetBuildingParent(view.object);
        view.object.SetPosition(from);
        view.GlideTo(ground.GetCellPosition(target));
    }

    EntityFilter<CellPositionComponent, IndexComponent, With<BuildingViewComponent, StartBuildingMovementEvent>>
        starting{this};
    EntityFilter<BuildingViewComponent, CellPositionComponent, BuildingMoveState> moving{this};
    EntityFilter<ExpansionViewComponent, CellSelectedEvent, IndexComponent> touched{this};
    BuildingViews views{this};
};

/// Frees the cells of the buildings that have the event.
template <class Event>
class FreeCellsHandler : public IRunSystem {
public:
    // Finds the cells through the position and the index, so both must still be on the building.
    // `Demolish` leaves them there, as it only marks the entity for destruction.
    void Run() override {
        for (const EntityHandle building : leaving) grounds.SetCells(building, SlotMatrix::free);
    }

private:
    EntityFilter<With<Event, CellPositionComponent, IndexComponent>> leaving{this};
    Grounds grounds{this};
};

class ExpansionBuildingRemoveHandler final : public FreeCellsHandler<BuildingRemoveEvent> {};
// While it moves, a building's former cells count as free, so they do not stand in its own way.
// For a new building this changes nothing, because its pivot was chosen on free cells.
class ExpansionBuildingStartMoveHandler final : public FreeCellsHandler<StartBuildingMovementEvent> {};

/// Every saved building that survives this has a preset, a view and cells that exist and that no other building
/// covers. One that does not is gone from the next save, so its text is kept aside first.
class LoadBuildingsInitSystem final : public IInitSystem {
public:
    void Init() override {
        // The cells that the buildings restored so far cover, by expansion; the grounds' own matrices are filled later.
        std::map<int, SlotMatrix> taken;
        // The order of the filter decides between two buildings on the same cells: the first one
        // keeps them, and the later one is reported and destroyed.
        for (const EntityHandle building : saved) {
            // A save made during a move holds the cell tried last. Going back to the snapshot
            // first means that the checks below judge the place where the building really stood.
            ReturnToSnapshot(building);
            building.Remove<BuildingMoveState>();
            if (const std::string_view fault = Restore(building, taken); !fault.empty()) {
                const auto* tag = building.TryGet<BuildingTagComponent>();
                ReportLeftOut(*engine,
                              fmt::format("the saved building \"{}\" is left out: {}", tag ? tag->value : "", fault));
                building.Destroy();
            }
        }
    }

private:
    /// Why it cannot be restored, or nothing.
    std::string_view Restore(EntityHandle building, std::map<int, SlotMatrix>& taken) const {
        const EntityHandle preset = FindPreset(building.TryGet<BuildingTagComponent>());
        if (preset.IsNull()) return "its tag is unknown";
        building.Set(EntityRefComponent{preset});
        const auto* cell = building.TryGet<CellPositionComponent>();
        // The order of these tests matters. The cell pointer is tested before it is read, and the
        // index and the expansion before `View` is asked for the ground.
        if (!cell || !building.Has<IndexComponent>() || grounds.Under(building).IsNull() ||
            !CanBePlaced(grounds.View(building).GetMatrix(), cell->position, FootprintOf(building))) {
            return "its cells do not exist";
        }
        const int ground = building.Get<IndexComponent>().index;
        // The first building on an expansion puts that view's bare matrix into the map, and later
        // ones get the same entry with the cells covered so far. If one building covers cell (1,
        // 1), a second one saved there passes the check above but fails the next.
        SlotMatrix& cells = taken.try_emplace(ground, grounds.View(building).GetMatrix()).first->second;
        // A twin, or one over another: the town holds one building on a cell.
        if (!CanBePlaced(cells, cell->position, FootprintOf(building))) return "another building stands on its cells";
        SetSlotsValue(cells, cell->position, FootprintOf(building), SlotMatrix::covered);
        // Comes after the last check, so a building that is left out has covered no cells and has
        // no object in the scene to clean up.
        CreateBuildingView(*engine, building);
        StandOnCell(building, grounds.View(building));
        return {};
    }

    // Gives a null handle when the building has no tag or no preset carries it. Placed buildings
    // share the tag, but the filter also asks for the template and cell data that presets have.
    EntityHandle FindPreset(const BuildingTagComponent* wanted) const {
        for (auto [preset, tag] : presets) {
            if (wanted && tag.value == wanted->value) return preset;
        }
        return EntityHandle::Null;
    }

    EntityFilter<BuildedState, Without<BuildingComponent>> saved{this};
    EntityFilter<BuildingTagComponent, With<BuildingTemplateComponent, BuildingCellsInfoComponent>> presets{this};
    Grounds grounds{this};
    Injected<Engine> engine{this};
};

// Touch input

class CityBuilderTouchInputInitSystem final : public IInitSystem {
public:
    void Init() override {
        gestures->onSimpleTap.Subscribe(subscription, [](const Gesture& tap) {
            // The cell is tried first, and the building only if no cell was hit, so one tap never
            // does both.
            if (!Click<CellView>(tap)) Click<BuildingView>(tap);
        });
        gestures->onDrag.Subscribe(subscription, Click<CellView>);
    }

private:
    template <class View>
    static bool Click(const Gesture& gesture) {
        // Looks upwards from the object that was hit, so touching a child of the view counts as
        // touching the view. A gesture that picked nothing gives false.
        const View* view = gesture.pickedObject ? gesture.pickedObject->GetBehaviourInParents<View>() : nullptr;
        if (view) view->OnClick();
        return view != nullptr;
    }

    Injected<Gestures> gestures{this};
    Object subscription;
};

/// During a move, a finger that comes down on the grid drags the building and not the map.
class CityBuilderTouchInputRunSystem final : public IRunSystem {
public:
    void Run() override {
        if (starts.Any()) gestures->alwaysSendSwipe = false;
        // Stands after the start check so that the end wins when a move starts and ends in the
        // same pass, and swipes are not left switched off.
        if (cancels.Any() || applies.Any()) gestures->alwaysSendSwipe = true;
    }

private:
    EntityFilter<BuildingCancelEvent> cancels{this};
    EntityFilter<StartBuildingMovementEvent> starts{this};
    EntityFilter<BuildingApplyEvent> applies{this};
    Injected<Gestures> gestures{this};
};

}  // namespace

// The building must already be linked to a preset with a template. The view and the entity are
// linked both ways here, but the view is not put on its cell; callers do that with `StandOnCell`.
void CreateBuildingView(Engine& engine, EntityHandle building) {
    const SceneTemplate& source = *PresetOf(building).Get<BuildingTemplateComponent>().viewTemplate;
    auto& view = engine.loader.Instantiate<BuildingView>(source);
    view.SetEntity(building);
    building.Set(BuildingViewComponent{&view});
}

void RegisterPlacement(Catalog& catalog) {
    constexpr auto group = SystemsGroupsType::CityBuilder;
    SystemRegistry& systems = catalog.systems;
    systems.Add<CityBuilderTouchInputInitSystem>(group);
    systems.Add<BuildingRemoveHandler>(group);
    systems.Add<BuildingCancelPositionHandler>(group);
    // Cancelling the move of a placed building adds `BuildingApplyEvent`, so applying has to come
    // second to end that move in the same pass.
    systems.Add<BuildingApplyPositionHandler>(group).UpdateAfter("BuildingCancelPositionHandler");
    systems.Add<NewestBuildingRunSystem>(group).UpdateBefore("CreateBuildingRunSystem");
    systems.Add<CreateBuildingRunSystem>(group);
    systems.Add<BuildingMoveHandler>(group).Handler();
    systems.Add<ExpansionBuildingRemoveHandler>(group).Handler().UpdateBefore("CityBuilderHandlerSystem");
    systems.Add<ExpansionBuildingStartMoveHandler>(group).Handler();
    systems.Add<CityBuilderTouchInputRunSystem>(group).Handler();
    systems.Add<LoadBuildingsInitSystem>(LoadingSystemGroupsType::CityBuilder);
}
