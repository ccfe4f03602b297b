/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * positions become a fraction and then a value; the setters for value, range and rounding end in
 * Set, which clamps, updates the visuals and then notifies if the value changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order. A minimum above the maximum makes the slider run
    // backwards: from 10 to 0, value 8 sits at 0.2.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();  // a new range moves the same value
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = n;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range puts the value at the left end instead of dividing by zero.
    if (max_ == min_) return 0.0f;
    return (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    Rect r = RectTransform::Of(gameObject()).WorldRect();
    if (r.width <= 0.0f) return;
    // A press at x 150 on a box that starts at 100 and is 200 wide gives 0.25; drags past the
    // edges clamp to the ends.
    setNormalizedValue((e.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e); }

}  // namespace Engine
