#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "game/common/PropertyType.h"
#include "game/common/SummonType.h"
#include "game/common/Reward.h"
#include "game/common/SummonProbType.h"

namespace Kelvaran::Core {

// One draw of a summon: the collectible kind and its entry index (a rune index for rune summons,
// a new hero's index for hero summons); index 0 is "nothing".
struct SummonDraw {
    PropertyType type = PropertyType::BasicSkill;
    int32_t idx = 0;

    bool operator==(const SummonDraw&) const = default;
};

// The draws of the summons on the gameplay random stream, with the shipped odds of the summon
// level each draw is made at.
class SummonDraws {
public:
    // By skill tier (entry 0 unused): the dark-cube summon's odds of a skill of that tier.
    static constexpr std::array<float, 5> SKILL_SUMMON_PROB_BY_TIER = {0.0f, 0.3f, 0.24f, 0.2f, 0.1f};

    // All draws of a batch, in order; draw p uses the level the kind would have with the batch's
    // earlier draws already counted. A new hero is drawn at most once per batch.
    static std::vector<SummonDraw> GetSummonLists(SummonType kind, SummonProbType family, int32_t count);
    static SummonDraw GetOneSummonIndex(SummonType kind, SummonProbType family, int32_t p, std::set<int32_t>& newHeroCache);
    // A hero of a summon pool the player does not own and this batch has not drawn yet; 0 when
    // the draw passes the last pool or the pool has none left.
    static int32_t GetNewHeroBySummon(int32_t level, std::set<int32_t>& newHeroCache);
    // One walk over the odds of a kind at a level: the entry, a full entry replaced by the first
    // earnable one (0 when every entry is full), a random rune of the drawn tier for runes; 0 when
    // the draw passes the last entry.
    static int32_t TableDraw(SummonType kind, PropertyType type, SummonProbType family, int32_t level);
    // One pull of the routine event's dark-cube summon: a skill of tier 1 to 4 by its weights,
    // else a prize of the event's list (reward and weight), else a 12-hour gold pack.
    static Reward GetOneRewardByDarkCubeSummon(const std::vector<std::pair<Reward, float>>& prizes);
};

}  // namespace Kelvaran::Core
