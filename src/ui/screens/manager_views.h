#pragma once

// The small views of a manager that several screens share. The entity of each is the manager.

#include "core/bridge/entity_view.h"
#include "ui/framework/extensions.h"

/// A portrait on the colour of the manager's grade. Its skin is ManagerPortrait.
class ManagerIconView final : public EntityView {
    BEHAVIOUR(ManagerIconView, EntityView);

    void Show() override;

private:
    Image& iconBackground = Child<Image>("iconBackground");
    Image& body = Child<Image>("body");
    Image& icon = Child<Image>("icon");
    Image& head = Child<Image>("head");
};

/// The portrait of a city's manager or, while it is bound to none, an empty seat.
class ManagerIconAssignView final : public EntityView {
    BEHAVIOUR(ManagerIconAssignView, EntityView);

    void Show() override;
    void Hide() override;
    void SetActiveIndicator(bool isActive) const;

private:
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
    CanvasGroup& managerState = Child<CanvasGroup>("managerState");
    ManagerIconView& managerIcon = Child<ManagerIconView>("managerState/managerIcon");
    CanvasGroup& assignState = Child<CanvasGroup>("assignState");
    Image& indicatorImage = Child<Image>("indicatorImage");
};

/// The whole percent of a bonus, rounded down. Bonuses come from single-precision tables, in which 0.35 is a little
/// less than that; it still gives 35.
int BonusPercent(double share);
