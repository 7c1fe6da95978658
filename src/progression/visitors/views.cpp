/*
 * Turns taps on the visitors into events on their entities, and keeps the buttons in step with
 * what a tap would do. VisitorView asks the concrete view through CanBeTapped, and the views ask
 * again in Activate before they act. The barge, the collector cars and the gyrocopter also store a
 * reference to their view on the new entity, which is how systems get from entity to view.
 */
#include "progression/visitors/views.h"

#include "core/mechanics/movement.h"
#include "progression/rewards/components.h"
#include "progression/visitors/components.h"
#include "ui/framework/components.h"
#include "ui/modals/components.h"

void ShowBargeOffer(EntityHandle barge) {
    if (!barge.Has<ActivatedState>()) barge.Set<ActivateEvent>();
    barge.Set<VipShipModalShowEvent>();
}

void PlaceVisitor(EntityHandle visitor, const Spline& path, float distance) {
    PlaceOnPath(*visitor.Get<EntityObjectComponent>().gameObject, path, distance);
}

void VisitorView::LateUpdate() {
    // The order matters: CanBeTapped reads components, so the entity must be known to be alive
    // first.
    const bool tappable = entityIsAlive() && CanBeTapped();
    // Both controls are compared, so that nothing is written while they already agree.
    if (tappable == marker.object.ActiveSelf() && tappable == body.Interactable()) return;
    marker.object.SetActive(tappable);
    body.SetInteractable(tappable);
}

void BargaView::Activate() {
    if (CanBeTapped()) ShowBargeOffer(entityValue);
}

EntityHandle BargaView::CreateEntity() {
    const EntityHandle created = HybridEntity::CreateEntity();
    if (created.IsValid()) created.Set(BargaViewRef{this});
    return created;
}

bool BargaView::CanBeTapped() const {
    return !entityValue.Has<BargaLeaveState>();
}

void CollectorView::Activate() {
    if (CanBeTapped()) entityValue.Set<ActivateEvent>();
}

EntityHandle CollectorView::CreateEntity() {
    const EntityHandle created = HybridEntity::CreateEntity();
    if (created.IsValid()) created.Set(RefComponent<CollectorView>{this});
    return created;
}

bool CollectorView::CanBeTapped() const {
    // ActivatedState rules out a second tap on a car.
    return entityValue.Has<CollectorParkingState>() && !entityValue.Has<ActivatedState>();
}

void CruiseShipView::Activate() {
    if (CanBeTapped()) ModalShow(entityValue);
}

bool CruiseShipView::CanBeTapped() const {
    return entityValue.Get<CruiseShipStateComponent>().cruiseShipState == CruiseShipState::InCity;
}

void GyroView::Activate() {
    if (CanBeTapped()) entityValue.Set<ActivateEvent>();
}

void GyroView::ActivateReward(EntityHandle reward) {
    // The tests are independent, so a reward with several parts plays several effects.
    if (reward.Has<SoftCurrencyComponent>()) softCurrencyEffect.Play();
    if (reward.Has<HardCurrencyComponent>()) hardCurrencyEffect.Play();
    if (reward.Has<RewardLootBoxComponent>()) lootBoxEffect.Play();
}

EntityHandle GyroView::CreateEntity() {
    const EntityHandle created = HybridEntity::CreateEntity();
    if (created.IsValid()) created.Set(GyroViewRef{this});
    return created;
}

bool GyroView::CanBeTapped() const {
    // Tappable at any stage of the visit, in flight too. BeginVisit removes the state, which makes
    // the next visit tappable again.
    return !entityValue.Has<ActivatedState>();
}
