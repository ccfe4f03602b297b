#include "game/tools/KelvaranToolsMath.h"

#include <cmath>

namespace Kelvaran::Core::KelvaranTools {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
}

float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + u * u * (3.55237f * u + 2.55237f);
}

bool LayerInLayerMask(int32_t layer, int32_t layerMask) {
    // The shift count is taken mod 32, as the engines' shift operators do (layer -1 is bit 31).
    const uint32_t bit = static_cast<uint32_t>(layer) & 31u;
    return ((static_cast<uint32_t>(layerMask) >> bit) & 1u) != 0;
}

float GetDegreeVector(float x, float y) { return GetDegreeVector2(x, y) - 90.0f; }

float GetDegreeVector2(float x, float y) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))) * kRadiansToDegrees;
}

}  // namespace Kelvaran::Core::KelvaranTools
