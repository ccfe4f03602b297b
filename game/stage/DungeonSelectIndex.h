#pragma once

#include <string>

#include "game/frame/DungeonType.h"

namespace Kelvaran::Core {

// One dungeon row of the selection list: keys and ad entries, the lock by best stage and its badges.
class DungeonSelectIndex {
public:
    explicit DungeonSelectIndex(DungeonType dungeonType) : dungeonType(dungeonType) {}

    DungeonType dungeonType;
    bool isLocked = true;
    std::string feeCountText;  // "<keys> / 3"
    std::string adCountText;   // "<ad entries> / 2"
    bool isKeyBadgeShown = false;
    bool isAdBadgeShown = false;

    // A locked row shows no badge; an open row with keys the key badge, else the ad badge while ad
    // entries are left.
    void UpdateDungeonSelectIndex();
};

}  // namespace Kelvaran::Core
