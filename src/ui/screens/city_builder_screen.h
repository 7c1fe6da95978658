#pragma once

// The catalogue of buildings. The screen and its tabs are all bound to the city-builder entity, which can name only one
// of them as its screen; so the screen is bound again before each request.

#include <span>
#include <typeinfo>
#include <vector>

#include "economy/citybuilder/components.h"
#include "engine/engine.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/building_cards.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"

/// A page of a screen. It is shown and hidden directly, never by request.
class LayoutTab : public ScreenView {
    BEHAVIOUR(LayoutTab, ScreenView, normalState, selectedState);

    /// Asks for this tab.
    virtual void OnTabSelected() = 0;
    virtual void OnTabDeselected() = 0;

    /// These two give the tab's button its look.
    void SelectTab() { SetSelected(true); }
    void DeselectTab() { SetSelected(false); }
    bool IsSelected() const { return isSelected; }

private:
    void SetSelected(bool value);

    Ref<CanvasGroup> normalState;
    Ref<CanvasGroup> selectedState;
    bool isSelected = false;
};

/// A card of class `T` for each building, named by the building's tag.
template <class T, class ShowEvent>
class BuildingsContentTab : public LayoutTab {
    BEHAVIOUR(BuildingsContentTab, LayoutTab, itemTemplate);

    void OnTabSelected() override { entity.template Set<ShowEvent>(); }
    void OnTabDeselected() override {}

    void UpdateContent() override {
        for (T* view : views) view->Show();
    }

    /// Takes presets or collection items, as `T` needs.
    virtual void Init(std::span<const EntityHandle> buildings) {
        while (views.size() < buildings.size()) CreateItem();
        for (std::size_t index = 0; index < buildings.size(); ++index) {
            const EntityHandle building = buildings[index];
            const auto* tag = building.TryGet<BuildingTagComponent>();
            views[index]->object.SetName(tag ? tag->value : building.Get<CollectableBuildingComponent>().value);
            views[index]->SetEntity(building);
        }
    }

protected:
    std::vector<T*> views;

private:
    void CreateItem() { views.push_back(&GetEngine().loader.template Instantiate<T>(*itemTemplate, &root.object)); }

    const SceneTemplate* itemTemplate = nullptr;
    ChildList& root = Child<ChildList>("items");
};

class SimpleBuildingsContentTab final : public BuildingsContentTab<SimpleBuildingView, CityBuilderShowSimpleTabEvent> {
    BEHAVIOUR(SimpleBuildingsContentTab, BuildingsContentTab);

    void Init(std::span<const EntityHandle> buildings) override;
};

class SpecialBuildingsContentTab final
    : public BuildingsContentTab<SpecialBuildingView, CityBuilderShowSpecialTabEvent> {
    BEHAVIOUR(SpecialBuildingsContentTab, BuildingsContentTab);
};

class UniqueBuildingsContentTab final : public BuildingsContentTab<UniqueBuildingView, CityBuilderShowUniqueTabEvent> {
    BEHAVIOUR(UniqueBuildingsContentTab, BuildingsContentTab);
};

class CityBuilderScreen final : public ScreenView {
    BEHAVIOUR(CityBuilderScreen, ScreenView, tabs, mainScreenBottomButton);

    void UpdateContent() override;
    void Hide() override;

    void SelectTab(int index) const { tabs.at(index)->OnTabSelected(); }
    void DeselectCurrentTab() const;
    /// Fills the cards of the selected tab anew.
    void RefreshCards() const;
    void UpdateInfo() const;
    void OnExpand() const;
    void SetActiveExpandIndicator(bool isActive) const { indicatorImage.color.a = isActive ? 1 : 0; }

    template <class T>
    T& GetTab() const {
        for (const Ref<LayoutTab>& entry : tabs) {
            LayoutTab* tab = entry.Get();
            if (tab && typeid(*tab) == typeid(T)) return static_cast<T&>(*tab);
        }
        Fail("[CITY_BUILDER] cant find layout tab {}", TypeName<T>());
    }

    void Awake() override;

    /// The expansions' progress entity.
    EntityHandle expansionEntity;

private:
    Text& freeSlotsText = Child<Text>("freeSlotsText");
    Image& indicatorImage = Child<Image>("expandButton/indicator");
    /// In the order of the children of "tabButtons". The first is selected when the screen opens.
    std::vector<Ref<LayoutTab>> tabs;
    Ref<MainScreenBottomButton> mainScreenBottomButton;
};
