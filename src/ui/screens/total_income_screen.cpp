// The income per minute, in all and city by city.

#include "core/catalog.h"
#include "core/config/config.h"
#include "core/helpers/idle_number.h"
#include "core/helpers/image_extensions.h"
#include "core/lifecycle/components.h"
#include "economy/modifiers/components.h"
#include "engine/text/format.h"
#include "entities/operations.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/city_table.h"
#include "ui/screens/components.h"

namespace {

class CityIncomeView final : public EntityView {
    BEHAVIOUR(CityIncomeView, EntityView, incomeString, incomeTempString);

    // Leaves a reference to this row on the city. `CityIncomeViewSystem` finds rows through it, so
    // a city that was never given a row gets no updates.
    void SetEntity(EntityHandle shown) override {
        EntityView::SetEntity(shown);
        if (shown.IsValid()) shown.Set(RefComponent<CityIncomeView>{this});
    }

    // Needs a bound city, as its components are read without a check. The income text has no call
    // of its own here because `OnTemp` ends by writing it.
    void Show() override {
        EntityView::Show();
        icon.sprite = entity.Get<CargoIconComponent>().icon;
        titleText.text = entity.Get<NameComponent>().Name();
        OnTemp();
        OnLock();
    }

    // A multiplier of 1 means no bonus, and anything above it, such as 2, selects the other text.
    // The income is then written again, since its wording depends on that choice.
    void OnTemp() {
        isTemp = entity.Get<CargoCostTempComponent>().CurrentValue > 1;
        OnProduction();
    }

    // Uses `isTemp` as `OnTemp` last left it, so `OnTemp` has to run first for a newly bound city.
    void OnProduction() {
        incomeText.text =
            Format(isTemp ? incomeTempString : incomeString, ToIdleNumber(entity.Get<ProductionComponent>().production),
                   GlobalDataContainer::Captions().MinutesShort());
    }

    // A locked city shows the question mark and the "no factory" state in place of its icon and
    // income. The icons are switched by their alpha alone.
    void OnLock() {
        const bool locked = entity.Has<LockComponent>();
        SetShow(incomeState, !locked);
        SetShow(noFactoryState, locked);
        ChangeAlpha(icon, locked ? 0 : 1);
        ChangeAlpha(questionIcon, locked ? 1 : 0);
    }

    // The event goes on the city and carries its type. The lock is checked here too, and not left
    // to the hidden button.
    void OnNavigateButtonClicked() const {
        if (!entity.IsValid() || entity.Has<LockComponent>()) return;
        entity.Set(TradingCityNavigateEvent{entity.Get<TradingCityTypeIdentifierComponent>().type});
    }

private:
    Image& icon = Child<Image>("icon");
    Image& questionIcon = Child<Image>("questionIcon");
    Text& titleText = Child<Text>("titleText");
    CanvasGroup& incomeState = Child<CanvasGroup>("incomeState");
    Text& incomeText = Child<Text>("incomeState/incomeText");
    Button& navigateButton =
        Child<Button>("incomeState/navigateButton").OnClick(*this, &CityIncomeView::OnNavigateButtonClicked);
    CanvasGroup& noFactoryState = Child<CanvasGroup>("noFactoryState");
    std::string incomeString;
    /// While the city has a passing multiplier.
    std::string incomeTempString;
    bool isTemp = false;
};

struct CityIncomeViewType {
    TradingCityType type = TradingCityType::None;
    Ref<CityIncomeView> view;
};

}  // namespace

// Stands at global scope, which is why the unnamed namespace is closed before it and opened again
// after it.
RECORD(CityIncomeViewType, type, view);

namespace {

class TotalIncomeScreen final : public ScreenView {
    BEHAVIOUR(TotalIncomeScreen, ScreenView, cities, totalIncomeString, tempString);

    // If the screen does not yet count as shown, `OnProduction` returns at once, and the system's
    // next pass writes the total.
    void UpdateContent() override {
        OnProduction();
        OnTemp();
    }

    void OnProduction() {
        // Returning before the exchange matters: `shownProduction` keeps the value that is really
        // on the screen, so a change made while it was hidden is noticed after it opens.
        if (!IsShow()) return;
        const double production = entity.Get<ProductionComponent>().production;
        // Stores the new value and compares the old one. With 120 shown, another 120 stops here
        // and 150 goes on to be formatted. The empty optional equals no number, so the first call
        // always writes.
        if (std::exchange(shownProduction, production) == production) return;  // This runs every frame.
        totalIncomeText.text = Format(totalIncomeString, ToIdleNumber(production));
    }

    void OnTemp() {
        const double multiplier = entity.Get<CargoCostTempComponent>().CurrentValue;
        SetShow(tempState, multiplier > 1);
        if (multiplier > 1) tempText.text = Format(tempString, multiplier);
    }

    // A city without a row in the table is skipped. The entity is set before `Show`, which reads
    // from it.
    void ShowCity(EntityHandle tradingCityEntity) const {
        CityIncomeView* row = ViewForCity(cities, tradingCityEntity);
        if (!row) return;
        row->SetEntity(tradingCityEntity);
        row->Show();
    }

private:
    Text& totalIncomeText = Child<Text>("totalIncomeText");
    CanvasGroup& tempState = Child<CanvasGroup>("tempState");
    Text& tempText = Child<Text>("tempState/tempText");
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &TotalIncomeScreen::Hide);
    std::vector<CityIncomeViewType> cities;
    std::string totalIncomeString;
    std::string tempString;
    std::optional<double> shownProduction;
};

class TotalIncomeScreenSystem final : public IRunSystem {
public:
    void Run() override {
        // Setting the reference takes the entity out of this filter, so the binding is done once.
        // The loop below needs that reference.
        for (const EntityHandle global : unbound) {
            auto& screen = uiSystem->GetEntityView<TotalIncomeScreen>();
            global.Set(RefComponent<TotalIncomeScreen>{&screen});
            screen.SetEntity(global);
        }
        for (auto [global, screen] : screens) {
            // The toggle comes first, then the total is checked in every pass. The multiplier is
            // read again only on its event.
            if (showEvents.Any()) Toggle(*screen.Value);
            screen.Value->OnProduction();
            if (global.Has<CargoCostTempChangedEvent>()) screen.Value->OnTemp();
        }
    }

private:
    // Rows are filled before the request to open, so the screen does not appear with empty ones.
    // From then on `CityIncomeViewSystem` keeps them current, whether or not the screen is open.
    void Toggle(TotalIncomeScreen& screen) const {
        if (screen.IsShow()) return screen.Hide();
        for (const EntityHandle city : cities) screen.ShowCity(city);
        screen.Entity().Set<ScreenShowRequest>();
    }

    EntityFilter<With<GlobalComponent, ProductionComponent, CargoCostTempComponent>,
                 Without<RefComponent<TotalIncomeScreen>>>
        unbound{this};
    EntityFilter<RefComponent<TotalIncomeScreen>> screens{this};
    EntityFilter<TotalIncomeScreenShowEvent> showEvents{this};
    EntityFilter<With<TradingCityComponent, TradingCityTypeIdentifierComponent, CargoIconComponent>> cities{this};
    Injected<UISystem> uiSystem{this};
};

class CityIncomeViewSystem final : public IRunSystem {
public:
    // When production and multiplier change in one pass, the text is written twice, and the last
    // write, through `OnTemp`, has the current wording.
    void Run() override {
        for (auto [city, row] : productionChanges) row.Value->OnProduction();
        for (auto [city, row] : lockChanges) row.Value->OnLock();
        for (auto [city, row] : multiplierChanges) row.Value->OnTemp();
    }

private:
    EntityFilter<RefComponent<CityIncomeView>, ProductionChangedEvent> productionChanges{this};
    EntityFilter<RefComponent<CityIncomeView>, LockChangedEvent> lockChanges{this};
    EntityFilter<RefComponent<CityIncomeView>, CargoCostTempChangedEvent> multiplierChanges{this};
};

}  // namespace

void RegisterTotalIncomeScreen(Catalog& catalog) {
    catalog.AddBehaviour<CityIncomeView>();
    catalog.AddBehaviour<TotalIncomeScreen>();
    catalog.systems.Add<TotalIncomeScreenSystem>(UISystemGroupType::UI).Handler();
    catalog.systems.Add<CityIncomeViewSystem>(UISystemGroupType::UI).Handler();
}
