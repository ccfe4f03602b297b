#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/Result.h"
#include "game/common/MonetaryType.h"
#include "game/common/Reward.h"

namespace Kelvaran::Core {

// The text forms of rewards in tables, mail, charts and saves, and the texts that name and count a
// reward for the player and for telemetry. Static only; the reward manager's granting builds on it.
class RewardTextForms {
public:
    // A reward list text: items joined by ","; each item "Type/count" or "Type/count/extra" (fields
    // after the third are ignored). The type is a member name or its number, the count a 64-bit
    // decimal. The empty text is the empty list. Any bad item makes the whole text an error that
    // names the text and the item, so a payer can refuse to mark a claim done.
    static Result<std::vector<Reward>> TryGetRewardsByStr(std::string_view text);
    // The same, answering the empty list (with a log line naming the text) when the text is bad.
    static std::vector<Reward> GetRewardsByStr(std::string_view text);

    // One item, as in a list, with an arbitrary-precision count.
    static Result<Reward> ParseOneRewardString(std::string_view text);

    // A chart or mail reward: the type cell ("Gold", "Ad_Gold", "DungeonKey_Tomb", "Rune_RN_004")
    // and the count cell. A leading "Ad_" is dropped; the text before the first "_" is the type
    // and all after it the extra; a dungeon key's extra names the DungeonType and becomes its
    // number.
    static Result<Reward> ParseBackEndChartReward(std::string_view typeCell, std::string_view countCell);

    // Currency m is reward kind m + 16.
    static RewardType GetRewardType(MonetaryType monetaryType);

    // The localised name of a kind as such; the empty text for SkillPack and out-of-range values.
    static std::string GetRewardText(RewardType type);
    // The localised name of one reward.
    static std::string GetRewardText(const Reward& reward);
    // The count as an icon shows it: Gem in full digits, Hero the hero's name, else letter units.
    static std::string GetRewardAmountText(const Reward& reward);
    // The count as telemetry records it: full digits, letter units or empty, by kind.
    static std::string GetRewardCountToStringForLog(const Reward& reward);

    // The localisation key of a kind as such ("GEM", "SKILL_BASIC" ...); empty for SkillPack.
    static std::string_view GetRewardTypeKey(RewardType type);
};

}  // namespace Kelvaran::Core
