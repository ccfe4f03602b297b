#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips its children to its own box (ClipArea): what lies past its edge is neither drawn nor
// touched, so a folded drawer hides (and keeps from taps) whatever lies past its edge.
class RectMask2D : public Component {};

}  // namespace Engine
