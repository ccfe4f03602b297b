#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// StopWatch counts up, Timer counts down to its end action.
enum class WatchType : int32_t {
    StopWatch = 0,
    Timer = 1,
};

}  // namespace Kelvaran::Core
