#pragma once

#include <string>
#include <utility>

#include "game/tools/BattleEventType.h"

namespace Kelvaran::Core {

// A battle moment; EndBattle carries "CLEAR", "DEFEAT" or "SIGN_OUT", any other text ends the battle by force.
// A value record: every listener gets its own copy.
struct BattleEvent {
    BattleEventType battleEventType = BattleEventType{};
    std::string extraInfo;

    BattleEvent() = default;
    BattleEvent(BattleEventType battleEventType, std::string extraInfo) : battleEventType(battleEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of BattleEvent before it returns.
    static void Trigger(BattleEventType battleEventType, std::string extraInfoStr = {});
};

}  // namespace Kelvaran::Core
