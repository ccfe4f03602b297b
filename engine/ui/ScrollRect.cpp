/*
 * Scrolls a content box inside a viewport by changing its anchoredPosition. Drags, wheel steps,
 * glides and ScrollTo go through MoveContent, which clamps and fires onValueChanged, while the
 * normalised setters write the position themselves. During a drag LateUpdate measures the
 * velocity; after it, LateUpdate first pulls the content back within its ends and then spends that
 * velocity as a glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Below this speed (canvas units per second) a glide stops.
constexpr float kRestingSpeed = 1.0f;
}  // namespace

const RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

// Zero on an axis where the content fits, which leaves Clamped no room to move there. Both sizes
// are in the boxes' own units, with their scales left out.
Vector2 ScrollRect::Hidden() const {
    const RectTransform* view = viewRect();
    if (!content || !view) return {};
    Rect c = content->rect(), v = view->rect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

Vector2 ScrollRect::ContentScale() const {
    Vector2 scale{1.0f, 1.0f};
    if (!content) return scale;
    if (const RectTransform* parent = content->parentRect()) {
        const Rect box = parent->WorldRect(), own = parent->rect();
        // An axis of zero size keeps scale 1, since callers divide by the result.
        if (own.width != 0.0f && box.width != 0.0f) scale.x = box.width / own.width;
        if (own.height != 0.0f && box.height != 0.0f) scale.y = box.height / own.height;
    }
    return scale;
}

// The ranges follow from the top-left corners meeting at zero: x runs from 0 at the left end to
// -hidden.x at the right, y from 0 at the top to hidden.y at the bottom. With 500 hidden, y 620
// becomes 500.
Vector2 ScrollRect::Clamped(Vector2 anchored) const {
    const Vector2 hidden = Hidden();
    return {std::clamp(anchored.x, -hidden.x, 0.0f), std::clamp(anchored.y, 0.0f, hidden.y)};
}

void ScrollRect::MoveContent(Vector2 anchored) {
    if (!content) return;
    const Vector2 before = content->anchoredPosition;
    const Vector2 to = Clamped(anchored);
    if (horizontal) content->anchoredPosition.x = to.x;
    if (vertical) content->anchoredPosition.y = to.y;
    // Listeners hear only of real moves, so pushing on against an end stays silent.
    if (content->anchoredPosition.x != before.x || content->anchoredPosition.y != before.y)
        onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() const {
    float hidden = Hidden().y;
    // A content that fits counts as being at the top, which also avoids a division by zero.
    if (!content || hidden <= 0.0f) return 1.0f;
    return std::clamp(1.0f - content->anchoredPosition.y / hidden, 0.0f, 1.0f);
}

void ScrollRect::LayOutContent() {
    if (!content) return;
    if (auto* fitter = content->gameObject().GetComponent<ContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

void ScrollRect::setVerticalNormalizedPosition(float value) {
    if (!content) return;
    // The glide must end first, or LateUpdate would carry the content on from its new place. The
    // layout must come before Hidden is read, as it can change the content's size.
    StopMovement();
    LayOutContent();
    float before = verticalNormalizedPosition();
    // With 400 hidden, value 0.25 gives y = 0.75 * 400 = 300.
    content->anchoredPosition.y = (1.0f - std::clamp(value, 0.0f, 1.0f)) * Hidden().y;
    if (verticalNormalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
    float hidden = Hidden().x;
    if (!content || hidden <= 0.0f) return 0.0f;
    return std::clamp(-content->anchoredPosition.x / hidden, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) {
    if (!content) return;
    StopMovement();
    LayOutContent();
    float before = horizontalNormalizedPosition();
    // Negative because the content moves left to show what lies to its right: value 0.5 with 400
    // hidden gives x = -200.
    content->anchoredPosition.x = -std::clamp(value, 0.0f, 1.0f) * Hidden().x;
    if (horizontalNormalizedPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::ShiftToShow(const Rect& box) const {
    const RectTransform* view = viewRect();
    if (!content || !view) return {};
    const Rect port = view->WorldRect();
    Vector2 shift;
    if (vertical) {
        // y grows upward, so y + height is the top edge. It is tested first, together with a box
        // that is too tall, so the top edge wins: a port from 0 to 100 and a box from 90 to 120
        // give a shift of -20.
        if (box.y + box.height > port.y + port.height || box.height > port.height)
            shift.y = (port.y + port.height) - (box.y + box.height);
        else if (box.y < port.y)
            shift.y = port.y - box.y;
    }
    if (horizontal) {
        if (box.x < port.x || box.width > port.width)
            shift.x = port.x - box.x;
        else if (box.x + box.width > port.x + port.width)
            shift.x = (port.x + port.width) - (box.x + box.width);
    }
    return shift;
}

void ScrollRect::ScrollTo(const RectTransform& item) {
    if (!content) return;
    StopMovement();
    LayOutContent();
    const Vector2 shift = ShiftToShow(item.WorldRect());
    const Vector2 scale = ContentScale();
    // The shift is in canvas points but anchoredPosition is in the parent's units: at scale 2, a
    // shift of 30 moves the content by 15. MoveContent may cut that short at an end.
    MoveContent(content->anchoredPosition + Vector2{shift.x / scale.x, shift.y / scale.y});
}

void ScrollRect::OnBeginDrag(Vector2 pressPoint) {
    if (!content) return;
    dragging_ = true;
    pressPoint_ = pressPoint;
    // lastPosition_ starts here too, so the first velocity measured covers only movement since the
    // drag began.
    contentAtPress_ = lastPosition_ = content->anchoredPosition;
    velocity_ = {};
}

void ScrollRect::OnDrag(Vector2 point) {
    if (!dragging_ || !content) return;
    // The content keeps the offset it had to the finger at the press, so the finger holds the row it
    // went down on (as far as the ends allow).
    const Vector2 scale = ContentScale();
    const Vector2 moved = point - pressPoint_;
    MoveContent(contentAtPress_ + Vector2{moved.x / scale.x, moved.y / scale.y});
}

// velocity_ stays as LateUpdate last measured it and drives the glide from here.
void ScrollRect::OnEndDrag() { dragging_ = false; }

void ScrollRect::OnScroll(Vector2 steps) {
    if (!content) return;
    StopMovement();
    // A list that scrolls sideways only takes the wheel's turns as sideways steps.
    const float sideways = vertical ? steps.x : steps.x + steps.y;
    // A turn toward the top lowers y: at the default sensitivity, one step takes y from 200 to
    // 110.
    MoveContent(content->anchoredPosition + Vector2{-sideways, -steps.y} * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        // The speed of the last frame's move: a finger that stopped before letting go leaves no glide.
        if (dt > 0.0f) velocity_ = (content->anchoredPosition - lastPosition_) * (1.0f / dt);
        lastPosition_ = content->anchoredPosition;
        // Returning here keeps the end check and the glide from moving the content while a finger
        // holds it.
        return;
    }
    const Vector2 at = content->anchoredPosition;
    // A content that shrank keeps its end at the viewport's. One at its start on the axes that
    // scroll is always inside its ends, so the boxes are not measured for it every frame.
    if ((vertical && at.y != 0.0f) || (horizontal && at.x != 0.0f)) {
        const Vector2 kept = Clamped(at);
        if ((vertical && kept.y != at.y) || (horizontal && kept.x != at.x)) MoveContent(kept);
    }
    if (!inertia || (velocity_.x == 0.0f && velocity_.y == 0.0f) || dt <= 0.0f) return;
    // Raising the rate to the power dt makes the slowdown independent of the frame rate: two
    // half-second frames leave the same share of the speed as one full second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    const Vector2 from = content->anchoredPosition;
    const Vector2 wanted = from + velocity_ * dt;
    MoveContent(wanted);
    const Vector2 now = content->anchoredPosition;
    // A position that differs from the wanted one was stopped at an end, so the glide on that axis
    // is over; the other axis may go on.
    if (!horizontal || now.x != wanted.x) velocity_.x = 0.0f;
    if (!vertical || now.y != wanted.y) velocity_.y = 0.0f;
    // Exponential decay approaches zero without settling there soon, so a slow glide is cut off.
    if (std::fabs(velocity_.x) < kRestingSpeed) velocity_.x = 0.0f;
    if (std::fabs(velocity_.y) < kRestingSpeed) velocity_.y = 0.0f;
}

// Without this, a view disabled in mid-drag would come back still believing a finger held it, and
// one in mid-glide would glide on.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace Engine
