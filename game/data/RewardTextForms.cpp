#include "game/data/RewardTextForms.h"

#include <fmt/format.h>

#include <array>

#include "game/data/KelvaranAssetManager.h"
#include "game/common/TextSplit.h"
#include "game/common/DungeonType.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

using KelvaranTools::GetLocalizedString;
using Wrenfold::Tools::EnumFromInt;
using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::ParseEnum;

constexpr std::array<std::string_view, 37> kTypeKeys = {
    "GEM",
    "QUESTION_MARK",
    "RANDOM_PROPERTY",
    "PACKAGE",
    "MONTHLY_PASS_TICKET",
    "GOLD_PACK",
    "HONOR_BOX",
    "BUFF",
    "DUNGEON_KEY",
    "HONOR_MEDAL",
    "TRAIT_POINT",
    "MEMORY_OF_HERO",
    "FARMING_CHEST",
    "SOUL_FIRE",
    "SOUL_POWDER",
    "DARK_MEMORY",
    "GOLD",
    "DIAMOND",
    "DARK_STONE",
    "HERO_CRYSTAL",
    "RELIC_FRAGMENT",
    "FEATHER",
    "RUNE_SUMMON_STONE",
    "RUNE_POWDER",
    "DARK_CUBE",
    "SKILL_BASIC",
    "SKILL_ACTIVE",
    "WEAPON",
    "ARMOR",
    "RELIC",
    "WING",
    "AD_WATCH_COUNT",
    "RUNE",
    "",
    "HERO",
    "ROUTINE_EVENT_REWARD",
    "ETC",
};

// The type field of an item: a member name, or the member's number.
std::optional<RewardType> ParseType(std::string_view field) {
    if (auto type = ParseEnum<RewardType>(field)) return type;
    if (auto number = KelvaranTools::ParseInt(field)) return EnumFromInt<RewardType>(*number);
    return std::nullopt;
}

// "Type/count[/extra]" with the count read by `parseCount`; fields after the third are ignored.
template <class ParseCount>
Result<Reward> ParseItem(std::string_view item, ParseCount parseCount) {
    const auto fields = SplitText(item, '/');
    if (fields.size() < 2) return Fail(fmt::format("reward item \"{}\" needs a type and a count", item));
    const auto type = ParseType(fields[0]);
    if (!type) return Fail(fmt::format("reward item \"{}\": \"{}\" is no reward type", item, fields[0]));
    std::optional<mpz_class> count = parseCount(fields[1]);
    if (!count) return Fail(fmt::format("reward item \"{}\": \"{}\" is not a count", item, fields[1]));
    return Reward(*type, std::move(*count), fields.size() > 2 ? std::string(fields[2]) : std::string());
}

std::optional<mpz_class> ParseLongCount(std::string_view text) {
    if (auto value = KelvaranTools::ParseLong(text)) return mpz_class(static_cast<long>(*value));
    return std::nullopt;
}

}  // namespace

Result<std::vector<Reward>> RewardTextForms::TryGetRewardsByStr(std::string_view text) {
    std::vector<Reward> rewards;
    if (text.empty()) return rewards;
    for (std::string_view item : SplitText(text, ',')) {
        auto reward = ParseItem(item, ParseLongCount);
        if (!reward) return Fail(fmt::format("reward list \"{}\": {}", text, reward.error()));
        rewards.push_back(std::move(reward).value());
    }
    return rewards;
}

std::vector<Reward> RewardTextForms::GetRewardsByStr(std::string_view text) {
    auto rewards = TryGetRewardsByStr(text);
    if (!rewards) {
        KelvaranTools::LogWarning(rewards.error());
        return {};
    }
    return std::move(rewards).value();
}

Result<Reward> RewardTextForms::ParseOneRewardString(std::string_view text) {
    return ParseItem(text, [](std::string_view count) { return KelvaranTools::ParseBigInteger(count); });
}

Result<Reward> RewardTextForms::ParseBackEndChartReward(std::string_view typeCell, std::string_view countCell) {
    auto count = KelvaranTools::ParseBigInteger(countCell);
    if (!count) return Fail(fmt::format("chart reward \"{}\": \"{}\" is not a count", typeCell, countCell));
    std::string_view rest = typeCell;
    if (rest.starts_with("Ad_")) rest.remove_prefix(3);
    std::string_view typeName = rest;
    std::string extra;
    if (const size_t first = rest.find('_'); first != std::string_view::npos) {
        typeName = rest.substr(0, first);
        // The whole rest: collectible and rune ids ("SB_005", "RN_004") hold a "_" themselves.
        extra = std::string(rest.substr(first + 1));
    }
    const auto type = ParseEnum<RewardType>(typeName);
    if (!type) return Fail(fmt::format("chart reward \"{}\": \"{}\" is no reward type", typeCell, typeName));
    if (*type == RewardType::DungeonKey) {
        const auto dungeon = ParseEnum<DungeonType>(extra);
        if (!dungeon) return Fail(fmt::format("chart reward \"{}\": \"{}\" is no dungeon", typeCell, extra));
        extra = std::to_string(static_cast<int32_t>(*dungeon));
    }
    return Reward(*type, std::move(*count), std::move(extra));
}

RewardType RewardTextForms::GetRewardType(MonetaryType monetaryType) {
    return static_cast<RewardType>(static_cast<int32_t>(monetaryType) + 16);
}

std::string_view RewardTextForms::GetRewardTypeKey(RewardType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kTypeKeys.size())) return {};
    return kTypeKeys[static_cast<size_t>(index)];
}

std::string RewardTextForms::GetRewardText(RewardType type) {
    const std::string_view key = GetRewardTypeKey(type);
    if (key.empty()) return {};
    return GetLocalizedString("General", key);
}

std::string RewardTextForms::GetRewardText(const Reward& reward) {
    const std::string& extra = reward.extraInfo;
    switch (reward.rewardType) {
        case RewardType::RandomProperty:
        case RewardType::SkillBasic:
        case RewardType::SkillActive:
        case RewardType::EquipWeapon:
        case RewardType::EquipArmor:
        case RewardType::Relic:
        case RewardType::Wing:
        case RewardType::Rune: return GetLocalizedString("PropertyName", extra);
        case RewardType::Package: return GetLocalizedString("Shop", extra);
        case RewardType::Hero: return GetLocalizedString("CharacterName", extra);
        case RewardType::GoldPack: return GetLocalizedString("General", "GOLD_PACK") + "(" + extra + "h)";
        case RewardType::Buff: return GetLocalizedString("General", "BUFF_" + extra);
        case RewardType::DungeonKey: {
            const auto number = KelvaranTools::ParseInt(extra);
            const auto dungeon = number ? EnumFromInt<DungeonType>(*number) : std::nullopt;
            if (!dungeon) return {};
            return GetLocalizedString("General", "DUNGEON_KEY_" + std::string(EnumName(*dungeon)));
        }
        case RewardType::SkillPack: {
            const auto number = KelvaranTools::ParseInt(extra);
            const std::string attribute =
                number ? GetLocalizedString("General", fmt::format("SYNERGY_NAME_{:03}", *number)) : std::string();
            return GetLocalizedString("General", "SKILL_PACK", attribute);
        }
        case RewardType::Etc: {
            std::string productId = extra;
            if (KelvaranAssetManager::HasInstance()) {
                if (auto found = KelvaranAssetManager::Instance().FindProductIdOfEtcReward(extra)) productId = *found;
            }
            return GetLocalizedString("Shop", productId);
        }
        default: return GetRewardText(reward.rewardType);
    }
}

std::string RewardTextForms::GetRewardAmountText(const Reward& reward) {
    switch (reward.rewardType) {
        case RewardType::Gem: return reward.rewardCount.get_str();
        case RewardType::Hero: return GetRewardText(reward);
        default: return KelvaranTools::GetCompressedStr(reward.rewardCount);
    }
}

std::string RewardTextForms::GetRewardCountToStringForLog(const Reward& reward) {
    switch (reward.rewardType) {
        case RewardType::Gold:
        case RewardType::DarkStone:
        case RewardType::HeroCrystal:
        case RewardType::RelicFragment:
        case RewardType::Feather:
        case RewardType::RunePowder:
        case RewardType::DarkCube: return KelvaranTools::GetCompressedStr(reward.rewardCount);
        case RewardType::QuestionMark:
        case RewardType::RandomProperty:
        case RewardType::Package:
        case RewardType::GoldPack:
        case RewardType::HonorBox:
        case RewardType::Buff:
        case RewardType::SkillPack:
        case RewardType::Etc: return {};
        default: return reward.rewardCount.get_str();
    }
}

}  // namespace Kelvaran::Core
