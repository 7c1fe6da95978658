#include "core/catalog.h"
#include "progression/rewards/shop/offers.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/shop_pack_views.h"

namespace {

/// The premium offer that is on sale, on a screen of its own. A show request on an offer binds it to that one.
class SpecialOfferScreen final : public ScreenView {
    BEHAVIOUR(SpecialOfferScreen, ScreenView);

    void UpdateContent() override {
        specialOfferPack.SetEntity(entity);
        specialOfferPack.Show();
        backgroundImage.sprite = entity.Get<SpecialOfferCapComponent>().image;
    }

private:
    ShopSpecialOfferPackView& specialOfferPack = Child<ShopSpecialOfferPackView>("pack");
    Image& backgroundImage = Child<Image>("backgroundImage");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &SpecialOfferScreen::Hide);
};

class SpecialOfferScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle offer : unbound) {
            auto& screen = uiSystem->GetEntityView<SpecialOfferScreen>();
            offer.Set(ScreenRef{&screen});
            screen.SetEntity(offer);
        }
        if (showEvents.Any() && onSale.Any()) {
            const EntityHandle offer = onSale.Entity(0);
            if (!offer.Get<ScreenRef>().Value->IsShow()) offer.Set<ScreenShowRequest>();
        }
        for (auto [offer, screen] : ended) {
            if (screen.Value->Entity() == offer) screen.Value->Hide();
        }
    }

private:
    using ScreenRef = RefComponent<SpecialOfferScreen>;

    EntityFilter<SpecialOfferPremiumPackComponent, Without<ScreenRef>> unbound{this};
    EntityFilter<SpecialOfferScreenShowEvent> showEvents{this};
    OffersOnSale<SpecialOfferPremiumPackComponent> onSale{this};
    /// By its timer or by its purchase, which locks it earlier in the pass.
    EntityFilter<ScreenRef, LockComponent, LockChangedEvent> ended{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterSpecialOfferScreen(Catalog& catalog) {
    catalog.AddBehaviour<SpecialOfferScreen>();
    catalog.systems.Add<SpecialOfferScreenSystem>(UISystemGroupType::UI).Handler();
}
