#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Where the portrait canvas lies in a window: scaled to fit with its aspect kept and centred,
// bars on the sides left over. Canvas space has its origin at the lower left, y up; window
// pixels have theirs at the upper left, y down.
class CanvasView {
public:
    CanvasView(Vector2 canvasSize, int windowWidth, int windowHeight);

    float scale() const { return scale_; }
    Vector2 canvasSize() const { return canvas_; }
    // The canvas's own area in window pixels (x, y of the upper left corner).
    Rect windowArea() const { return {offset_.x, offset_.y, canvas_.x * scale_, canvas_.y * scale_}; }

    Vector2 ToWindow(Vector2 canvasPoint) const;
    Vector2 ToCanvas(Vector2 windowPoint) const;
    // A canvas box as a window box (x, y of its upper left corner).
    Rect ToWindow(const Rect& canvasBox) const;

private:
    Vector2 canvas_;
    float scale_ = 1.0f;
    Vector2 offset_;
};

}  // namespace Engine
