#pragma once

#include <string>
#include <utility>

#include "game/tools/GraphicEventType.h"

namespace Kelvaran::Core {

// Completes the set of record types; nothing in the game raises it yet.
// A value record: every listener gets its own copy.
struct GraphicEvent {
    GraphicEventType graphicEventType = GraphicEventType{};
    std::string extraInfo;

    GraphicEvent() = default;
    GraphicEvent(GraphicEventType graphicEventType, std::string extraInfo) : graphicEventType(graphicEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of GraphicEvent before it returns.
    static void Trigger(GraphicEventType graphicEventType, std::string extraInfoStr = {});
};

}  // namespace Kelvaran::Core
