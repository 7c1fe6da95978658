/*
 * Opens and closes the shop, fills its cards and keeps the tab highlight in step with the
 * scrolling list. On a show event the system hides a visible shop; otherwise it gives the packs'
 * entities to the cards, selects a tab and requests the screen. The screen finds the premium,
 * diamond and money cards by type in its tables, and switches a special offer's card off when
 * there is no such offer. `selectedTabIndex` ties taps, scrolling and the first tab's change of
 * view together. A second system works the dot on the main menu's shop button.
 */
#include "ui/screens/shop_screen.h"

#include <algorithm>

#include "core/catalog.h"
#include "core/lifecycle/components.h"
#include "entities/operations.h"
#include "progression/rewards/components.h"
#include "progression/rewards/shop/offers.h"
#include "ui/screens/main_menu_screen.h"

namespace {

/// Null for a type without an entry.
template <class Type, class View>
View* ViewFor(const std::vector<TypeView<Type, View>>& table, Type type) {
    const auto entry = std::ranges::find(table, type, &TypeView<Type, View>::type);
    return entry == table.end() ? nullptr : entry->view.Get();
}

// Without a view the pack is skipped, so a type that the tables do not list does no harm. The
// entity goes in before `Show`, which reads it.
void Fill(EntityView* view, EntityHandle pack) {
    if (!view) return;
    view->SetEntity(pack);
    view->Show();
}

void FillOrRemove(EntityView& view, EntityHandle offer) {
    // For the two special offers, `UpdateView` later reads this flag to learn whether there is
    // anything to show.
    view.object.SetActive(!offer.IsNull());
    if (!offer.IsNull()) Fill(&view, offer);
}

}  // namespace

void ShopScreen::Awake() {
    // `UpdateView` and `Update` index `tabs` without a check, and `Hide` uses the button, so both
    // are required from the start.
    if (tabs.empty() || !mainScreenBottomButton) object.FailData("the shop needs tabs and its button of the main menu");
    animation = object.GetBehaviour<ScreenStateAnimation>();
    for (ShopTabView* tab : object.GetBehavioursInChildren<ShopTabView>()) {
        tab->OnSelected.Subscribe(*this, [this](ShopTabView& tapped) { OnSelectTabAndScroll(tapped); });
    }
}

void ShopScreen::Hide() {
    ScreenView::Hide();
    mainScreenBottomButton->OnDeselected();
}

void ShopScreen::ShowSpecialPremiumOfferPack(EntityHandle offer) {
    FillOrRemove(specialOfferPremiumPack, offer);
}

void ShopScreen::ShowSpecialIAPManagerPack(EntityHandle offer) {
    FillOrRemove(specialOfferIAPManagerPack, offer);
}

void ShopScreen::ShowPremiumPack(EntityHandle pack) {
    Fill(ViewFor(premiumPacks, pack.Get<PremiumPackTypeComponent>().type), pack);
}

void ShopScreen::ShowDiamondPack(EntityHandle pack) {
    Fill(ViewFor(diamondPacks, pack.Get<DiamondPackTypeComponent>().type), pack);
}

void ShopScreen::ShowMoneyPack(EntityHandle pack) {
    BaseShopPackView* view = ViewFor(moneyPacks, pack.Get<MoneyPackTypeComponent>().type);
    // Set before `Fill`, because showing a card that costs diamonds compares the cost with this
    // entity's balance.
    if (view) view->GlobalEntity = globalEntity;
    Fill(view, pack);
}

void ShopScreen::ShowBriefcase(BriefcaseView& view, EntityHandle box) const {
    view.globalEntity = globalEntity;
    FillOrRemove(view, box);
}

void ShopScreen::ShowNoAdsPack(EntityHandle product) {
    Fill(&noAdsProductPackView, product);
}

void ShopScreen::ShowExtraIncomePack(EntityHandle product) {
    Fill(&extraIncomeProductPackView, product);
}

void ShopScreen::ShowExtraOfflinePack(EntityHandle product) {
    Fill(&extraOfflineProductPackView, product);
}

void ShopScreen::ShowComboOfferPack(EntityHandle product) {
    Fill(&comboOfferProductPackView, product);
}

void ShopScreen::UpdateView() {
    // Relies on the two offer cards having been filled or switched off just before.
    const bool hasOffer = specialOfferPremiumPack.object.ActiveSelf() || specialOfferIAPManagerPack.object.ActiveSelf();
    specialContent.SetActive(hasOffer);
    specialTab.object.SetActive(hasOffer);
    packsTab.object.SetActive(!hasOffer);
    // The special tab and the packs tab share the first place. Only the entry's view changes, so
    // its type still finds whichever tab is active.
    tabs[0].view = hasOffer ? &specialTab : &packsTab;
    OnSelectTab(*tabs[selectedTabIndex].view);  // A new first tab takes the old one's highlight over.
}

void ShopScreen::SelectTabAndScroll(ShopTabType type) {
    if (const ShopTabView* tab = ViewFor(tabs, type)) OnSelectTabAndScroll(*tab);
}

// Used for taps and for opening. `Update` calls `OnSelectTab` alone while the list is being
// scrolled, since scrolling to the tab would work against the player.
void ShopScreen::OnSelectTabAndScroll(const ShopTabView& tab) {
    OnSelectTab(tab);
    ScrollToTarget(tab);
}

void ShopScreen::OnSelectTab(const ShopTabView& tab) {
    for (int index = 0; index < std::ssize(tabs); ++index) {
        // Tabs are compared by address. A tab outside the table clears the highlights and leaves
        // `selectedTabIndex` as it was.
        const bool selected = tabs[index].view.Get() == &tab;
        tabs[index].view->SetSelected(selected);
        if (selected) selectedTabIndex = index;
    }
}

void ShopScreen::Update() {
    if (!IsShow()) return;
    // The skin measures the sections only once they are on the screen, so the list follows its tab while it slides in.
    if (animation && animation->IsShowing()) return ScrollToTarget(*tabs[selectedTabIndex].view);

    const float position = scrollRect.position;
    const int nextTabIndex = selectedTabIndex + 1;
    // Downwards the next tab takes over as soon as the position passes its start: with starts at
    // 0, 800 and 1500 and the first tab selected, 800 changes nothing and 801 moves the highlight
    // to the second.
    if (nextTabIndex < std::ssize(tabs) && tabs[nextTabIndex].view->Offset() < position) {
        OnSelectTab(*tabs[nextTabIndex].view);
    }
    // Upwards the highlight lags: the tab before takes it only above the start of its own section.
    const int prevTabIndex = selectedTabIndex - 1;
    // With starts at 0, 800 and 1500 and the third tab selected, 1400 and 800 keep it there, and
    // 799 gives the highlight to the second.
    if (prevTabIndex >= 0 && tabs[prevTabIndex].view->Offset() > position) OnSelectTab(*tabs[prevTabIndex].view);
}

namespace {

using Menus = EntityFilter<MainMenuScreenRef>;

void SetIndicator(const Menus& menus, bool lit) {
    for (auto [global, menu] : menus) menu.value->SetActiveButtonIndicator(MainActionButtons::Shop, lit);
}

/// The dot on the main menu's shop button says that an ordinary briefcase has arrived.
class ShopIndicatorSystem final : public IRunSystem {
public:
    void Run() override {
        // Comes before the counts, so a box counted in this pass can light the dot again.
        if (showEvents.Any() || closed.Any()) SetIndicator(menus, false);
        for (auto [box, owned] : counted) {
            for (auto [shop, screen] : shops) {
                // While the shop is on the screen the player can see the briefcases, so the dot is
                // left alone.
                if (screen.Value->IsShow()) return;
            }
            SetIndicator(menus, owned.value >= 1);
        }
    }

private:
    EntityFilter<With<ShopScreenShowEvent>> showEvents{this};
    EntityFilter<With<RefComponent<ShopScreen>, ScreenAfterHideEvent>> closed{this};
    EntityFilter<LootBoxComponent, AmountIntComponent, LootBoxAmountChangedEvent> counted{this};
    EntityFilter<RefComponent<ShopScreen>> shops{this};
    Menus menus{this};
};

class ShopScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle shop : unbound) Bind(shop);
        if (shops.Empty()) return;
        ShopScreen& screen = *shops.Entity(0).Get<RefComponent<ShopScreen>>().Value;
        // The event toggles the shop. Nothing more is needed in this pass, since `Open` refreshes
        // the offers itself.
        if (showEvents.Any()) return screen.IsShow() ? screen.Hide() : Open(screen);
        if (!screen.IsShow()) return;
        if (premiumChanges.Any() || singleChanges.Any() || singlesBought.Any()) ShowOffers(screen);
    }

private:
    /// A damaged save can bring an entity that no preset has made. Such a one is no `ShopPackComponent`.
    template <class... Kind>
    using Packs = EntityFilter<With<Kind..., ShopPackComponent>>;
    using Premium = SpecialOfferPremiumPackComponent;
    using Single = SpecialOfferIAPManagerPackComponent;

    // Setting the reference removes the shop from `unbound`, so this happens once. `globalEntity`
    // is in place before the first `Open` hands it on to the cards.
    void Bind(EntityHandle shop) const {
        auto& screen = uiSystem->GetEntityView<ShopScreen>();
        shop.Set(RefComponent<ShopScreen>{&screen});
        screen.SetEntity(shop);
        screen.globalEntity = FindEntity(globals);
    }

    void ShowOffers(ShopScreen& screen) const {
        screen.ShowSpecialPremiumOfferPack(FindEntity(premiumOffers));
        screen.ShowSpecialIAPManagerPack(FindEntity(singleOffers));
        screen.UpdateView();
    }

    void Open(ShopScreen& screen) const {
        ShowOffers(screen);
        for (const EntityHandle pack : premiumPacks) screen.ShowPremiumPack(pack);
        screen.ShowLootBox(FindEntity(lootBoxes));
        screen.ShowLootBoxPremium(FindEntity(premiumLootBoxes));
        for (const EntityHandle pack : diamondPacks) screen.ShowDiamondPack(pack);
        for (const EntityHandle pack : moneyPacks) screen.ShowMoneyPack(pack);
        for (const EntityHandle product : noAds) screen.ShowNoAdsPack(product);
        for (const EntityHandle product : extraIncome) screen.ShowExtraIncomePack(product);
        for (const EntityHandle product : extraOffline) screen.ShowExtraOfflinePack(product);
        for (const EntityHandle product : combos) screen.ShowComboOfferPack(product);

        // The default comes first, so that a tab event of this pass overrides it; an event for a
        // type without an entry leaves the default standing.
        screen.SelectTabAndScroll(ShopTabType::SpecialAndPacks);
        for (auto [event, tab] : tabEvents) screen.SelectTabAndScroll(tab.Type);
        // Requested last, when the cards and the tab are ready.
        screen.Entity().Set<ScreenShowRequest>();
    }

    EntityFilter<ShopComponent, Without<RefComponent<ShopScreen>>> unbound{this};
    EntityFilter<RefComponent<ShopScreen>> shops{this};
    EntityFilter<With<ShopScreenShowEvent>> showEvents{this};
    EntityFilter<ShopScreenTabSelectEvent> tabEvents{this};
    OffersOnSale<Premium> premiumOffers{this};
    OffersOnSale<Single> singleOffers{this};
    /// A premium offer is locked when it is bought, too.
    EntityFilter<Premium, LockChangedEvent> premiumChanges{this};
    EntityFilter<Single, LockChangedEvent> singleChanges{this};
    // Watched besides the lock, so that a purchase refreshes the offers even if no lock change
    // comes with it.
    EntityFilter<Single, PurchaseCompleteEvent> singlesBought{this};
    Packs<PremiumPackComponent> premiumPacks{this};
    Packs<DiamondPackComponent> diamondPacks{this};
    Packs<MoneyPackComponent> moneyPacks{this};
    Packs<LootBoxComponent> lootBoxes{this};
    Packs<LootBoxPremiumComponent> premiumLootBoxes{this};
    Packs<NoAdsPurchaseComponent> noAds{this};
    Packs<ExtraIncomePurchaseComponent> extraIncome{this};
    Packs<ExtraOfflinePurchaseComponent> extraOffline{this};
    Packs<ComboOfferPurchaseComponent> combos{this};
    EntityFilter<GlobalComponent> globals{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterShopScreen(Catalog& catalog) {
    catalog.AddBehaviour<ShopScreen>();
    catalog.AddBehaviour<ShopTabView>();
    catalog.systems.Add<ShopIndicatorSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<ShopScreenSystem>(UISystemGroupType::UI).Handler();
}
