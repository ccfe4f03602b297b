/*
 * Fits a fixed canvas into a window: the constructor derives one scale and a centring offset, and
 * the conversions only apply them, so a new window size takes a new view.
 */
#include "engine/window/CanvasView.h"

#include <algorithm>

namespace Engine {

CanvasView::CanvasView(Vector2 canvasSize, int windowWidth, int windowHeight) : canvas_(canvasSize) {
    // At least 1 pixel, so the scale that ToCanvas divides by does not become zero.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The smaller ratio fits both ways: 540x960 in 1080x1080 gives min(2, 1.125) = 1.125 and side
    // bars of (1080 - 607.5) / 2 = 236.25.
    scale_ = std::min(w / canvas_.x, h / canvas_.y);
    offset_ = {(w - canvas_.x * scale_) * 0.5f, (h - canvas_.y * scale_) * 0.5f};
}

Vector2 CanvasView::ToWindow(Vector2 p) const {
    return {offset_.x + p.x * scale_, offset_.y + (canvas_.y - p.y) * scale_};
}

Vector2 CanvasView::ToCanvas(Vector2 p) const {
    return {(p.x - offset_.x) / scale_, canvas_.y - (p.y - offset_.y) / scale_};
}

Rect CanvasView::ToWindow(const Rect& box) const {
    Vector2 upperLeft = ToWindow(Vector2{box.x, box.y + box.height});
    return {upperLeft.x, upperLeft.y, box.width * scale_, box.height * scale_};
}

}  // namespace Engine
