#pragma once

#include "engine/controls/controls.h"

namespace CanvasGroupExtensions {

inline void SetShow(CanvasGroup& group, bool isShow, bool changeInteractable = true) {
    group.alpha = isShow ? 1 : 0;
    if (changeInteractable) group.interactable = group.blocksRaycasts = isShow;
}

inline void Show(CanvasGroup& group, bool changeInteractable = true, float alpha = 1) {
    SetShow(group, true, changeInteractable);
    group.alpha = alpha;
}

inline void Hide(CanvasGroup& group, bool changeInteractable = true) {
    SetShow(group, false, changeInteractable);
}

}  // namespace CanvasGroupExtensions

// Inside a view, `Show` and `Hide` name the view's own members, so views use this one.
using CanvasGroupExtensions::SetShow;
