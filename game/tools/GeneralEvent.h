#pragma once

#include <string>
#include <utility>

#include "game/tools/GeneralEventType.h"

namespace Kelvaran::Core {

// An app-wide moment (language changed, popups, logout, period resets, pause and resume).
// A value record: every listener gets its own copy.
struct GeneralEvent {
    GeneralEventType generalEventType = GeneralEventType{};
    std::string extraInfo;

    GeneralEvent() = default;
    GeneralEvent(GeneralEventType generalEventType, std::string extraInfo) : generalEventType(generalEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of GeneralEvent before it returns.
    static void Trigger(GeneralEventType generalEventType, std::string extraInfoStr = {});
};

}  // namespace Kelvaran::Core
