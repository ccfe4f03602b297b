#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/ChangeSourceType.h"
#include "game/common/Reward.h"

namespace Kelvaran::Core {

// How every quest claim pays: the holder's values before and after each reward around the grant
// and the rewards window, then one "MissionClear" record.
class QuestClaimGrant {
public:
    // missionType: "DailyQuest", "WeeklyQuest" or "RepeatableQuest"; missionIds: the claimed
    // quests' indices as decimal texts.
    static void GrantAndLog(const std::vector<Reward>& rewards, ChangeSourceType source, std::string_view missionType,
                            const std::vector<std::string>& missionIds, bool isAdClear);
    // Rewards of the same kind and extra text as one sum, in the order of first appearance.
    static std::vector<Reward> MergeByKind(const std::vector<Reward>& rewards);
};

}  // namespace Kelvaran::Core
