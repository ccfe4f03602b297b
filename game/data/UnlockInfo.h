#pragma once

#include <cstdint>
#include <string>

#include "game/data/UnlockType.h"

namespace Kelvaran::Core {

// One new acquisition queued for the unlock presentation.
struct UnlockInfo {
    UnlockType unlockType = UnlockType::Hero;
    int32_t unlockIdx = 0;  // index of the hero, collectible or rune
    std::string extraInfo;  // the collectible's or hero's id ("EW_012"), or empty

    friend bool operator==(const UnlockInfo&, const UnlockInfo&) = default;
};

}  // namespace Kelvaran::Core
