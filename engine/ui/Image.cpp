/*
 * Stores the fill amount clamped to 0..1, so 1.5 becomes 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {

void Image::setFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

}  // namespace Engine
