#include <algorithm>

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "economy/trading/components.h"
#include "engine/base/integers.h"
#include "engine/ecs/system.h"
#include "engine/text/format.h"
#include "ui/framework/modal_view.h"

namespace {

/// Shows what a completed research level has done to the price of its cargo.
class ResearchUpgradeModal final : public ModalView {
    BEHAVIOUR(ResearchUpgradeModal, ModalView, descriptionString);

    void Show() override {
        ModalView::Show();
        const EntityHandle tradingCityEntity = entity.Get<TradingCityRefComponent>().tradingCityEntity;
        // Opened after a level-up, so at level 1 or more; the tables' ends stand for what lies beyond them.
        const int level = std::max(entity.Get<ResearchCargoComponent>().currentLevel, 1);
        const auto& boosts = entity.Get<ResearchBoostLevelsComponent>().boostLevels;
        const double price = tradingCityEntity.Get<CargoCostComponent>().CurrentValue;
        descriptionText.text = Format(LocalizeString(descriptionString),
                                      tradingCityEntity.Get<CargoNameComponent>().Name(), SaturatingAdd(level, 1));
        cargoIcon.sprite = tradingCityEntity.Get<CargoIconComponent>().icon;
        currentCargoCostText.text = PriceText(price);
        prevCargoCostText.text = PriceText(price * boosts.Nearest(level - 1LL) / boosts.Nearest(level));
    }

private:
    /// Digits are cut, so the error of the single-precision factors would make 30K read 29.9K.
    static std::string PriceText(double price) {
        constexpr double floatError = 1e-6;
        return "<sprite=0>" + ToIdleNumber(price * (1 + floatError));
    }

    Text& descriptionText = Child<Text>("descriptionText");
    Image& cargoIcon = Child<Image>("cargoIcon");
    Text& currentCargoCostText = Child<Text>("currentCargoCostText");
    Text& prevCargoCostText = Child<Text>("prevCargoCostText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ModalView::Hide);
    /// Takes the cargo's name and its new level.
    TextKey descriptionString;
};

class ResearchUpgradeModalSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle cargo : unbound) {
            cargo.Set(RefComponent<ResearchUpgradeModal>{&uiSystem->GetEntityView<ResearchUpgradeModal>()});
        }
        for (auto [cargo, modal] : levelledUp) {
            modal.Value->Serve(cargo);
            ModalShow(cargo);
        }
    }

private:
    EntityFilter<With<ResearchCargoComponent>, Without<RefComponent<ResearchUpgradeModal>>> unbound{this};
    EntityFilter<RefComponent<ResearchUpgradeModal>, With<TradingCityRefComponent, LevelUpResearchCargoEvent>>
        levelledUp{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterResearchUpgradeModal(Catalog& catalog) {
    catalog.AddBehaviour<ResearchUpgradeModal>();
    catalog.systems.Add<ResearchUpgradeModalSystem>(UISystemGroupType::UI).Handler();
}
