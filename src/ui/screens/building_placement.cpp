// What the player sees while a building is being placed, moved or looked at.

#include <glm/common.hpp>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "economy/citybuilder/town.h"
#include "economy/citybuilder/views.h"
#include "economy/trading/components.h"
#include "engine/engine.h"
#include "entities/operations.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/building_cards.h"
#include "ui/screens/building_confirm_view.h"
#include "ui/screens/components.h"

void BuildingConfirmView::Show() {
    EntityView::Show();
    SetShow(canvasGroup, true);
}

void BuildingConfirmView::Hide() {
    EntityView::Hide();
    SetShow(canvasGroup, false);
}

// The view stays bound after it is hidden, so the building may be gone by the time a tap arrives;
// the tap is then dropped.
void BuildingConfirmView::OnApply() const {
    if (entity.IsValid()) entity.Set<BuildingApplyEvent>();
}

void BuildingConfirmView::OnCancel() const {
    if (entity.IsValid()) entity.Set<BuildingCancelEvent>();
}

// A glide still running would go on writing its own positions over this one, so it is stopped
// first.
void BuildingConfirmView::JumpTo(Vector3 position) const {
    glide.Kill();
    object.SetPosition(position);
}

void BuildingConfirmView::GlideTo(Vector3 position) {
    glide.Kill();
    // The start is captured once, so a glide that cuts another short sets out from wherever the
    // buttons are by then. The share blends the two ends: halfway between 10 and 20 is 15.
    glide = GetEngine().tweens.Start(*this, {.duration = 0.3f, .ease = Ease::OutCirc, .unscaled = true},
                                     [this, from = object.Position(), position](float share) {
                                         object.SetPosition(glm::mix(from, position, share));
                                     });
}

namespace {

class BuildingConfirmViewWrapper final : public ComponentWrapper<BuildingConfirmViewComponent> {
    BEHAVIOUR(BuildingConfirmViewWrapper, ComponentWrapper<BuildingConfirmViewComponent>);
};

/// Bound to the selected building, or else to an entity of its own.
class BuildingCreatingScreen final : public ScreenView {
    BEHAVIOUR(BuildingCreatingScreen, ScreenView);

    void UpdateContent() override { UpdateState(); }

    // Only a building that stands and is not on the move counts as selected. With the screen's own
    // entity, or none, the hint shows instead, and the summary is left as it was because there is
    // no preset to read.
    void UpdateState() const {
        const bool selected = entity.IsValid() && entity.Has<BuildedState>() && !entity.Has<BuildingMoveState>();
        SetShow(selection, selected);
        SetShow(moveButtonCanvasGroup, selected);
        SetShow(removeButtonCanvasGroup, selected);
        SetShow(hint, !selected);
        if (selected) summary.Fill(PresetOf(entity));
    }

    // The screen changes nothing itself here: the event on the bound building is picked up by
    // `BuildingCreatingScreenSystem`, whose `BeginMove` rebinds the screen.
    void OnMove() const { entity.Set<StartBuildingMovementEvent>(); }
    void OnRemove() const { entity.Set<BuildingRemoveEvent>(); }

    void Awake() override {
        Child<Button>("selection/moveButton").OnClick(*this, &BuildingCreatingScreen::OnMove);
        Child<Button>("selection/removeButton").OnClick(*this, &BuildingCreatingScreen::OnRemove);
        Child<Button>("selection/closeButton").OnClick(*this, &BuildingCreatingScreen::Hide);
    }

private:
    CanvasGroup& selection = Child<CanvasGroup>("selection");
    BuildingSummary& summary = Child<BuildingSummary>("selection");
    CanvasGroup& moveButtonCanvasGroup = Child<CanvasGroup>("selection/moveButton");
    CanvasGroup& removeButtonCanvasGroup = Child<CanvasGroup>("selection/removeButton");
    CanvasGroup& hint = Child<CanvasGroup>("hint");
};

// Gives the screen an entity to return to when no building is selected. `BeginMove` and `Close`
// bind it to that entity again, so that their requests do not depend on a building.
class CityBuilderCreatingScreenInitSystem final : public RefInitSystem<BuildingCreatingScreen> {
public:
    void Init() override { BindRefToEntity(World().CreateEntity()); }
};

/// The city builder's handlers have run: the moving building is on the chosen cell, and its old cells are free.
class BuildingConfirmViewHandlerSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [owner, link] : views) {
            // Hiding comes before following, so that a move which starts in the same pass can
            // bring the buttons back.
            if (applies.Any() || cancels.Any()) link.view->Hide();
            for (const EntityHandle building : moving) Follow(*link.view, building);
        }
    }

private:
    // Whether the building fits is worked out again only when a move starts, a cell is touched or
    // the money changes; in other passes the earlier result stands.
    void Follow(BuildingConfirmView& view, EntityHandle building) const {
        const bool starts = building.Has<StartBuildingMovementEvent>();
        if (!starts && cellTouches.Empty() && moneyChanges.Empty()) return;
        const bool fits = grounds.Fits(building);
        building.Get<BuildingViewComponent>().view->ShowFit(fits);
        // The building's own look tells of room alone, while the button also asks for money. A
        // building can therefore show that it fits and still not be confirmed.
        view.SetIsAllowPosition(fits && CanPayFor(building));

        const CellView* cell = grounds.View(building).GetCellByPosition(building.Get<CellPositionComponent>().position);
        // A new move binds and places the buttons before showing them, so they do not appear
        // beside the previous building and slide across. Later touches glide, and a change of
        // money alone leaves them where they are.
        if (starts) {
            view.SetEntity(building);
            view.JumpTo(cell->ConfirmPivot().Position());
            view.Show();
        } else if (cellTouches.Any()) {
            view.GlideTo(cell->ConfirmPivot().Position());
        }
    }

    /// The money may have gone elsewhere since the building was picked.
    static bool CanPayFor(EntityHandle building) {
        const EntityHandle preset = PresetOf(building);
        // Moving a building that already stands needs no money, and neither does placing one that
        // is not simple. Only a new simple building depends on its preset being affordable.
        return building.Has<BuildedState>() || !IsSimple(preset) || preset.Has<CanBuyState>();
    }

    EntityFilter<BuildingConfirmViewComponent> views{this};
    // A cancelled building is left out, or the buttons just hidden for it could be updated again
    // in the same pass.
    EntityFilter<With<BuildingMoveState, BuildingViewComponent>, Without<BuildingCancelEvent>> moving{this};
    EntityFilter<CellSelectedEvent> cellTouches{this};
    EntityFilter<MoneyChangedEvent> moneyChanges{this};
    EntityFilter<BuildingApplyEvent> applies{this};
    EntityFilter<BuildingCancelEvent> cancels{this};
    Grounds grounds{this};
};

/// A cancelled move needs no step of its own, because it is also an apply.
class BuildingCreatingScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [own, link] : screens) {
            BuildingCreatingScreen& screen = *link.Value;
            if (starts.Any()) BeginMove(screen, own);
            if (buildingChanges.Any() || cancels.Any()) Close(screen, own);
            for (const EntityHandle building : tapped) Select(screen, building);
            for (auto [entity, hidden] : closedScreens) {
                // The screen also closes when a move begins, and then the menu has to stay hidden.
                // So the surroundings return only if this very screen was closed and no building
                // is moving.
                if (hidden.Value.Get() == &screen && moving.Empty()) ShowSurroundings();
            }
        }
    }

private:
    /// After the move button the screen is the active one, and so this request closes it.
    void BeginMove(BuildingCreatingScreen& screen, EntityHandle own) const {
        for (auto [expansion, link] : bought) link.view->Show();
        // The screen's own entity is no standing building, so from here on the screen shows the
        // hint and not the selection.
        screen.SetEntity(own);
        own.Set<ScreenShowRequest>();
        HideSurroundings().Set<ActiveScreenHideEvent>();
    }

    void Close(BuildingCreatingScreen& screen, EntityHandle own) const {
        for (auto [expansion, link] : bought) link.view->Hide();
        screen.SetEntity(own);  // A removed building would take the request with it.
        if (screen.IsShow()) {
            screen.Hide();
            screen.HideAnimation();
        }
        // Runs even if the screen was not open, since the menu may have been hidden without it.
        ShowSurroundings();
    }

    void Select(BuildingCreatingScreen& screen, EntityHandle building) const {
        screen.SetEntity(building);
        // A tap on another building while the screen is open only redraws it for the new one; a
        // show request is needed only when it is closed.
        if (screen.IsShow()) {
            screen.UpdateState();
        } else {
            building.Set<ScreenShowRequest>();
        }
        HideSurroundings();
    }

    // Both events go on one new entity, which is returned so that `BeginMove` can add the hiding
    // of the active screen to it.
    EntityHandle HideSurroundings() const {
        const EntityHandle events = NewEventEntity(World());
        events.Set<HideMainMenuButtonsEvent>();
        events.Set<HideWorldUIEvent>();
        return events;
    }

    void ShowSurroundings() const {
        const EntityHandle events = NewEventEntity(World());
        events.Set<ShowMainMenuButtonsEvent>();
        events.Set<ShowWorldUIEvent>();
    }

    EntityFilter<RefComponent<BuildingCreatingScreen>> screens{this};
    // Expansions that are not unlocked are left out, so a move neither shows nor hides their
    // views.
    EntityFilter<ExpansionViewComponent, UnlockedState> bought{this};
    EntityFilter<StartBuildingMovementEvent> starts{this};
    BuildingChanges buildingChanges{this};
    EntityFilter<BuildingCancelEvent> cancels{this};
    EntityFilter<BuildingSelectedEvent> tapped{this};
    EntityFilter<RefComponent<ScreenView>, ScreenAfterHideEvent> closedScreens{this};
    EntityFilter<With<BuildingMoveState, BuildingViewComponent>> moving{this};
};

}  // namespace

void RegisterBuildingPlacement(Catalog& catalog) {
    catalog.AddBehaviour<BuildingConfirmView>();
    catalog.AddBehaviour<BuildingConfirmViewWrapper>();
    catalog.AddBehaviour<BuildingCreatingScreen>();
    SystemRegistry& systems = catalog.systems;
    systems.Add<CityBuilderCreatingScreenInitSystem>(SystemsGroupsType::CityBuilder);
    systems.Add<BuildingConfirmViewHandlerSystem>(UISystemGroupType::CityBuilderScreen).Handler();
    systems.Add<BuildingCreatingScreenSystem>(UISystemGroupType::CityBuilderScreen).Handler();
}
