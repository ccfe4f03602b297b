#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/UIEvent.h"
#include "engine/core/Vector2.h"

namespace Engine {

class RectTransform;

// A viewport over a larger content box. The normalised position is 0 at the bottom (left)
// and 1 at the top (right); the content's top-left corner is kept at the viewport's, and the
// content never moves past its ends. What lies outside the viewport is neither drawn nor
// touched (ClipArea). A finger dragging on it moves the content with the finger (the event
// system hands it the drag once the press has moved past the drag threshold); let go while
// moving, it glides on and slows down (inertia); the mouse wheel scrolls it by steps.
class ScrollRect : public Component {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // nullptr: this object's own box
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The share of the glide's speed left after one second.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 90.0f;
    UIEvent<Vector2> onValueChanged;

    // Setting a position (or scrolling to an item) first lays out a content that sizes itself to its
    // rows, so rows shown or hidden since the last frame count.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

    // Moves the content the least it must so that the item (a box inside the content) lies wholly
    // inside the viewport; an item taller (wider) than the viewport shows its top (left) edge.
    void ScrollTo(const RectTransform& item);
    // Canvas points the content must move (x right, y up) along the axes that scroll for the box
    // (in canvas points) to lie wholly inside the viewport; zero when it does.
    Vector2 ShiftToShow(const Rect& box) const;
    // Ends a glide at once.
    void StopMovement() { velocity_ = {}; }
    Vector2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // The viewport's box.
    const RectTransform* viewRect() const;

    // From the event system: the drag (canvas points of the finger) and the wheel (steps; y > 0
    // scrolls toward the top, x > 0 toward the right).
    void OnBeginDrag(Vector2 pressPoint);
    void OnDrag(Vector2 point);
    void OnEndDrag();
    void OnScroll(Vector2 steps);

    void LateUpdate() override;
    void OnDisable() override;

private:
    void LayOutContent();
    Vector2 Hidden() const;  // how much of the content lies outside the viewport
    // Canvas points per unit of the content's anchored position.
    Vector2 ContentScale() const;
    // Puts the content there, kept between its ends on the axes that scroll.
    void MoveContent(Vector2 anchored);
    Vector2 Clamped(Vector2 anchored) const;

    bool dragging_ = false;
    Vector2 pressPoint_;
    Vector2 contentAtPress_;
    Vector2 lastPosition_;
    Vector2 velocity_;
};

}  // namespace Engine
