// The bank of research points, and a row for the track of each city's cargo.

#include <algorithm>

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "economy/research/components.h"
#include "economy/trading/family.h"
#include "engine/base/integers.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "entities/operations.h"
#include "entities/preset.h"
#include "ui/framework/screen_view.h"
#include "ui/framework/widgets.h"
#include "ui/screens/components.h"
#include "ui/screens/main_menu_buttons.h"

class ResearchCargoView final : public EntityView {
    BEHAVIOUR(ResearchCargoView, EntityView, costString);

    void Show() override {
        EntityView::Show();
        object.SetActive(entity.IsValid());
        if (!entity.IsValid()) return;
        cargoIcon.sprite = tradingCityEntity.Get<CargoIconComponent>().icon;
        nameText.text = tradingCityEntity.Get<CargoNameComponent>().Name();
        OnStatus();
        OnLock();
    }

    void OnStatus() const {
        const auto& track = entity.Get<ResearchCargoComponent>();
        const auto& costs = entity.Get<ResearchCostLevelsComponent>();
        const auto& boosts = entity.Get<ResearchBoostLevelsComponent>().boostLevels;
        // A save may come from a game with longer tables than this one's.
        const float boost = boosts.Nearest(track.currentLevel);
        levelText.text = std::to_string(SaturatingAdd(track.currentLevel, 1));
        boostText.text = "+" + ToIdleNumber(RoundToInt((boost - 1) * 100)) + "%";
        progressText.text = Format("{0}/{1}", track.currentSubLevel, track.subLevelsCount);
        progressFill.SetFillAmount(static_cast<double>(track.currentSubLevel) / std::max(track.subLevelsCount, 1));
        if (costs.HasLevelAfter(track)) {
            upgradeButton.text.text = Format(costString, ToIdleNumber(costs.SubLevelPrice(track)));
        }
        OnResearchPoint();
    }

    void OnResearchPoint() const {
        const auto& track = entity.Get<ResearchCargoComponent>();
        const auto& costs = entity.Get<ResearchCostLevelsComponent>();
        const bool hasNext = costs.HasLevelAfter(track);
        upgradeButton.SetIsMax(!hasNext);
        if (!hasNext) return;
        const double points = globalEntity.Get<ResearchPointComponent>().researchPoint;
        upgradeButton.SetInteractable(points >= costs.SubLevelPrice(track));
    }

    void OnLock() const {
        const bool locked = entity.Has<LockComponent>();
        upgradeButton.object.SetActive(!locked);
        lockState.SetActive(locked);
    }

    /// Holding the button stops at the end of a level.
    void OnLevelUp() const { upgradeButton.OnPointerUp(false); }

    EntityHandle globalEntity;
    EntityHandle tradingCityEntity;

private:
    void OnUpgrade() const { entity.Set<UpgradeResearchCargoEvent>(); }

    Image& cargoIcon = Child<Image>("cargoIcon");
    Text& nameText = Child<Text>("nameText");
    Text& levelText = Child<Text>("levelText");
    Text& boostText = Child<Text>("boostText");
    Text& progressText = Child<Text>("progressText");
    Image& progressFill = Child<Image>("progressFill");
    UpgradeButton& upgradeButton = static_cast<UpgradeButton&>(
        Child<UpgradeButton>("upgradeButton").OnClick(*this, &ResearchCargoView::OnUpgrade));
    SceneObject& lockState = Child("lockState");
    std::string costString;
};

struct ResearchCargoViewType {
    TradingCityType type = TradingCityType::None;
    Ref<ResearchCargoView> view;
};
RECORD(ResearchCargoViewType, type, view);

/// Bound to the research entity.
class ResearchScreen final : public ScreenView {
    BEHAVIOUR(ResearchScreen, ScreenView, cargoViews, speedString, timerFullString, mainScreenBottomButton);

    void UpdateContent() override {
        OnPoints();
        OnSpeed();
        OnTimer();
        OnPointsBank();
        for (const ResearchCargoViewType& row : cargoViews) row.view->Show();
        mainScreenBottomButton->OnSelected();
    }

    void Hide() override {
        ScreenView::Hide();
        mainScreenBottomButton->OnDeselected();
    }

    void Update() override {
        if (IsShow() && entity.IsValid()) OnTimer();
    }

    void OnPoints() const { pointsText.text = ToIdleNumber(globalEntity.Get<ResearchPointComponent>().researchPoint); }

    void OnPointsBank() const {
        pointsBankText.text = ToIdleNumber(entity.Get<ResearchPointBankComponent>().researchPoint);
    }

    void OnSpeed() const {
        constexpr double secondsPerMinute = 60;
        const double speed = entity.Get<ResearchPointGeneratorSpeedComponent>().CurrentValue * secondsPerMinute;
        const std::string& minute = GlobalDataContainer::Captions().MinutesMedium();
        speedText.text = Format(LocalizeString(speedString), ToIdleNumber(speed), minute);
    }

    /// The row for that city's cargo, or null.
    ResearchCargoView* CargoView(TradingCityType city) const {
        const auto row = std::ranges::find(cargoViews, city, &ResearchCargoViewType::type);
        return row != cargoViews.end() ? row->view.Get() : nullptr;
    }

    ResearchCargoView* CreateCargo(EntityHandle cargoEntity) const {
        ResearchCargoView* view = CargoView(cargoEntity.Get<CityId>().type);
        if (view) view->SetEntity(cargoEntity);
        return view;
    }

    EntityHandle globalEntity;

private:
    void OnTimer() const {
        const auto [length, used] = entity.Get<ResearchComponent>();
        progressFill.SetFillAmount(used.TotalSeconds() / length.TotalSeconds());
        if (used >= length) {
            timerText.text = LocalizeString(timerFullString);
            return;
        }
        const TimeSpan roundedUp = length - used + TimeSpan::FromMinutes(1);
        const LocalizationConfig& captions = GlobalDataContainer::Captions();
        timerText.text = Format("{0}{1} {2}{3}", roundedUp.Hours(), captions.HoursShort(), roundedUp.Minutes(),
                                captions.MinutesShort());
    }

    void OnCollect() const { entity.Set<CollectResearchPointEvent>(); }

    Text& pointsText = Child<Text>("pointsText");
    Text& speedText = Child<Text>("speedText");
    Text& timerText = Child<Text>("timerText");
    Text& pointsBankText = Child<Text>("pointsBankText");
    Image& progressFill = Child<Image>("progressFill");
    Button& collectButton = Child<Button>("collectButton").OnClick(*this, &ResearchScreen::OnCollect);
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
    std::vector<ResearchCargoViewType> cargoViews;
    /// Takes the points and the caption of a minute.
    TextKey speedString;
    TextKey timerFullString;
    Ref<MainScreenBottomButton> mainScreenBottomButton;
};

namespace {

class ResearchScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle generator : unbound) Bind(generator);
        for (auto [generator, view] : views) Update(generator, *view.value);
    }

private:
    void Bind(EntityHandle generator) const {
        auto& screen = uiSystem->GetEntityView<ResearchScreen>();
        generator.Set(ResearchScreenRef{&screen});
        screen.SetEntity(generator);
        screen.globalEntity = FindEntity(globals);
        for (auto [cargo, city] : unboundCargo) {
            ResearchCargoView* row = screen.CreateCargo(cargo);
            if (!row) continue;
            cargo.Set(ResearchCargoViewRef{row});
            row->globalEntity = screen.globalEntity;
            row->tradingCityEntity = FindInCity(tradingCities, city);
        }
    }

    void Update(EntityHandle generator, ResearchScreen& screen) const {
        if (toggles.Any()) {
            if (screen.IsShow()) {
                screen.Hide();
            } else {
                generator.Set<ScreenShowRequest>();
            }
        }
        if (generator.Has<ResearchPointBankChangedEvent>()) screen.OnPointsBank();
        if (generator.Has<ResearchPointGeneratorSpeedChangedEvent>()) screen.OnSpeed();
        if (pointsChanged.Any()) screen.OnPoints();
    }

    EntityFilter<With<ResearchComponent, ResearchPointBankComponent, ResearchPointGeneratorSpeedComponent>,
                 Without<ResearchScreenRef>>
        unbound{this};
    EntityFilter<CityId, With<ResearchCargoComponent, ResearchCostLevelsComponent>, Without<ResearchCargoViewRef>>
        unboundCargo{this};
    EntityFilter<ResearchScreenRef> views{this};
    EntityFilter<ResearchScreenShowEvent> toggles{this};
    EntityFilter<GlobalComponent, ResearchPointComponent> globals{this};
    EntityFilter<GlobalComponent, ResearchPointChangedEvent> pointsChanged{this};
    EntityFilter<TradingCityComponent, CityId> tradingCities{this};
    Injected<UISystem> uiSystem{this};
};

class ResearchCargoViewSystem final : public IRunSystem {
public:
    void Run() override {
        for (auto [cargo, row] : upgraded) row.value->OnStatus();
        for (auto [cargo, row] : lockChanged) row.value->OnLock();
        for (auto [cargo, row] : levelledUp) row.value->OnLevelUp();
        if (pointsChanged.Empty()) return;
        for (auto [cargo, row] : rows) row.value->OnResearchPoint();
    }

private:
    EntityFilter<ResearchCargoViewRef, UpgradeResearchCargoEvent> upgraded{this};
    EntityFilter<ResearchCargoViewRef, LockChangedEvent> lockChanged{this};
    EntityFilter<ResearchCargoViewRef, LevelUpResearchCargoEvent> levelledUp{this};
    EntityFilter<ResearchCargoViewRef> rows{this};
    EntityFilter<GlobalComponent, ResearchPointChangedEvent> pointsChanged{this};
};

void CheckRows(const Assets& assets, const Scene& scene) {
    const auto* screen = scene.FindBehaviour<ResearchScreen>();
    for (const EntityPreset* preset : assets.All<EntityPreset>()) {
        if (!screen || !preset->AutoInit() || !preset->HasComponent<ResearchCargoComponent>()) continue;
        if (screen->CargoView(preset->GetComponent<CityId>().type)) continue;
        screen->object.FailData(fmt::format("cargoViews has no row for \"{}\"", preset->name));
    }
}

}  // namespace

void RegisterResearchScreen(Catalog& catalog) {
    catalog.AddBehaviour<ResearchCargoView>();
    catalog.AddBehaviour<ResearchScreen>();
    catalog.systems.Add<ResearchScreenSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<ResearchCargoViewSystem>(UISystemGroupType::UI).Handler();
    catalog.dataChecks.push_back(CheckRows);
}
