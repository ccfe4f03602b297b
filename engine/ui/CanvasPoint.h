#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

// Points of canvas space (screen points in the headless build, origin at the lower left, y up)
// for what lies in the world or in a UI box.
class CanvasPoint {
public:
    // A world point seen through `worldCamera`: its point on the screen, which is the box of the
    // canvas's root (1080 x 1920 points in the game), placed on that box.
    static Vector2 FromWorld(const Camera& worldCamera, const Canvas& canvas, Vector2 world);
    // Where a box's pivot lies.
    static Vector2 PivotOf(const RectTransform& rect);
    // Moves the box (by its anchored position) so that its pivot lies on the point.
    static void PlacePivot(RectTransform& rect, Vector2 point);
};

}  // namespace Engine
