#pragma once

#include <vector>

#include "progression/rewards/shop/components.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"
#include "ui/screens/shop_pack_views.h"

class ShopTabView final : public Behaviour {
    BEHAVIOUR(ShopTabView, Behaviour, target);

    void OnSelect() { OnSelected(*this); }
    void SetSelected(bool selected) { SetShow(selectState, selected); }
    /// Where its section begins in the scrolled content.
    float Offset() const { return target->position.y; }

    Signal<ShopTabView&> OnSelected;

private:
    Button& button = object.GetOrAddBehaviour<Button>().OnClick(*this, &ShopTabView::OnSelect);
    CanvasGroup& selectState = Child<CanvasGroup>("selectState");
    Ref<MeasuredRect> target;
};

/// An entry of a table that says which view stands for a type.
template <class Type, class View>
struct TypeView {
    Type type = Type::None;
    Ref<View> view;
};

using ShopTabTypeView = TypeView<ShopTabType, ShopTabView>;
using PremiumPackTypeView = TypeView<PremiumPackType, ShopProductPackView>;
using DiamondPackTypeView = TypeView<DiamondPackType, BaseShopPackView>;
using MoneyPackTypeView = TypeView<MoneyPackType, BaseShopPackView>;
RECORD(ShopTabTypeView, type, view);
RECORD(PremiumPackTypeView, type, view);
RECORD(DiamondPackTypeView, type, view);
RECORD(MoneyPackTypeView, type, view);

/// One long list of sections under a row of tabs. A tab scrolls to its section, and scrolling moves the highlight.
class ShopScreen final : public ScreenView {
    BEHAVIOUR(ShopScreen, ScreenView, tabs, premiumPacks, diamondPacks, moneyPacks, mainScreenBottomButton);

    void UpdateContent() override { mainScreenBottomButton->OnSelected(); }
    void Hide() override;

    /// With the null handle, these two take the offer's card away. Follow them with `UpdateView`.
    void ShowSpecialPremiumOfferPack(EntityHandle offer);
    void ShowSpecialIAPManagerPack(EntityHandle offer);
    void ShowPremiumPack(EntityHandle pack);
    void ShowDiamondPack(EntityHandle pack);
    void ShowMoneyPack(EntityHandle pack);
    void ShowLootBox(EntityHandle box) { ShowBriefcase(lootBox, box); }
    void ShowLootBoxPremium(EntityHandle box) { ShowBriefcase(lootBoxPremium, box); }
    void ShowNoAdsPack(EntityHandle product);
    void ShowExtraIncomePack(EntityHandle product);
    void ShowExtraOfflinePack(EntityHandle product);
    void ShowComboOfferPack(EntityHandle product);

    /// The offers' section is there, and has the first tab, only while it holds an offer.
    void UpdateView();
    void SelectTabAndScroll(ShopTabType type);

    void Awake() override;
    void Update() override;

    EntityHandle globalEntity;

private:
    void ShowBriefcase(BriefcaseView& view, EntityHandle box) const;
    void OnSelectTab(const ShopTabView& tab);
    void OnSelectTabAndScroll(const ShopTabView& tab);
    void ScrollToTarget(const ShopTabView& tab) { scrollRect.ScrollTo(tab.Offset()); }

    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ShopScreen::Hide);
    ScrollView& scrollRect = Child<ScrollView>("scrollRect");
    ShopTabView& specialTab = Child<ShopTabView>("tabs/special");
    ShopTabView& packsTab = Child<ShopTabView>("tabs/packs");
    SceneObject& specialContent = Child("special");
    ShopSpecialOfferPackView& specialOfferPremiumPack = Child<ShopSpecialOfferPackView>("special/premium");
    ShopSpecialOfferPackView& specialOfferIAPManagerPack = Child<ShopSpecialOfferPackView>("special/single");
    BriefcaseView& lootBox = Child<BriefcaseView>("briefcases/lootBox");
    BriefcaseView& lootBoxPremium = Child<BriefcaseView>("briefcases/lootBoxPremium");
    ShopProductPackView& noAdsProductPackView = Child<ShopProductPackView>("managers/noAds");
    ShopProductPackView& extraIncomeProductPackView = Child<ShopProductPackView>("managers/extraIncome");
    ShopProductPackView& extraOfflineProductPackView = Child<ShopProductPackView>("managers/extraOffline");
    ShopProductPackView& comboOfferProductPackView = Child<ShopProductPackView>("managers/combo");

    /// In the order of their sections. The first is `specialTab` or `packsTab`.
    std::vector<ShopTabTypeView> tabs;
    std::vector<PremiumPackTypeView> premiumPacks;
    std::vector<DiamondPackTypeView> diamondPacks;
    std::vector<MoneyPackTypeView> moneyPacks;
    Ref<MainScreenBottomButton> mainScreenBottomButton;
    Ref<ScreenStateAnimation> animation;
    int selectedTabIndex = 0;
};
