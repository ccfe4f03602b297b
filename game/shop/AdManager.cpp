#include "game/shop/AdManager.h"

#include "game/frame/CORE_CONFIG.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

void AdManager::OnCreate() { WFSingleton<AdManager>::OnCreate(); }

void AdManager::SetAdWatched(int32_t value, bool isTrigger) {
    adWatched = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyAdWatched);
}

void AdManager::IncreaseAdWatched(int32_t value) {
    const int32_t levelBefore = GetCurrentAdLevel();
    SetAdWatched(adWatched + value, true);
    const int32_t levelAfter = GetCurrentAdLevel();
    if (levelAfter > levelBefore && onAdLevelRaised) onAdLevelRaised(levelAfter);
}

int32_t AdManager::GetCurrentAdLevel() const { return GetAdLevel(adWatched); }

int32_t AdManager::GetAdLevel(int32_t adWatched) {
    const auto& thresholds = CORE_CONFIG::AD_LEVEL_COUNT;
    for (size_t i = 1; i < thresholds.size(); ++i) {
        if (adWatched < thresholds[i]) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(thresholds.size());
}

}  // namespace Kelvaran::Core
