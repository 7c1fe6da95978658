// Shows received rewards one after another. Each has been paid already, and is only kept alive for its dialog.

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "engine/text/format.h"
#include "progression/rewards/components.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/ref_init_system.h"
#include "ui/framework/reward_views.h"
#include "ui/modals/components.h"

namespace {

// Queues a dialog for each received reward and ends the reward's entity once its dialog has
// closed. When a show event is present, the system gives each reward a ref to the shared dialog,
// lifts its pending destruction and asks for a showing. After the hide event the same system marks
// the reward for destruction again.
class SingleRewardModal final : public ModalView {
    BEHAVIOUR(SingleRewardModal, ModalView);

    void Show() override {
        iconImage.sprite = Icon();
        descriptionText.text = Description();
        ModalView::Show();
    }

    EntityHandle GlobalEntity;

private:
    // Prefers the big icon, then the small one, and gives null if the reward has neither.
    const Sprite* Icon() const {
        if (const auto* big = entity.TryGet<BigIconComponent>()) return big->icon;
        const auto* small = entity.TryGet<IconComponent>();
        return small ? small->icon : nullptr;
    }

    std::string Description() const {
        const auto* diamonds = entity.TryGet<AmountIntComponent>();
        const auto* money = entity.TryGet<AmountComponent>();
        // A reward of both currencies has two amounts: the diamonds follow the name, the money
        // goes on a second line with a plus. All four components are needed, or the ordinary text
        // is used.
        if (diamonds && money && entity.Has<SoftCurrencyComponent>() && entity.Has<HardCurrencyComponent>()) {
            return Format("{0} {1}<br>+{2}", RewardName(entity), diamonds->value, ToIdleNumber(money->value));
        }
        const std::string amount = RewardAmountText(entity);
        // Without an amount the name stands alone, so no empty second line is left.
        return amount.empty() ? RewardName(entity) : Format("{0}<br>{1}", RewardName(entity), amount);
    }

    Image& iconImage = Child<Image>("iconImage");
    Text& descriptionText = Child<Text>("descriptionText");
    Button& collectButton = Child<Button>("collectButton").OnClick(*this, &SingleRewardModal::Hide);
};

class SingleRewardModalInitSystem final : public RewardViewerInitSystem<SingleRewardModal> {};

class SingleRewardModalSystem final : public IRunSystem {
public:
    void Run() override {
        if (showEvents.Any()) QueueReceived();
        for (const EntityHandle reward : seen) reward.Set<DestroyEntityEvent>();
    }

private:
    void QueueReceived() {
        // Some entity must hold the ref before the first show event is handled, as the first
        // holder is read without a check.
        const auto modal = holders.Entity(0).Get<RefComponent<SingleRewardModal>>();
        for (const EntityHandle reward : received) {
            // The ref is also what lets `seen` find this reward after its dialog hides.
            reward.Set(modal);
            // Keeps the entity alive for its dialog. Run sets the event again after the hide,
            // otherwise the reward would stay in the world.
            reward.Remove<DestroyEntityEvent>();
            modal.Value->Serve(reward);
            ModalShow(reward);
        }
    }

    EntityFilter<SingleRewardModalShowEvent> showEvents{this};
    EntityFilter<With<RefComponent<SingleRewardModal>>, ModalAfterHideEvent> seen{this};
    // Rewards with the disabled state are not queued, and their destruction is left as it was.
    EntityFilter<RewardComponent, RewardReceiveEvent, Without<SingleRewardModalDisabledState>> received{this};
    EntityFilter<RefComponent<SingleRewardModal>> holders{this};
};

}  // namespace

void RegisterSingleRewardModal(Catalog& catalog) {
    catalog.AddBehaviour<SingleRewardModal>();
    catalog.systems.Add<SingleRewardModalInitSystem>(UISystemGroupType::UI);
    catalog.systems.Add<SingleRewardModalSystem>(UISystemGroupType::UI).Handler();
}
