/*
 * Fills a manager's portrait from the bound entity, shows an empty seat when there is none, and
 * turns bonus shares into whole percents.
 */
#include "ui/screens/manager_views.h"

#include <algorithm>
#include <cmath>

#include "economy/managers/components.h"

namespace {

const Sprite* LayerOf(const ManagerComponent& manager, VisualPartType type) {
    const auto part = std::ranges::find(manager.visualParts, type, &VisualPart::visualPartType);
    // Takes the first part of that type, or null if the manager has none, and the layer is then
    // given no sprite.
    return part != manager.visualParts.end() ? part->visualPart : nullptr;
}

}  // namespace

void ManagerIconView::Show() {
    EntityView::Show();
    const auto& manager = entity.Get<ManagerComponent>();
    iconBackground.color = manager.iconColor;
    body.sprite = LayerOf(manager, VisualPartType::Body);
    icon.sprite = manager.icon.visualPart;
    head.sprite = LayerOf(manager, VisualPartType::Head);
}

void ManagerIconAssignView::Show() {
    EntityView::Show();
    const bool bound = entity.IsValid();
    SetShow(managerState, bound);
    SetShow(assignState, !bound);
    if (bound) {
        // The portrait needs its entity before Show, which reads ManagerComponent without a check.
        managerIcon.SetEntity(entity);
        managerIcon.Show();
    }
    SetShow(canvasGroup, true);
}

void ManagerIconAssignView::Hide() {
    SetShow(canvasGroup, false);
    EntityView::Hide();
}

void ManagerIconAssignView::SetActiveIndicator(bool isActive) const {
    indicatorImage.color.a = isActive ? 1 : 0;
}

int BonusPercent(double share) {
    constexpr double floatError = 1e-4;
    // 0.35f times 100 is about 34.9999994, and the added 0.0001 lifts it past 35 before the floor;
    // 34.99 still gives 34.
    return static_cast<int>(std::floor(share * 100 + floatError));
}
