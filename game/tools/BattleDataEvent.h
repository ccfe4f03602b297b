#pragma once

#include <string>
#include <utility>

#include "game/tools/BattleDataEventType.h"

namespace Kelvaran::Core {

// Completes the set of record types; nothing in the game raises it yet.
// A value record: every listener gets its own copy.
struct BattleDataEvent {
    BattleDataEventType battleDataEventType = BattleDataEventType{};
    std::string extraInfo;

    BattleDataEvent() = default;
    BattleDataEvent(BattleDataEventType battleDataEventType, std::string extraInfo) : battleDataEventType(battleDataEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of BattleDataEvent before it returns.
    static void Trigger(BattleDataEventType battleDataEventType, std::string extraInfoStr = {});
};

}  // namespace Kelvaran::Core
