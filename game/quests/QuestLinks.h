#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quests/MissionCategory.h"

namespace Kelvaran::Core {

class MissionPopup;

// What the quest managers and the progress pass ask of the world around them that has no manager
// of its own to reach. The scene builder sets them; an empty link is skipped as noted per link.
struct QuestLinks {
    // SaveAndLoadManager.isAutoSaving: rows and badges follow data events only while it is true.
    // Empty: the save manager of the scene is asked, false when there is none.
    std::function<bool()> isAutoSaving;
    // AdManager.PlayRewardedAd for the ad point "DailyQuest": `done(true)` once the reward is earned
    // (at once when ads are removed), `done(false)` when no ad could be shown. Empty: an ad row
    // cannot be claimed (logged), so nothing is paid without its ad.
    std::function<void(std::function<void(bool earned)> done)> playRewardedAd;

    static QuestLinks& Current();
    static bool IsAutoSaving();
    // The popup registry's mission window; null when there is none.
    static MissionPopup* FindMissionPopup();
    // Draws a shown inner tab of the mission window through the owner of its rows: the daily (0) and
    // weekly (1) quests with the last fetched server time, the repeatable quests (2), a progress-pass
    // category. False for the monthly pass, whose owner draws it.
    static bool ShowMissionInnerTab(MissionCategory tab, int32_t innerTab, const std::string& lastServerTime);
};

}  // namespace Kelvaran::Core
