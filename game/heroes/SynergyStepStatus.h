#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// How a synergy step stands against the attribute's count: passed, exactly reached, not yet.
enum class SynergyStepStatus : int32_t { Activated = 0, CurrentActivated = 1, NotYet = 2 };

}  // namespace Kelvaran::Core
