// The panel of the main menu with an icon for each boost that is offered or running.

#include <algorithm>
#include <vector>

#include "core/catalog.h"
#include "economy/boosts/components.h"
#include "engine/engine.h"
#include "engine/text/format.h"
#include "entities/operations.h"
#include "ui/framework/modal_view.h"
#include "ui/screens/components.h"

/// One boost. An offer can be tapped to open its dialog; a running boost shows its time left instead.
class BoostView final : public EntityView {
    BEHAVIOUR(BoostView, EntityView);

    void Show() override {
        EntityView::Show();
        boostData = entity.Get<BoostDataComponent>().boostData;
        icon.sprite = boostData ? boostData->icon : nullptr;
        timerText.object.SetActive(false);
        OnStatus();
        OnTimer();
    }

    void OnStatus() {
        isActivated = entity.Get<BoostComponent>().isActivated;
        timerText.object.SetActive(isActivated);
        button.SetInteractable(!isActivated);
    }

    /// Minutes and seconds: a boost lasts less than an hour.
    void OnTimer() const {
        const float left = std::max(0.0f, entity.Get<BoostComponent>().timer);
        timerText.text = Format("{0:mm\\:ss}", TimeSpan::FromSeconds(left));
    }

    /// The kind of the boost shown.
    BoostType Type() const { return boostData ? boostData->boostType : BoostType::None; }

private:
    /// The offer's time stands still while its dialog is open.
    void Activate() const {
        entity.Set<StoppedState>();
        ModalShow(entity);
    }

    Image& icon = Child<Image>("icon");
    Text& timerText = Child<Text>("timerText");
    Button& button = object.GetOrAddBehaviour<Button>().OnClick(*this, &BoostView::Activate);
    const BoostObject* boostData = nullptr;
    bool isActivated = false;
};

/// Bound to the boosts manager. Its icons are made from `boostViewTemplate`, in the order the boosts came.
class BoostsView final : public EntityView {
    BEHAVIOUR(BoostsView, EntityView, boostViewTemplate);

    BoostView& AddBoost(EntityHandle boost) {
        auto& view = GetEngine().loader.Instantiate<BoostView>(*boostViewTemplate, &boostsLayout.object);
        view.SetEntity(boost);
        view.Show();
        view.object.SetName(std::string(NameOf(view.Type())));
        boosts.push_back(&view);
        return view;
    }

    /// Only the first icon of that kind goes.
    void DestroyBoost(BoostType type) {
        const auto match = std::ranges::find(boosts, type, &BoostView::Type);
        if (match == boosts.end()) return;
        BoostView* view = *match;
        boosts.erase(match);
        view->object.Destroy();
    }

private:
    const SceneTemplate* boostViewTemplate = nullptr;
    ChildList& boostsLayout = Child<ChildList>("boosts");
    std::vector<BoostView*> boosts;
};

namespace {

/// Binding the panel comes first, so that a boost made in the same pass as the manager still gets its icon.
class BoostsViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle manager : unboundManagers) {
            auto& panel = uiSystem->GetEntityView<BoostsView>();
            manager.Set(BoostsViewRef{&panel});
            panel.SetEntity(manager);
            panel.Show();
        }
        for (const EntityHandle boost : unboundBoosts) {
            const EntityHandle manager = FindEntity(panels);
            BoostView* icon = manager.IsNull() ? nullptr : &manager.Get<BoostsViewRef>().value->AddBoost(boost);
            boost.Set(BoostViewRef{icon});
        }
        if (destroyed.Empty() || panels.Empty()) return;
        BoostsView& panel = *FindEntity(panels).Get<BoostsViewRef>().value;
        for (auto [event, gone] : destroyed) panel.DestroyBoost(gone.boostType);
    }

private:
    EntityFilter<With<BoostsComponent>, Without<BoostsViewRef>> unboundManagers{this};
    EntityFilter<With<BoostComponent>, Without<BoostViewRef>> unboundBoosts{this};
    EntityFilter<With<BoostsViewRef>> panels{this};
    EntityFilter<BoostDestroyEvent> destroyed{this};
    Injected<UISystem> uiSystem{this};
};

class BoostViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [boost, icon] : activated) {
            if (!icon.value) continue;
            icon.value->OnStatus();
            icon.value->OnTimer();
        }
        for (auto [boost, icon] : ticked) {
            if (icon.value) icon.value->OnTimer();
        }
    }

private:
    EntityFilter<BoostViewRef, With<BoostActivateEvent>> activated{this};
    EntityFilter<BoostViewRef, With<TimerChangedEvent>> ticked{this};
};

}  // namespace

void RegisterBoostsPanel(Catalog& catalog) {
    catalog.AddBehaviour<BoostView>();
    catalog.AddBehaviour<BoostsView>();
    catalog.systems.Add<BoostViewSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<BoostsViewSystem>(UISystemGroupType::UI).Handler();
}
