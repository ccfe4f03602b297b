#pragma once

#include <string>
#include <utility>

#include "game/tools/MonetaryDataEventType.h"

namespace Kelvaran::Core {

// A currency or the gems changed; extra text: the MonetaryType number as decimal text.
// A value record: every listener gets its own copy.
struct MonetaryDataEvent {
    MonetaryDataEventType monetaryDataEventType = MonetaryDataEventType{};
    std::string extraInfo;

    MonetaryDataEvent() = default;
    MonetaryDataEvent(MonetaryDataEventType monetaryDataEventType, std::string extraInfo) : monetaryDataEventType(monetaryDataEventType), extraInfo(std::move(extraInfo)) {}

    // Delivers the event to every listener of MonetaryDataEvent before it returns.
    static void Trigger(MonetaryDataEventType monetaryDataEventType, std::string extraInfoStr = {});
};

}  // namespace Kelvaran::Core
