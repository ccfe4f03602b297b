#pragma once

#include <string>
#include <utility>

#include "game/tools/DataEventType.h"

namespace Kelvaran::Core {

// Raised by every setter of persisted state (with isTrigger); the save layer writes the item's key.
// A value record: every listener gets its own copy.
struct DataEvent {
    DataEventType dataEventType = DataEventType{};
    std::string extraInfo;

    DataEvent() = default;
    DataEvent(DataEventType dataEventType, std::string extraInfo) : dataEventType(dataEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of DataEvent before it returns.
    static void Trigger(DataEventType dataEventType, std::string extraInfoStr = {});
    // The setters' form: raises only when their last flag asks for it.
    static void TriggerIf(bool isTrigger, DataEventType dataEventType, std::string extraInfoStr = {}) {
        if (isTrigger) Trigger(dataEventType, std::move(extraInfoStr));
    }
};

}  // namespace Kelvaran::Core
