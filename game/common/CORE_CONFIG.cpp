/*
 * Checks at compile time that configuration tables have the sizes their enumerations and limits
 * call for, and clears the counts filled at start. A new enumeration member without its entry in a
 * table checked here stops the build, before a lookup could run past the end.
 */
#include "game/common/CORE_CONFIG.h"

#include "game/tools/EnumNames.h"

namespace Kelvaran {

namespace {

using namespace Core;
template <class E>
constexpr size_t Members = static_cast<size_t>(Wrenfold::Tools::EnumCount<E>());
constexpr size_t ActualSummonTypes = static_cast<size_t>(CORE_CONFIG::ACTUAL_SUMMON_TYPES);

// The tables indexed by an enumeration have one entry per member.
static_assert(CORE_CONFIG::PROGRESS_PASS_SECTIONS.size() == Members<ProgressPassCategory>);
static_assert(CORE_CONFIG::PROGRESS_PASS_INNER_COUNTS.size() == Members<ProgressPassCategory>);
static_assert(CORE_CONFIG::BUFF_ITEM_VALUE_PARAMS.size() == Members<BuffItemType>);
static_assert(CORE_CONFIG::DUNGEON_TIMER.size() == Members<DungeonType>);
static_assert(CORE_CONFIG::DUNGEON_UNLOCK_STAGE.size() == Members<DungeonType>);
static_assert(CORE_CONFIG::EVENT_START_TIME.size() == Members<EventType>);
static_assert(CORE_CONFIG::EVENT_END_TIME.size() == Members<EventType>);
static_assert(CORE_CONFIG::EVENT_DURATION.size() == Members<EventType>);
static_assert(CORE_CONFIG::MAX_SUMMON_LEVEL.size() == ActualSummonTypes);
static_assert(CORE_CONFIG::SUMMON_ENTRY_COUNTS.size() == ActualSummonTypes);
static_assert(CORE_CONFIG::SUMMON_PRICE.size() == ActualSummonTypes);
static_assert(CORE_CONFIG::SUMMON_MONETARY_TYPE.size() == ActualSummonTypes);
static_assert(CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL.size() == ActualSummonTypes);
// Chest must be number 7, right after the summoned kinds 0 to 6, so that a kind's number indexes
// the summon tables directly.
static_assert(CORE_CONFIG::ACTUAL_SUMMON_TYPES == static_cast<int32_t>(SummonType::Chest));
static_assert(CORE_CONFIG::XPOPUP_OPEN_TUTORIAL.size() == Members<XPopupType>);
// Hero's number equals the table's size, 6, so the kinds before it are 0 to 5 and Hero has no
// entry.
static_assert(CORE_CONFIG::MAX_PROPERTY_LEVEL.size() == static_cast<size_t>(PropertyType::Hero));
// The counts are filled at run time, but the array's size is part of its type and can be checked
// here.
static_assert(CORE_CONFIG::COLLECTION_COUNT.size() == Members<CollectionType>);
// Both ends count: Knight 18 - Assassin 11 + 1 = 8 classes.
static_assert(CORE_CONFIG::SPECIAL_PARAM_BY_TIER.size() ==
              static_cast<size_t>(SynergyAttribute::Knight) - static_cast<size_t>(SynergyAttribute::Assassin) + 1);
static_assert(CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE.size() == static_cast<size_t>(CORE_CONFIG::MAX_RELIC_SLOT));
static_assert(CORE_CONFIG::RUNE_SLOT_UNLOCK_STAGE.size() == static_cast<size_t>(CORE_CONFIG::MAX_RUNE_SLOT));
static_assert(CORE_CONFIG::RUNE_LEVEL_FOR_UNLOCK_OPTION.size() == static_cast<size_t>(CORE_CONFIG::MAX_RUNE_OPTIONS));
static_assert(CORE_CONFIG::PARTY_OPEN_STAGE.size() == static_cast<size_t>(CORE_CONFIG::MAX_PARTY_SIZE));
// Checking the first skill type is enough, since nested arrays have the same size for every type.
static_assert(CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[0].size() == static_cast<size_t>(CORE_CONFIG::SKILL_SET_PER_TYPE));
static_assert(CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[0][0].size() == static_cast<size_t>(CORE_CONFIG::SKILL_SLOT_PER_SET));

}  // namespace

// Layer ids are left as they are; only the counts return to their starting values.
void CORE_CONFIG::ResetFilledCounts() {
    GUIDE_QUEST_NUM = 0;
    QUEST_DAILY_CNT = 0;
    QUEST_WEEKLY_CNT = 0;
    QUEST_REPEATABLE_CNT = 0;
    GUIDE_TUTORIAL_BASIC_NUM = 0;
    COLLECTION_TYPES = 0;
    COLLECTION_COUNT = {0, 0, 0, 0, 0};
    PURCHASE_SECTION_COUNT = 0;
    // Unlike COLLECTION_COUNT, which keeps five zeros, this becomes empty, so no section index is
    // valid until it is filled again.
    PRODUCT_COUNTS.clear();
    ATTRIBUTE_CNT = 0;
    STAT_CNT = 0;
}

}  // namespace Kelvaran
