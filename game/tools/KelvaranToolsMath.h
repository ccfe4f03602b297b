#pragma once

#include <cstdint>

namespace Kelvaran::Core::KelvaranTools {

// The ease-out-back curve: 0 at t = 0, 1 at t = 1, overshooting above 1 in between.
float OutBack(float t);

// Whether bit (layer mod 32) of the mask is set.
bool LayerInLayerMask(int32_t layer, int32_t layerMask);

// The angle of a direction in degrees with straight up as 0 (atan2(y, x) in degrees minus 90).
float GetDegreeVector(float x, float y);
// The same with straight right as 0.
float GetDegreeVector2(float x, float y);

// For any vector type with x and y members.
template <class Vector>
float GetDegreeVector(const Vector& dir) {
    return GetDegreeVector(static_cast<float>(dir.x), static_cast<float>(dir.y));
}
template <class Vector>
float GetDegreeVector2(const Vector& dir) {
    return GetDegreeVector2(static_cast<float>(dir.x), static_cast<float>(dir.y));
}

}  // namespace Kelvaran::Core::KelvaranTools
