#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

enum class RateSource : int32_t { ReachStage = 0, SoulWeapon = 1, SummonHero = 2 };

// The rating prompt's persisted state: whether the player chose to rate, and per RateSource
// whether the prompt was offered. Setters raise their data event when isTrigger is true.
class RatePopup : public KelvaranPopup {
public:
    static constexpr int32_t kSourceCount = 3;

    int32_t isRatedUser = 0;
    std::vector<int32_t> ratedStatusBySource = std::vector<int32_t>(kSourceCount, 0);

    // Writes the save file and uploads after a source is marked.
    std::function<void()> saveAndUpload;

    static RatePopup& Build(Engine::Transform& parent);

    void SetIsRatedUser(int32_t value, bool isTrigger);
    // Made three entries long (padded with 0 or cut, with a log line).
    void SetRatedStatusBySource(std::vector<int32_t> list, bool isTrigger);
    // For a player who has not rated and a source not offered yet: marks the source, saves and
    // uploads, opens the prompt; true when it did.
    bool CheckAndShowRatePopup(RateSource rateSource);
};

}  // namespace Kelvaran::Core
