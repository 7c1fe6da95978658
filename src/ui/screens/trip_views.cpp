/*
 * Fills the views of a trip and of a manager who can go on one from the entity each is bound to. A
 * trip view is drawn in full by Show, after which only its timer and progress bar are refreshed,
 * and only while the trip is active. Hiding it drops its entities, so they must be set again
 * before the next Show. The manager's view is drawn once and does not follow later changes by
 * itself.
 */
#include "ui/screens/trip_views.h"

#include "core/config/config.h"
#include "economy/citybuilder/building_object.h"
#include "economy/managers/components.h"
#include "economy/trading/components.h"
#include "engine/text/format.h"
#include "progression/trips/components.h"

std::string TripTimerText(TimeSpan remaining) {
    const LocalizationConfig& captions = GlobalDataContainer::Captions();
    const int hours = remaining.Hours();
    const int minutes = remaining.Minutes();
    // Seconds appear only below a full minute: 90 seconds read "0h 1m", and 59 read "0m 59s".
    if (hours == 0 && minutes == 0) {
        return Format("{0}{1} {2}{3}", minutes, captions.MinutesShort(), remaining.Seconds(), captions.SecondsShort());
    }
    return Format("{0}{1} {2}{3}", hours, captions.HoursShort(), minutes, captions.MinutesShort());
}

void TripView::Show() {
    EntityView::Show();
    const auto& offer = entity.Get<BusinessTripComponent>();
    const auto* place =
        offer.buildingUniqueEntity.IsValid() ? offer.buildingUniqueEntity.TryGet<BuildingDataComponent>() : nullptr;
    // The offer may have no building, or one without data. Icon and name are then emptied, so that
    // a reused view does not keep those of the trip before.
    const BuildingObject* building = place ? place->buildingData : nullptr;
    icon.sprite = building ? building->icon : nullptr;
    nameText.text = building ? building->Title() : "";

    for (SceneObject* state : {&sampleIconState, &sampleBackgroundState, &sampleLabelState}) {
        state->SetActive(!offer.isRare);
    }
    for (SceneObject* state : {&rareIconState, &rareBackgroundState, &rareLabelState}) state->SetActive(offer.isRare);

    const bool hasReward = offer.basicRewardEntity.IsValid();
    basicReward.object.SetActive(hasReward);
    if (hasReward) {
        basicReward.SetEntity(offer.basicRewardEntity);
        // Without income yet, money reads better in minutes of it than as nothing.
        const auto* income = globalEntity.IsValid() ? globalEntity.TryGet<ProductionComponent>() : nullptr;
        basicReward.GlobalEntity = income && income->production > 0 ? globalEntity : EntityHandle::Null;
        basicReward.Show();
    }
    isManager = managerEntity.IsValid();
    managerIconView.object.SetActive(isManager);
    if (isManager) {
        managerIconView.SetEntity(managerEntity);
        managerIconView.Show();
    }
    UpdateTimer();
}

// The portrait's entity goes too, or the next trip shown here could appear with this one's
// manager. The global entity is kept.
void TripView::Hide() {
    EntityView::Hide();
    entity = EntityHandle::Null;
    managerEntity = EntityHandle::Null;
    isManager = false;
}

void TripView::Update() {
    // An offer that has not started keeps the time that Show wrote. Validity is tested before the
    // state, since Hide leaves the entity null.
    if (IsShow() && entity.IsValid() && entity.Has<BusinessTripActiveState>()) UpdateTimer();
}

// Needs a ProcessingComponent on offers as well, because Show calls this for both. With 900 of
// 3600 seconds gone, the text reads "0h 45m" and the bar fills to 0.25.
void TripView::UpdateTimer() {
    const auto& timer = entity.Get<ProcessingComponent>();
    timerText.text = TripTimerText(TimeSpan::FromSeconds(timer.processingTime - timer.currentTime));
    progressFill.SetFillAmount(timer.currentTime / timer.processingTime);
}

void ManagerAssignView::Show() {
    EntityView::Show();
    const auto& manager = entity.Get<ManagerComponent>();
    managerIconView.SetEntity(entity);
    managerIconView.Show();
    nameText.text = manager.name;
    // The percentage text is a child of this object, so it disappears with it and can be written
    // below even when there is no bonus.
    timeBonusState.SetActive(manager.bonusBusinessTripTime > 0);
    timeBonusText.text = Format("-{0}%", BonusPercent(manager.bonusBusinessTripTime));
    bonusCaptionText.text = manager.bonusBusinessTripCaption;
    // Blueprints are a number of items and go into their own localized text as they are; other
    // bonuses are shown as a percentage.
    if (manager.bonusBusinessTripType == ManagerBonusBusinessTripType::BluePrints) {
        bonusValueText.text = Format(LocalizeString(bluePrintsValueString), manager.bonusBusinessTripValue);
    } else {
        bonusValueText.text = Format("+{0}%", BonusPercent(manager.bonusBusinessTripValue));
    }
}
