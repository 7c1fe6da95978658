/*
 * Declares a view that offers apply and cancel for a building on the move, and follows it by a
 * jump or a short glide.
 */
#pragma once

#include "core/bridge/entity_view.h"
#include "engine/tween/tween.h"
#include "ui/framework/extensions.h"

/// The two buttons that float by a moving building, to which it is bound.
class BuildingConfirmView final : public EntityView {
    BEHAVIOUR(BuildingConfirmView, EntityView);

    void Show() override;
    void Hide() override;
    void OnApply() const;
    void OnCancel() const;
    void SetIsAllowPosition(bool isAllowPosition) const { applyButton.SetInteractable(isAllowPosition); }

    void JumpTo(Vector3 position) const;
    void GlideTo(Vector3 position);

private:
    Button& applyButton = Child<Button>("applyButton").OnClick(*this, &BuildingConfirmView::OnApply);
    Button& cancelButton = Child<Button>("cancelButton").OnClick(*this, &BuildingConfirmView::OnCancel);
    CanvasGroup& canvasGroup = object.GetOrAddBehaviour<CanvasGroup>();
    // Kept so that the next jump or glide can stop this one before setting a position of its own.
    Tween glide;
};
