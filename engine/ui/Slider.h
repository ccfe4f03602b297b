#pragma once

#include "engine/core/Object.h"
#include "engine/core/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum, dragged along the box from left to right.
// onValueChanged fires on every change of the value, by the player or by code; setting
// the range re-clamps the value (and fires when that changes it). The fill (when set) spans
// from the left to the value and the handle (when set) stands at it, whatever changed the value.
class Slider : public Selectable {
public:
    UIEvent<float> onValueChanged;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float value() const { return value_; }
    void setValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    // Lays the fill and the handle out for the value now (after they are set).
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool FollowsDrag() const override { return true; }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& e);
    float value_ = 0.0f;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
};

}  // namespace Engine
