// The city builder's dialogs: buying an expansion, and a collection's new level.

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "economy/citybuilder/town.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "ui/framework/modal_view.h"
#include "ui/screens/building_cards.h"

namespace {

/// Bound to the expansions' progress entity. It stays open after a purchase, and offers the next.
class ExpandCityModal final : public ModalView {
    BEHAVIOUR(ExpandCityModal, ModalView, expandString, slotsString, costString);

    void Show() override {
        ModalView::Show();
        UpdateInfo();
    }

    // Reads the offered expansion anew through the progress entity's ref, so a refresh after a
    // purchase shows whatever the ref names by then. `expansionEntity` must be set before
    // UpdateState, which reads it.
    void UpdateInfo() {
        expansionEntity = entity.Get<EntityRefComponent>().entity;
        expandIcon.sprite = expansionEntity.Get<IconComponent>().icon;
        // The tag puts an inline sprite before the amount, and the whole is then inserted into the
        // localized cost text.
        const std::string price = "<sprite=0> " + ToIdleNumber(expansionEntity.Get<CostComponent>().value);
        costText.text = Format(LocalizeString(costString), price);
        expandText.text =
            Format(LocalizeString(slotsString), expansionEntity.Get<ExpansionSlotsAmountComponent>().amount);
        titleText.text = Format(LocalizeString(expandString), entity.Get<LevelComponent>().levelIndex);
        UpdateState();
    }

    // The button and its canvas group sit on the same child: CanBuyState decides whether it can be
    // pressed, the group whether it is seen. Once everything is bought, the button and the slots
    // give way to `maxText`.
    void UpdateState() const {
        const bool allBought = entity.Has<MaxUpgradeState>();
        buyButton.SetInteractable(expansionEntity.Has<CanBuyState>());
        SetShow(buttonCanvasGroup, !allBought);
        SetShow(expandSlotsCanvasGroup, !allBought);
        maxText.SetActive(allBought);
    }

    // Only raises the event on the progress entity. The dialog is brought up to date later by its
    // system, when the money changes.
    void OnExpandButtonClicked() const { entity.Set<UpgradeEvent>(); }

private:
    Text& titleText = Child<Text>("titleText");
    Image& expandIcon = Child<Image>("expandIcon");
    CanvasGroup& expandSlotsCanvasGroup = Child<CanvasGroup>("slots");
    Text& expandText = Child<Text>("slots/expandText");
    CanvasGroup& buttonCanvasGroup = Child<CanvasGroup>("buyButton");
    Button& buyButton = Child<Button>("buyButton").OnClick(*this, &ExpandCityModal::OnExpandButtonClicked);
    Text& costText = Child<Text>("buyButton/costText");
    SceneObject& maxText = Child("maxText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ExpandCityModal::Hide);
    TextKey expandString;
    TextKey slotsString;
    TextKey costString;
    EntityHandle expansionEntity;
};

class ExpandCityModalSystem final : public IRunSystem {
public:
    void Run() override {
        // Setting the ref takes the entity out of this filter, so each progress entity is bound
        // once, whenever it appears.
        for (const EntityHandle progress : unbound) {
            auto& modal = uiSystem->GetEntityView<ExpandCityModal>();
            progress.Set(RefComponent<ExpandCityModal>{&modal});
            modal.SetEntity(progress);
        }
        // Must stay below the binding, which may not wait for money to change.
        if (moneyChanges.Empty()) return;  // A purchase is one of them.
        for (auto [progress, modal] : modals) {
            // A closed dialog is skipped, because Show refreshes it anyway.
            if (modal.Value->IsShow()) modal.Value->UpdateInfo();
        }
    }

private:
    EntityFilter<With<ExpansionComponent, LevelComponent, SlotsAmountComponent>, Without<RefComponent<ExpandCityModal>>>
        unbound{this};
    EntityFilter<RefComponent<ExpandCityModal>> modals{this};
    EntityFilter<MoneyChangedEvent> moneyChanges{this};
    Injected<UISystem> uiSystem{this};
};

/// Serves every collection item.
class CollectableModal final : public ModalView {
    BEHAVIOUR(CollectableModal, ModalView, unlockedString, upgradedString, maxUpgradedString);

    void Show() override {
        const auto& level = entity.Get<LevelComponent>();
        titleText.text = Format(LocalizeString(TitleFor(level)), level.levelIndex);
        summary.Fill(PresetOf(entity));
        ModalView::Show();
    }

private:
    // Level 1 is tested first, so an item whose only level is 1 counts as unlocked and not as
    // complete. A `maxLevel` of 0 means no limit. With a maximum of 5, level 4 gives the upgraded
    // text and level 5 the complete one; with 0, level 9 is still an upgrade.
    const TextKey& TitleFor(const LevelComponent& level) const {
        if (level.levelIndex == 1) return unlockedString;
        return level.maxLevel == 0 || level.levelIndex < level.maxLevel ? upgradedString : maxUpgradedString;
    }

    Text& titleText = Child<Text>("titleText");
    BuildingSummary& summary = object.GetOrAddBehaviour<BuildingSummary>();
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &CollectableModal::Hide);
    TextKey unlockedString;
    TextKey upgradedString;
    TextKey maxUpgradedString;
};

class CollectableModalInitSystem final : public IInitSystem {
public:
    // All items share one dialog. The ref is given out once, at the start, and the run system
    // below sees only items that have it.
    void Init() override {
        auto& modal = uiSystem->GetEntityView<CollectableModal>();
        for (const EntityHandle item : items) item.Set(RefComponent<CollectableModal>{&modal});
    }

private:
    EntityFilter<CollectableItemComponent, With<EntityRefComponent>> items{this};
    Injected<UISystem> uiSystem{this};
};

class CollectableModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [item, modal] : raised) {
            // The shared dialog is pointed at this item before the showing is asked for, so that
            // Show reads the level and preset of the item that rose.
            modal.Value->Serve(item);
            ModalShow(item);
        }
    }

private:
    // An entity that levels up without a ref to this dialog, such as the expansions' progress, is
    // not matched here.
    EntityFilter<RefComponent<CollectableModal>, LevelUpEvent> raised{this};
};

}  // namespace

void RegisterTownModals(Catalog& catalog) {
    catalog.AddBehaviour<ExpandCityModal>();
    catalog.AddBehaviour<CollectableModal>();
    catalog.systems.Add<ExpandCityModalSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<CollectableModalInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<CollectableModalSystem>(UISystemGroupType::UI).Handler();
}
