#pragma once

#include <cstdint>

#include "game/common/PropertyType.h"
#include "game/tools/PropertyDataEventType.h"

namespace Kelvaran::Core {

// A collectible's copy count or level changed.
struct PropertyDataEvent {
    PropertyDataEventType eventType = PropertyDataEventType{};
    PropertyType propertyType = PropertyType{};
    int32_t propertyIdx = 0;

    PropertyDataEvent() = default;
    PropertyDataEvent(PropertyDataEventType eventType, PropertyType propertyType, int32_t propertyIdx)
        : eventType(eventType), propertyType(propertyType), propertyIdx(propertyIdx) {}

    // Delivers the event to every listener of PropertyDataEvent before it returns.
    static void Trigger(PropertyDataEventType eventType, PropertyType propertyType, int32_t propertyIdx);
};

}  // namespace Kelvaran::Core
