/*
 * Pays claimed rewards and reports them, reading the holder's values on both sides of the grant so
 * the record shows the change. Callers mark their quests as claimed beforehand and may sum the
 * rewards with MergeByKind first.
 */
#include "game/quests/QuestClaimGrant.h"

#include <algorithm>

#include "game/data/KelvaranLogger.h"
#include "game/holdings/RewardManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

void QuestClaimGrant::GrantAndLog(const std::vector<Reward>& rewards, ChangeSourceType source,
                                  std::string_view missionType, const std::vector<std::string>& missionIds,
                                  bool isAdClear) {
    std::vector<CurrencyData> records;
    records.reserve(rewards.size());
    for (const Reward& reward : rewards) {
        // Read before anything is granted, so two unmerged entries of one kind both start from the
        // same value.
        records.push_back({std::string(Wrenfold::Tools::EnumName(reward.rewardType)), RewardManager::GetRewardCurrentValueForLog(reward),
                           KelvaranTools::GetCompressedStr(reward.rewardCount), ""});
    }
    if (!RewardManager::HasInstance()) {
        // Claims are marked before they pay; without the reward door the player would lose them.
        KelvaranTools::LogError("Quest claim: no reward manager in the scene; the rewards were not granted");
        return;
    }
    RewardManager::Instance().GetReward(rewards, source, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    // Records and rewards share their order, so index i pairs each record with its reward once the
    // grant is done.
    for (size_t i = 0; i < records.size(); ++i) records[i].nowValue = RewardManager::GetRewardCurrentValueForLog(rewards[i]);
    if (KelvaranLogger::HasInstance()) KelvaranLogger::Instance().SendMissionClearLog(missionType, missionIds, isAdClear, records);
}

// Amounts of 5 gold, 2 gems and 3 gold become 8 gold and 2 gems; a different extraInfo keeps
// entries of one kind apart.
std::vector<Reward> QuestClaimGrant::MergeByKind(const std::vector<Reward>& rewards) {
    std::vector<Reward> merged;
    for (const Reward& reward : rewards) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Reward& kept) {
            return kept.rewardType == reward.rewardType && kept.extraInfo == reward.extraInfo;
        });
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->rewardCount += reward.rewardCount;
    }
    return merged;
}

}  // namespace Kelvaran::Core
