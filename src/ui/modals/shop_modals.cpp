// The shop's dialogs: what a briefcase held, what one can hold, and what an offer contains. Each keeps its tiles while
// it fades out, and clears them when it is filled again.

#include <algorithm>

#include "core/catalog.h"
#include "engine/text/format.h"
#include "entities/preset.h"
#include "progression/rewards/components.h"
#include "progression/rewards/drop_object.h"
#include "progression/rewards/shop/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/reward_views.h"
#include "ui/modals/components.h"

namespace {

// Lists rewards under a title taken from the name of the bound pack. The drop and special item
// dialogs build their tiles in Show from the pack's own components, while the loot box dialog is
// filled from outside by its system, in the pass that sees the box opened. For the other two, a
// shared system template binds the dialog to the pack and then asks for the showing. Show in the
// derived classes prepares its content first and ends with the base call that sets the title and
// opens the dialog.
class RewardListModal : public ModalView {
    BEHAVIOUR(RewardListModal, ModalView);

    void Show() override {
        titleText.text = entity.Get<NameComponent>().Name();
        ModalView::Show();
    }

protected:
    ChildList& rewards = Child<ChildList>("rewards");

private:
    Text& titleText = Child<Text>("titleText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &RewardListModal::Hide);
};

/// The rewards end with the pass that pays them, so it is filled then, and not when its turn comes.
class LootBoxModal final : public RewardListModal {
    BEHAVIOUR(LootBoxModal, RewardListModal);

    /// Asks for a showing. If one is on or is waiting, the rewards that follow join it.
    void Request(EntityHandle box) {
        // Leaves the binding and the tiles alone while box A is open or queued. If box B is opened
        // then, its rewards are added to A's tiles, under A's name and icon.
        if (IsShow() || (entity.IsValid() && (entity.Has<ModalShowEvent>() || entity.Has<ModalShowStackState>())))
            return;
        // The list is cleared here and not in Show, which comes after the tiles were added and
        // would wipe them.
        rewards.Clear();
        SetEntity(box);
        ModalShow(box);
    }

    void Add(EntityHandle reward) {
        auto& view = rewards.Add<RewardBigView>();
        view.SetEntity(reward);
        view.Show();
    }

    void Show() override {
        icon.sprite = entity.Get<BigIconComponent>().icon;
        RewardListModal::Show();
    }

private:
    Image& icon = Child<Image>("icon");
};

/// One reward of each type.
class DropModal final : public RewardListModal {
    BEHAVIOUR(DropModal, RewardListModal, countString);

    void Show() override {
        const DropObject& drop = *entity.Get<DropComponent>().dropData;
        // Serves both as the value sought and as the projection of the search, so both sides
        // compare the same field.
        const auto typeOf = [](const DropReward& reward) {
            return reward.rewardPreset->GetComponent<RewardTypeComponent>().rewardType;
        };
        rewards.Clear();
        for (const DropReward& reward : drop.rewards) {
            // The search returns the first reward of the same type, and the addresses tell whether
            // that is this one. With money, diamonds, money, the third finds the first and gets no
            // tile. The loop must go by reference, as a copy would have an address of its own.
            const bool isFirst = &reward == &*std::ranges::find(drop.rewards, typeOf(reward), typeOf);
            if (isFirst) AddRewardView<RewardBigPresetView>(rewards, reward.rewardPreset);
        }
        // The number is the drop's own reward count, not the number of tiles, which merges equal
        // types.
        countText.text = Format(LocalizeString(countString), drop.rewardCount);
        RewardListModal::Show();
    }

private:
    Text& countText = Child<Text>("countText");
    TextKey countString;
};

class SpecialItemRewardView final : public RewardBigPresetView {
    BEHAVIOUR(SpecialItemRewardView, RewardBigPresetView);

    void Show() override {
        RewardBigPresetView::Show();
        // An item without a description of its own is described by its building bonus.
        const TextKey& own = entityPreset->GetComponent<DescriptionTextComponent>().description;
        descriptionText.text = own.empty() ? BuildingBonusText(*entityPreset) : LocalizeString(own);
    }

private:
    Text& descriptionText = Child<Text>("descriptionText");
};

class SpecialItemsModal final : public RewardListModal {
    BEHAVIOUR(SpecialItemsModal, RewardListModal);

    void Show() override {
        rewards.Clear();
        for (const EntityPreset* item : entity.Get<SpecialItemsComponent>().items) {
            AddRewardView<SpecialItemRewardView>(rewards, item);
        }
        RewardListModal::Show();
    }
};

class LootBoxModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [box, source] : opened) {
            // Other shop packs raise the same receive event, and are passed over here.
            if (!box.Has<LootBoxComponent>() && !box.Has<LootBoxPremiumComponent>()) continue;
            auto& modal = uiSystem->GetEntityView<LootBoxModal>();
            // Must come before the tiles are added, as it may clear the list.
            modal.Request(box);
            for (auto [reward, from] : rewards) {
                // Rewards are entities of their own, tied to the box only by an equal source type.
                if (from == source) modal.Add(reward);
            }
        }
    }

private:
    EntityFilter<ShopPackComponent, RewardsSourceTypeComponent, RewardsReceiveEvent> opened{this};
    EntityFilter<RewardComponent, RewardsSourceTypeComponent, RewardReceiveEvent> rewards{this};
    Injected<UISystem> uiSystem{this};
};

/// A briefcase has two dialogs, so each request says anew which of them is meant.
template <class Modal, class Contents, class ShowEvent>
class PackInfoSystem : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle pack : requests) {
            // The request for a showing names the pack and not the dialog, so the dialog is chosen
            // first.
            uiSystem->template GetEntityView<Modal>().Serve(pack);
            ModalShow(pack);
        }
    }

private:
    EntityFilter<With<ShopPackComponent, Contents, ShowEvent>> requests{this};
    Injected<UISystem> uiSystem{this};
};

// The contents component is part of the filter, so a pack without it is ignored and Show can read
// it unchecked.
class DropModalSystem final : public PackInfoSystem<DropModal, DropComponent, DropModalShowEvent> {};
class SpecialItemsModalSystem final
    : public PackInfoSystem<SpecialItemsModal, SpecialItemsComponent, SpecialItemsModalShowEvent> {};

}  // namespace

void RegisterShopModals(Catalog& catalog) {
    catalog.AddBehaviour<LootBoxModal>();
    catalog.AddBehaviour<DropModal>();
    catalog.AddBehaviour<SpecialItemsModal>();
    catalog.systems.Add<LootBoxModalSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<DropModalSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<SpecialItemsModalSystem>(UISystemGroupType::UI).Handler();
}
