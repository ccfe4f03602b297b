#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// What a party slot of the roster shows: its hero, an empty place, or its lock.
enum class PartyHeroStatus : int32_t { Normal = 0, Empty = 1, Locked = 2 };

}  // namespace Kelvaran::Core
