/*
 * Turns a summon request into a list of drawn collectibles, using the odds of the level each draw
 * is made at. GetSummonLists makes a batch's draws one by one through GetOneSummonIndex, which
 * settles the collectible kind and then walks the odds with TableDraw, or with GetNewHeroBySummon
 * for heroes. Nothing is granted here: the draws read the holdings and summon counts as they stand
 * before the batch, so the caller has to grant and count only after the whole list is made. The
 * dark-cube pull is a separate walk that returns a reward.
 */
#include "game/shop/SummonDraws.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/SummonManager.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kRunesPerTier = 6;
constexpr int32_t kDarkCubeSkillTiers = 4;
constexpr int32_t kSkillsPerTier = 4;
// The draws of a first-ever hero summon at level 1 that give a new hero.
constexpr int32_t kFirstHeroDraws[] = {0, 15};

int32_t EntryCount(SummonType kind) {
    const auto i = static_cast<size_t>(kind);
    return i < CORE_CONFIG::SUMMON_ENTRY_COUNTS.size() ? CORE_CONFIG::SUMMON_ENTRY_COUNTS[i] : 0;
}

// The collectible kind of a skill or equipment draw: either kind at even chances while both can
// still take copies; nothing when neither can.
std::optional<PropertyType> PickKind(PropertyType first, PropertyType second) {
    const bool firstOpen = SummonManager::FindVeryFirstEarnablePropertyIndexBySummon(first) != 0;
    const bool secondOpen = SummonManager::FindVeryFirstEarnablePropertyIndexBySummon(second) != 0;
    if (firstOpen && secondOpen) return Engine::Random::Value() < 0.5f ? first : second;
    if (firstOpen) return first;
    if (secondOpen) return second;
    return std::nullopt;
}

}  // namespace

std::vector<SummonDraw> SummonDraws::GetSummonLists(SummonType kind, SummonProbType family, int32_t count) {
    std::set<int32_t> newHeroCache;
    std::vector<SummonDraw> draws;
    draws.reserve(static_cast<size_t>(std::max(0, count)));
    for (int32_t p = 0; p < count; ++p) draws.push_back(GetOneSummonIndex(kind, family, p, newHeroCache));
    return draws;
}

int32_t SummonDraws::TableDraw(SummonType kind, PropertyType type, SummonProbType family, int32_t level) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const float r = Engine::Random::Value();
    float sum = 0.0f;
    for (int32_t entry = 1; entry <= EntryCount(kind); ++entry) {
        sum += assets.GetSummonProb(family, level, entry);
        // The running sum gives each entry a band of the roll. With odds of 0.5 and 0.3, a roll of
        // 0.6 passes the first sum and stops at the second, 0.8, so entry 2 is drawn.
        if (r > sum) continue;
        // For runes the entry is a tier: tier 2 gives 6 * 1 + 1 + (0 to 5), a rune index from 7 to
        // 12.
        if (kind == SummonType::Rune) return kRunesPerTier * (entry - 1) + 1 + Engine::Random::Range(0, kRunesPerTier);
        if (KelvaranPropertyManager::Instance().IsFullOfCountProperty(type, entry))
            return SummonManager::FindVeryFirstEarnablePropertyIndexBySummon(type);
        return entry;
    }
    return 0;
}

SummonDraw SummonDraws::GetOneSummonIndex(SummonType kind, SummonProbType family, int32_t p, std::set<int32_t>& newHeroCache) {
    const SummonManager& summons = SummonManager::Instance();
    switch (kind) {
        case SummonType::Skill:
        case SummonType::Equipment: {
            const bool skills = kind == SummonType::Skill;
            const auto type = skills ? PickKind(PropertyType::BasicSkill, PropertyType::ActiveSkill)
                                     : PickKind(PropertyType::Weapon, PropertyType::Armor);
            if (!type) return {skills ? PropertyType::BasicSkill : PropertyType::Weapon, 0};
            return {*type, TableDraw(kind, *type, family, summons.GetSummonLevel(kind, p))};
        }
        case SummonType::Chest:
            // Each chest draw picks one of the two kinds and goes through the switch again as that
            // kind, so it uses that kind's level and entry count.
            return GetOneSummonIndex(Engine::Random::Value() < 0.5f ? SummonType::Skill : SummonType::Equipment, family, p,
                                     newHeroCache);
        case SummonType::Relic:
            return {PropertyType::Relic, TableDraw(kind, PropertyType::Relic, family, summons.GetSummonLevel(kind, p))};
        case SummonType::Wing:
            return {PropertyType::Wing, TableDraw(kind, PropertyType::Wing, family, summons.GetSummonLevel(kind, p))};
        case SummonType::Rune:
            // A rune index; the collectible kind plays no part.
            return {PropertyType::BasicSkill, TableDraw(kind, PropertyType::BasicSkill, family, summons.GetSummonLevel(kind, p))};
        case SummonType::Hero: {
            const int32_t level = summons.GetSummonLevel(kind, p);
            bool drawsNew;
            if (level == 1) {
                // The saved count stays 0 for the whole first batch, because it is raised after
                // the list is made, so p has to tell the draws apart. At level 1 only draws 0 and
                // 15 of that batch try for a new hero; the others return 0.
                const bool firstEver = summons.GetSummonCount(SummonType::Hero) == 0;
                drawsNew = firstEver && std::find(std::begin(kFirstHeroDraws), std::end(kFirstHeroDraws), p) != std::end(kFirstHeroDraws);
            } else {
                drawsNew = Engine::Random::Value() <= CORE_CONFIG::SUMMON_NEW_HERO_PROB;
            }
            return {PropertyType::Hero, drawsNew ? GetNewHeroBySummon(level, newHeroCache) : 0};
        }
        default:
            return {PropertyType::BasicSkill, 0};
    }
}

int32_t SummonDraws::GetNewHeroBySummon(int32_t level, std::set<int32_t>& newHeroCache) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const float r = Engine::Random::Value();
    float sum = 0.0f;
    int32_t pool = 0;
    for (int32_t g = 1; g <= CORE_CONFIG::HERO_SUMMON_POOL_COUNT; ++g) {
        sum += assets.GetSummonProb(SummonProbType::Hero, level, g);
        if (sum >= r) {
            pool = g;
            break;
        }
    }
    if (pool == 0) return 0;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    std::vector<int32_t> candidates;
    for (int32_t hero : assets.GetHeroIndicesByGroup(pool))
        if (holdings.GetPropertyLevel(PropertyType::Hero, hero) == 0 && !newHeroCache.contains(hero)) candidates.push_back(hero);
    if (candidates.empty()) return 0;
    const int32_t hero = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
    // The batch's heroes are not owned yet while the list is being made, so the level check alone
    // would let the same hero come up twice.
    newHeroCache.insert(hero);
    return hero;
}

Reward SummonDraws::GetOneRewardByDarkCubeSummon(const std::vector<std::pair<Reward, float>>& prizes) {
    const float r = Engine::Random::Value();
    float sum = 0.0f;
    for (int32_t tier = 1; tier <= kDarkCubeSkillTiers; ++tier) {
        sum += SKILL_SUMMON_PROB_BY_TIER[static_cast<size_t>(tier)];
        // The tier odds add up to 0.84. A roll of 0.6 passes 0.3 and 0.54 and stops below 0.74, so
        // the tier is 3 and idx is 8 + (1 to 4), from 9 to 12.
        if (r >= sum) continue;
        const bool basic = Engine::Random::Value() < 0.5f;
        const int32_t idx = kSkillsPerTier * (tier - 1) + Engine::Random::Range(1, kSkillsPerTier + 1);
        const PropertyType type = basic ? PropertyType::BasicSkill : PropertyType::ActiveSkill;
        return Reward(basic ? RewardType::SkillBasic : RewardType::SkillActive, 1,
                      KelvaranPropertyManager::GetPropertyIdByIdx(type, idx));
    }
    // The prizes carry on with the same roll and sum, so their weights share the range from 0.84
    // up. A roll past their last sum, or an empty list, reaches the gold pack.
    for (const auto& [prize, weight] : prizes) {
        sum += weight;
        if (r < sum) return prize;
    }
    return Reward(RewardType::GoldPack, 1, "12");
}

}  // namespace Kelvaran::Core
