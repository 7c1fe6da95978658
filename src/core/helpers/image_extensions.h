#pragma once

#include "engine/controls/controls.h"
#include "engine/controls/layout_rect.h"

inline namespace VelmoraExtensions {

constexpr Color ChangeAChanelOfColor(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline void ChangeAlpha(Image& image, float alpha) {
    image.color = ChangeAChanelOfColor(image.color, alpha);
}

/// These two change only the opacity; the object stays active.
inline void Show(Image& image) {
    ChangeAlpha(image, 1);
}

inline void Hide(Image& image) {
    ChangeAlpha(image, 0);
}

/// These four set how far an edge lies inside the anchor area.
inline void SetLeft(LayoutRect& rect, float distance) {
    rect.offsetMin.x = distance;
}

inline void SetBottom(LayoutRect& rect, float distance) {
    rect.offsetMin.y = distance;
}

inline void SetRight(LayoutRect& rect, float distance) {
    rect.offsetMax.x = -distance;
}

inline void SetTop(LayoutRect& rect, float distance) {
    rect.offsetMax.y = -distance;
}

inline void SetWidth(LayoutRect& rect, float width) {
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

inline void SetHeight(LayoutRect& rect, float height) {
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace VelmoraExtensions
