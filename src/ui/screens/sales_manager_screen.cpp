// A city's manager beside its candidate. The screen opens over the trading-city screen, which stays the active one, and
// its two confirmations open over it without going through the queue of modals.

#include <cmath>

#include "core/catalog.h"
#include "core/helpers/idle_number.h"
#include "core/lifecycle/components.h"
#include "economy/managers/components.h"
#include "economy/trading/family.h"
#include "engine/text/format.h"
#include "entities/operations.h"
#include "ui/framework/modal_view.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/components.h"
#include "ui/screens/manager_views.h"

// One row of a card's background table. A card switches on the rows whose grade equals its
// manager's, so a grade without a row shows no background.
struct ManagerGradeBackground {
    ManagerGrade managerGrade = ManagerGrade::None;
    Ref<SceneObject> background;
};
RECORD(ManagerGradeBackground, managerGrade, background);

/// A manager's card.
class AssignManagerView final : public EntityView {
    BEHAVIOUR(AssignManagerView, EntityView, backgrounds, bonusBusinessTripBluePrintsValueString);

    void Show() override {
        EntityView::Show();
        const auto& manager = entity.Get<ManagerComponent>();
        for (const auto& [grade, background] : backgrounds) background->SetActive(grade == manager.grade);
        // The look follows the entity's state and not the slot: an assigned manager hides the
        // button and the "new" label, and one without the state shows both.
        const bool assigned = entity.Has<ManagerAssignedInCityState>();
        assignedLabelState.SetActive(assigned);
        newLabelState.SetActive(!assigned);
        assignButtonState.SetActive(!assigned);

        managerIcon.SetEntity(entity);
        managerIcon.Show();
        nameText.text = manager.name;
        bonusInCityCaptionText.text = manager.bonusInCityCaption;
        // Income reads as a gain and any other type as a reduction: if `BonusPercent` gives 20,
        // the text is "+20%" for income and "-20%" otherwise.
        const std::string_view sign = manager.bonusInCityType == ManagerBonusInCityType::Income ? "+" : "-";
        bonusInCityText.text = Format("{0}{1}%", sign, BonusPercent(manager.bonusInCityValue));
        bonusBusinessTripCaptionText.text = manager.bonusBusinessTripCaption;
        bonusBusinessTripText.text = TripBonusText(manager);
    }

    Button& assignButton = Child<Button>("assignButton");

private:
    // Blueprints are a count and go into a localised template, rounded down, so 2.7 is shown as 2.
    // Other trip bonuses read as a percentage with a plus.
    std::string TripBonusText(const ManagerComponent& manager) const {
        const double value = manager.bonusBusinessTripValue;
        if (manager.bonusBusinessTripType == ManagerBonusBusinessTripType::BluePrints) {
            return Format(LocalizeString(bonusBusinessTripBluePrintsValueString), std::floor(value));
        }
        return Format("+{0}%", BonusPercent(value));
    }

    std::vector<ManagerGradeBackground> backgrounds;
    SceneObject& assignedLabelState = Child("assignedLabelState");
    SceneObject& newLabelState = Child("newLabelState");
    // Taken from `assignButton`, which must stay declared above: members are initialised in the
    // order of declaration, and the reference would otherwise be read before it is bound.
    SceneObject& assignButtonState = assignButton.object;
    ManagerIconView& managerIcon = Child<ManagerIconView>("managerIcon");
    Text& nameText = Child<Text>("nameText");
    Text& bonusInCityCaptionText = Child<Text>("bonusInCityCaptionText");
    Text& bonusInCityText = Child<Text>("bonusInCityText");
    Text& bonusBusinessTripCaptionText = Child<Text>("bonusBusinessTripCaptionText");
    Text& bonusBusinessTripText = Child<Text>("bonusBusinessTripText");
    TextKey bonusBusinessTripBluePrintsValueString;
};

/// Either button closes it; the screen listens to `confirmButton`.
class ManagerConfirmModal : public ModalView {
    BEHAVIOUR(ManagerConfirmModal, ModalView);

    Button& confirmButton = Child<Button>("confirmButton").OnClick(*this, &ModalView::Hide);

private:
    /// It is never the active modal, so a tap on empty space would close the screen under it instead.
    void OnBackdrop() override { Hide(); }

    Button& cancelButton = Child<Button>("cancelButton").OnClick(*this, &ModalView::Hide);
};

class AssignConfirmModal final : public ManagerConfirmModal {
    BEHAVIOUR(AssignConfirmModal, ManagerConfirmModal);
};

class GenerateConfirmModal final : public ManagerConfirmModal {
    BEHAVIOUR(GenerateConfirmModal, ManagerConfirmModal);
};

/// Bound to the managers entity.
class SalesManagerScreen final : public ScreenView {
    BEHAVIOUR(SalesManagerScreen, ScreenView, assignConfirmModal, generateConfirmModal, generateButtonString);

    void Awake() override {
        newManager.assignButton.OnClick(*this, &SalesManagerScreen::OnTryAssign);
        assignConfirmModal->confirmButton.OnClick(*this, &SalesManagerScreen::OnAssign);
        generateConfirmModal->confirmButton.OnClick(*this, &SalesManagerScreen::OnGenerate);
    }

    // Draws from the manager handles and `globalEntity`, so these must be set before the screen is
    // shown; the system does so in `FindManagers` and `Bind`. A confirmation left open is closed,
    // as its question was about the managers shown before.
    void UpdateContent() override {
        OnStatus();
        OnMoney();
        HideConfirmations();
    }

    // A confirmation must not outlive the screen; otherwise its confirm button could still assign
    // or generate after the player has left.
    void Hide() override {
        ScreenView::Hide();
        HideConfirmations();
    }

    void OnStatus() const {
        ShowCard(assignManager, assignEmptyState, assignedManagerEntity);
        ShowCard(newManager, newEmptyState, newManagerEntity);
        generateButtonText.text = Format(LocalizeString(generateButtonString), "<sprite=0> " + ToIdleNumber(Price()));
    }

    // The exact price is enough: at a cost of 500 the button works with 500 and is disabled with
    // 499.
    void OnMoney() const { generateButton.SetInteractable(Price() <= globalEntity.Get<MoneyComponent>().money); }

    TradingCityType tradingCityType = TradingCityType::None;
    EntityHandle globalEntity;
    EntityHandle assignedManagerEntity;
    EntityHandle newManagerEntity;

private:
    // Exactly one of the card and its empty state is active. For an invalid handle it returns
    // before the card is drawn, since `AssignManagerView::Show` reads the manager's components.
    static void ShowCard(AssignManagerView& card, SceneObject& emptyState, EntityHandle manager) {
        emptyState.SetActive(!manager.IsValid());
        card.object.SetActive(manager.IsValid());
        if (!manager.IsValid()) return;
        card.SetEntity(manager);
        card.Show();
    }

    /// False unless both exist.
    static bool Outranks(EntityHandle one, EntityHandle other) {
        // Validity is tested first, so `Get` is not reached for an empty slot. The comparison is
        // strict and follows the order of the enum's values: equal grades do not outrank each
        // other.
        return one.IsValid() && other.IsValid() &&
               one.Get<ManagerComponent>().grade > other.Get<ManagerComponent>().grade;
    }

    double Price() const { return entity.Get<ManagersInfoComponent>().cost; }

    void HideConfirmations() const {
        if (assignConfirmModal->IsShow()) assignConfirmModal->Hide();
        if (generateConfirmModal->IsShow()) generateConfirmModal->Hide();
    }

    void OnTryAssign() const {
        // Asks only when the change would be a step down. With grades ranked 3 for the assigned
        // manager and 2 for the candidate the modal opens; with 2 and 3, with 2 and 2, or with
        // nobody assigned, the assignment goes ahead at once.
        if (Outranks(assignedManagerEntity, newManagerEntity)) {
            assignConfirmModal->Show();
        } else {
            OnAssign();
        }
    }

    void OnAssign() const {
        // Only marks the candidate. The system sees this event through `justAssigned`, looks both
        // managers up again and redraws the cards.
        if (newManagerEntity.IsValid()) newManagerEntity.Set<ManagerAssignInCityEvent>();
    }

    void OnTryGenerate() const {
        // The arguments are swapped compared with `OnTryAssign`: here the question comes up for a
        // candidate who is better than the assigned manager.
        if (Outranks(newManagerEntity, assignedManagerEntity)) {
            generateConfirmModal->Show();
        } else {
            OnGenerate();
        }
    }

    void OnGenerate() const { entity.Set(ManagerGenerateEvent{tradingCityType}); }

    SceneObject& assignEmptyState = Child("assignEmptyState");
    SceneObject& newEmptyState = Child("newEmptyState");
    AssignManagerView& assignManager = Child<AssignManagerView>("assignManager");
    AssignManagerView& newManager = Child<AssignManagerView>("newManager");
    Button& generateButton = Child<Button>("generateButton").OnClick(*this, &SalesManagerScreen::OnTryGenerate);
    Text& generateButtonText = Child<Text>("generateButton/text");
    // `Hide` is virtual, so the pointer to the base's member still calls this class's override,
    // and the confirmations close too.
    Button& closeButton = Child<Button>("closeButton").OnClick(*this, &ScreenView::Hide);
    Button& backdrop = Child<Button>("backdrop").OnClick(*this, &ScreenView::Hide);
    Ref<AssignConfirmModal> assignConfirmModal;
    Ref<GenerateConfirmModal> generateConfirmModal;
    TextKey generateButtonString;
};

namespace {

/// Runs after the managers' own systems, so a hire or an assignment of this pass has been carried out.
class SalesManagerScreenSystem final : public IRunSystem {
public:
    void Run() override {
        for (const EntityHandle office : unbound) Bind(office);
        for (auto [office, view] : views) Update(office, *view.value);
    }

private:
    // Setting the reference takes the office out of `unbound`, so it is bound once. `Run` later
    // reaches the screen through that reference.
    void Bind(EntityHandle office) const {
        auto& screen = uiSystem->GetEntityView<SalesManagerScreen>();
        office.Set(SalesManagerScreenRef{&screen});
        screen.SetEntity(office);
        screen.globalEntity = FindEntity(globals);
    }

    void Update(EntityHandle office, SalesManagerScreen& screen) const {
        for (auto [requester, request] : showRequests) {
            // The order matters: the lookup reads the city type, and showing the screen draws the
            // managers that the lookup has found.
            screen.tradingCityType = request.tradingCityType;
            FindManagers(screen);
            screen.Show();
        }
        // The handles are looked up again before the redraw, because a new candidate or a changed
        // state can make the old ones wrong.
        if (office.Has<ManagerGenerateEvent>() || justAssigned.Any()) {
            FindManagers(screen);
            screen.OnStatus();
        }
        // Comes after the show requests, so when the city screen closes in the same pass this
        // screen ends up hidden.
        if (cityScreenClosed.Any() && screen.IsShow()) screen.Hide();
        if (moneyChanged.Any()) screen.OnMoney();
    }

    void FindManagers(SalesManagerScreen& screen) const {
        screen.assignedManagerEntity = FindInCity(assigned, {screen.tradingCityType});
        screen.newManagerEntity = FindInCity(candidates, {screen.tradingCityType});
    }

    template <class Mark>
    using Managers = EntityFilter<CityId, With<ManagerComponent, Mark>>;

    EntityFilter<With<ManagersComponent, ManagersInfoComponent>, Without<SalesManagerScreenRef>> unbound{this};
    EntityFilter<SalesManagerScreenRef> views{this};
    EntityFilter<SalesManagerScreenShowEvent> showRequests{this};
    EntityFilter<TradingCityScreenHideEvent> cityScreenClosed{this};
    Managers<ManagerAssignInCityEvent> justAssigned{this};
    Managers<ManagerAssignedInCityState> assigned{this};
    Managers<ManagerNewState> candidates{this};
    EntityFilter<GlobalComponent, MoneyComponent> globals{this};
    EntityFilter<GlobalComponent, MoneyChangedEvent> moneyChanged{this};
    Injected<UISystem> uiSystem{this};
};

}  // namespace

void RegisterSalesManagerScreen(Catalog& catalog) {
    catalog.AddBehaviour<AssignConfirmModal>();
    catalog.AddBehaviour<AssignManagerView>();
    catalog.AddBehaviour<GenerateConfirmModal>();
    catalog.AddBehaviour<SalesManagerScreen>();
    catalog.systems.Add<SalesManagerScreenSystem>(UISystemGroupType::UI).Handler();
}
