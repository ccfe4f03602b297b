#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/common/BuffItemType.h"
#include "game/common/CollectionType.h"
#include "game/common/DungeonType.h"
#include "game/common/EventType.h"
#include "game/common/MonetaryType.h"
#include "game/common/ProgressPassCategory.h"
#include "game/common/PropertyType.h"
#include "game/common/RewardType.h"
#include "game/common/SummonType.h"
#include "game/common/SynergyAttribute.h"
#include "game/common/XPopupType.h"

namespace Kelvaran {

// The game's compiled-in configuration: constants, constant tables, and the few counts that the
// table loader and two managers fill in at start (0 until then).
// Every table indexed by an enumeration has one entry per member (per summoned kind for the summon
// tables: SummonType Skill to DarkCube, ACTUAL_SUMMON_TYPES), so no lookup can run past its end.
// Two tables cover only part of PropertyType on purpose: PROPERTY_OPEN_TUTORIAL (the four tabs gated
// by the tutorial; relics and wings open by stage) and MAX_PROPERTY_LEVEL (no hero entry; use
// MaxPropertyLevel for any kind).
struct CORE_CONFIG {
    template <class T, size_t N>
    using Table = std::array<T, N>;
    using RewardType = Core::RewardType;
    using MonetaryType = Core::MonetaryType;

    // Build flags (the shipped values).
    static constexpr bool IS_DEV = false;
    static constexpr bool IS_CHEAT = false;
    static constexpr bool IS_CBT = false;
    static constexpr bool IS_IOS_PRE_RESERVE_BUILD = false;
    static constexpr bool IS_DAY_ZERO_NEWBIE_RANKING = true;
    static constexpr bool IS_DAY_ZERO_STAGE_WHOLE_RANKING = false;
    static constexpr bool IS_TEST_AD = false;
    static constexpr bool IS_IGNORE_FORCE_UPDATE = false;
    static constexpr bool IS_VIDEO_RECORDING_MODE = false;
    static constexpr bool IS_IOS_PROD = true;
    static constexpr bool IS_TEST_MODE = false;
    static constexpr bool IS_DEV_HUD = false;
    static constexpr bool IS_BOSS_CHEAT = false;

    // App frame, texts and account.
    static constexpr int32_t RELEASE_GIFT_LEN = 7;
    static constexpr int32_t TABLE_CNT = 6;  // backend player tables
    static constexpr int32_t PRIVACY_POLICY_NUM = 20240101;  // version of the accepted terms
    static constexpr int32_t BALANCING_STEP_SIZE = 2;
    static constexpr float THAI_CHARACTER_SPACING_OFFSET = 5.0f;
    static constexpr int32_t CANVAS_RES_X = 288;
    static constexpr int32_t CANVAS_RES_Y = 512;
    static constexpr float SPLASH_APPEAR_DURATION = 1.0f;
    static constexpr float SPLASH_DURATION = 0.75f;
    static constexpr float SPLASH_DISAPPEAR_DURATION = 0.75f;
    static constexpr float FADE_IN_DURATION = 0.3f;
    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float BASE_INNER_DELAY = 0.25f;
    static constexpr std::string_view INVALID_TIME = "InvalidTime";
    static constexpr std::string_view LIMITED_DURATION = "LimitedDuration";
    static constexpr std::string_view EXPIRED = "Expired";
    static constexpr int32_t CHANGE_NICKNAME_PRICE = 10000;  // diamonds
    static constexpr int32_t OFFLINE_MAX_MINUTES = 720;
    static constexpr int32_t NOVICE_RANKING_TOTAL_DAYS = 7;

    // Stages, battle and field.
    static constexpr int32_t MAX_STAGE = 3000;
    static constexpr int32_t DOUBLE_BOSS_START_STAGE = 1000;
    static constexpr int32_t AUTO_UPGRADE_ENABLED_STAGE = 50;
    static constexpr float OUT_OF_AREA_DIST = 20.0f;
    static constexpr float FIELD_RADIUS_SQUARE = 676.0f;
    static constexpr int32_t MAX_ENEMY_ON_FIELD = 50;
    static constexpr float BUFF_ITEM_DURATION = 5.0f;
    static constexpr float STAGE_NORMAL_ENEMY_SPAWNING_DURATION = 10.0f;
    static constexpr float STAGE_BOSS_ENEMY_SPAWNING_DURATION = 10.0f;
    static constexpr float MINE_ENEMY_SPAWNING_DURATION = 10.0f;
    static constexpr float BOSS_REST_DURATION = 10.0f;
    static constexpr float BOSS_APPEAR_ANIM_OFFSET_Y = 4.7f;
    static constexpr float DAMAGING_AREA_TARGET_RESET_DELAY_BASE = 0.5f;
    static constexpr float BOOMERANG_RETURN_TIME_RATIO = 0.5f;
    static constexpr float FARMING_CHEST_STAGE_NORMAL_DROP_CHANCE = 0.004f;
    static constexpr int32_t FARMING_CHEST_BOSS_DROP_BASE_COUNT = 3;
    static constexpr int32_t MAX_TRAINING_SCARECROW = 30;
    static constexpr int32_t DUNGEON_DIFFICULTY_STAGE_TERM = 10;
    static constexpr int32_t DUNGEON_TRY_MAX_COUNT = 3;
    static constexpr int32_t DUNGEON_AD_TRY_MAX_COUNT = 2;
    static constexpr int32_t LAST_CONTENTS_UNLOCK_STAGE = 300;
    static constexpr int32_t LAST_DUNGEON_UNLOCK_STAGE = 300;

    // Heroes, party, synergies and skills.
    static constexpr int32_t HERO_CNT = 80;
    static constexpr int32_t MAX_HERO_LEVEL = 60;
    static constexpr int32_t MEMORY_OF_HERO_EXP_AMOUNT = 10;
    static constexpr int32_t MAX_PARTY_SIZE = 3;
    static constexpr float PARTY_SPACE_BETWEEN_HEROES = 1.2f;
    static constexpr float DEFAULT_HERO_MOVE_SPEED = 5.0f;
    static constexpr float KNIGHT_MAX_SYNERGY_SUPER_ARMOR_DURATION = 5.0f;
    static constexpr float MAX_SYNERGY_SPEC_ASSASSIN_CHANCE = 0.2f;
    static constexpr float MAX_SYNERGY_SPEC_ASSASSIN_DELTA = 1.0f;
    static constexpr float MAX_SYNERGY_SPEC_WARRIOR_TERM = 1.0f;
    static constexpr int32_t MAX_SYNERGY_SPEC_WARRIOR_REPEAT = 20;
    static constexpr double MAX_SYNERGY_SPEC_WARRIOR_DELTA = 0.01;
    static constexpr double MAX_SYNERGY_SPEC_SAGE_DELTA = 0.3;
    static constexpr double MAX_SYNERGY_SKILL_SET_DELTA = 0.2;
    static constexpr int32_t MAX_SYNERGY_SPEC_HUNTER_COUNT = 2;
    static constexpr double MAX_SYNERGY_SPEC_KNIGHT_DELTA = 2.0;
    static constexpr int32_t PLAYER_SKILL_CNT_PER_CATEGORY = 24;
    static constexpr int32_t PLAYER_SKILL_CNT = 48;
    static constexpr int32_t SKILL_SET_PER_TYPE = 4;
    static constexpr int32_t SKILL_SLOT_PER_SET = 3;
    static constexpr int32_t SKILL_SLOTS_PER_TYPE = 12;
    static constexpr int32_t KELVARAN_PRESET_COUNT = 12;

    // Holdings, equipment, runes and soul weapons.
    static constexpr int32_t GROWTH_MAX_KINDS = 11;
    static constexpr int32_t SKILL_MAX_KINDS = 24;
    static constexpr int32_t EQUIP_DEFAULT_KINDS = 24;
    static constexpr int32_t WEAPON_MAX_KINDS = 32;
    static constexpr int32_t ARMOR_MAX_KINDS = 26;
    static constexpr int32_t RELIC_MAX_KINDS = 26;
    static constexpr int32_t WING_MAX_KINDS = 24;
    static constexpr int32_t TRANS_EQUIP_SHOW_EQUIP_LEVEL = 100;
    static constexpr int32_t MAX_RELIC_SLOT = 5;
    static constexpr int32_t RUNE_UNLOCK_STAGE = 300;
    static constexpr int32_t MAX_RUNE_SLOT = 6;
    static constexpr int32_t MAX_RUNE_KINDS = 36;
    static constexpr int32_t NEED_RUNES_FOR_MERGE = 4;
    static constexpr int32_t MAX_RUNE_TIER_BY_MERGE = 6;
    static constexpr int32_t RUNE_KINDS_PER_TIER = 6;
    static constexpr int32_t MAX_RUNE_OPTIONS = 3;
    static constexpr int32_t LAST_MERGE_RUNE_IDX = 30;
    static constexpr int32_t EQUIPPED_RUNE_MAX_LEVEL = 100;
    static constexpr int32_t MAX_RUNE_OPTION_TIER = 100;
    static constexpr int32_t SOUL_WEAPON_UNLOCK_TUTORIAL_IDX = 22;
    static constexpr int32_t BASE_SOUL_WEAPON_SELECTION_COUNT = 3;
    static constexpr int32_t MAX_SOUL_WEAPON_EQUIPPED = 81;
    static constexpr int32_t MAX_SOUL_WEAPON_INVENTORY = 100;
    static constexpr int32_t SOUL_WEAPON_EARN_SUMMON_COUNT_PER_STAGE = 1;
    static constexpr int32_t SOUL_WEAPON_MAX_TIER = 6;
    static constexpr int32_t SOUL_WEAPON_MAX_LEVEL = 1000;
    static constexpr int32_t SOUL_WEAPON_REROLL_COUNT = 3;
    static constexpr int32_t SOUL_WEAPON_AD_REROLL_COUNT = 2;
    static constexpr int32_t SOUL_POWDER_FOR_ONE_SOUL_FIRE = 3000;
    static constexpr int32_t SOUL_FIRE_HAND_HIDE_STAGE = 50;

    // Summons, shop, offers, quests, passes and mail.
    static constexpr int32_t ACTUAL_SUMMON_TYPES = 7;
    static constexpr int32_t HERO_SUMMON_POOL_COUNT = 6;
    static constexpr float SUMMON_NEW_HERO_PROB = 0.02f;
    static constexpr bool CONDITIONAL_PRODUCT_ENABLED = true;
    static constexpr int32_t MAX_PURCHASE_PARAMETER = 5;
    static constexpr int32_t CONDITIONAL_PRODUCT_UNLOCK_TUTORIAL_IDX = 22;
    static constexpr double CONDITIONAL_PRODUCT_TIMER_MIN = 60.0;
    static constexpr std::string_view MONTHLY_PASS_PID = "PRD_000";
    static constexpr int32_t MONTHLY_PASS_QUEST_CNT = 7;
    static constexpr int32_t MONTHLY_PASS_DAYS = 28;
    static constexpr int32_t MONTHLY_PASS_REWARDS = 30;
    static constexpr int32_t QUEST_DAILY_MISSION_MAX_COUNT = 9;
    static constexpr int32_t QUEST_WEEKLY_MISSION_MAX_COUNT = 6;
    static constexpr int32_t GUIDE_PASS_UNLOCK_STAGE = 10;
    static constexpr int32_t GUIDE_PASS_LAST_STAGE = 300;
    static constexpr int32_t MAX_MAIL_LIST_INDEX_COUNT = 30;
    static constexpr int32_t MAX_MAIL_HISTORY_COUNT = 50;

    // Tutorial gates: a feature opens when the number of finished basic tutorials reaches the value.
    static constexpr int32_t TRAIT_OPEN_TUTORIAL = 2;
    static constexpr int32_t AUTO_FUNCTION_OPEN_TUTORIAL = 6;
    static constexpr int32_t EQUIPMENT_OPEN_TUTORIAL = 8;
    static constexpr int32_t SPECIAL_AD_PACKAGE_OPEN_TUTORIAL = 19;
    static constexpr int32_t DAILY_REWARD_OPEN_TUTORIAL = 20;
    static constexpr int32_t DUNGEON_BUTTON_AVAILABLE_TUTORIAL = 20;
    static constexpr int32_t POWER_SAVE_OPEN_TUTORIAL = 20;
    static constexpr int32_t GRADE_PACKAGE_OPEN_TUTORIAL = 22;

    // Constant tables.
    static constexpr Table<int32_t, 31> CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL = {
        0,    10,   20,   40,   60,   100,  140,  200,  280,  360,  440,  520,  600,  680,  760,  840,
        920,  1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 10000};
    static constexpr Table<RewardType, 4> DAILY_BONUS_REWARD_TYPE = {RewardType::HeroCrystal, RewardType::HeroCrystal,
                                                                     RewardType::HeroCrystal, RewardType::HeroCrystal};
    static constexpr Table<int32_t, 4> DAILY_BONUS_REWARD_AMOUNT = {300, 500, 500, 1000};
    static constexpr Table<RewardType, 4> WEEKLY_BONUS_REWARD_TYPE = {
        RewardType::MemoryOfHero, RewardType::MemoryOfHero, RewardType::MemoryOfHero, RewardType::MemoryOfHero};
    static constexpr Table<int32_t, 4> WEEKLY_BONUS_REWARD_AMOUNT = {1, 2, 2, 3};
    // By ProgressPassCategory.
    static constexpr Table<int32_t, 3> PROGRESS_PASS_SECTIONS = {10, 10, 10};
    static constexpr Table<int32_t, 3> PROGRESS_PASS_INNER_COUNTS = {10, 20, 10};
    // The hero of each monthly pass in turn.
    static constexpr Table<int32_t, 6> MONTHLY_PASS_HERO_IDX = {28, 9, 30, 25, 20, 47};
    // By party slot.
    static constexpr Table<int32_t, 3> PARTY_OPEN_STAGE = {0, 0, 0};
    // By BuffItemType.
    static constexpr Table<float, 6> BUFF_ITEM_VALUE_PARAMS = {0.0f, 0.3f, 0.5f, 0.1f, 0.2f, 3.0f};
    // By hero-special tier.
    static constexpr Table<double, 8> SPECIAL_POWER_BY_TIER = {0.0, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.5};
    // By hero class (the SynergyAttribute class value minus 11: Assassin, Warrior, Sage, Sorcerer,
    // Hunter, Warlock, Witch, Knight), then special tier.
    static constexpr Table<Table<float, 8>, 8> SPECIAL_PARAM_BY_TIER = {{
        {1, 1, 1, 1, 2, 2, 2, 3},                  // Assassin
        {1, 1, 1, 1, 2, 2, 2, 3},                  // Warrior
        {1, 1, 1, 1, 1.5f, 1.5f, 1.5f, 2},         // Sage
        {1, 1, 1, 1, 2, 2, 2, 3},                  // Sorcerer
        {3, 3, 3, 3, 6, 6, 6, 9},                  // Hunter
        {1, 1, 1, 1, 2, 2, 2, 3},                  // Warlock
        {1, 1, 1, 1, 2, 2, 2, 3},                  // Witch
        {3, 3, 3, 3, 6, 6, 6, 9},                  // Knight
    }};
    // By stage grade.
    static constexpr Table<int32_t, 16> STAGE_SPAWN_INFO_ENEMY = {2, 11, 4, 7, 8, 9, 10, 3, 12, 13, 14, 15, 16, 17, 18, 19};
    static constexpr Table<int32_t, 16> STAGE_SPAWN_INFO_ENEMY_BOSS = {11, 12, 20, 22, 15, 24, 13, 18,
                                                                       19, 25, 17, 14, 23, 16, 21, 10};
    // By DungeonType (Mine, Vault, Obelisk, AncientRoom, Temple, Tomb, Sanctuary).
    static constexpr Table<float, 7> DUNGEON_TIMER = {20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f, 20.0f};
    // Sanctuary's 99999 is beyond MAX_STAGE: no best stage opens it.
    static constexpr Table<int32_t, 7> DUNGEON_UNLOCK_STAGE = {10, 50, 100, 200, 250, 300, 99999};
    // By EventType (SpireLifeGuide, SupportEvent, LaunchEvent, RoutineEvent).
    static constexpr Table<std::string_view, 4> EVENT_START_TIME = {"InvalidTime", "InvalidTime", "InvalidTime",
                                                                    "2024-06-14T15:00:00.000Z"};
    static constexpr Table<std::string_view, 4> EVENT_END_TIME = {"InvalidTime", "InvalidTime", "LimitedDuration",
                                                                  "2024-06-21T15:00:00.000Z"};
    // Days; only the LimitedDuration row (LaunchEvent) reads it. RoutineEvent runs on fixed dates: -1.
    static constexpr Table<int32_t, 4> EVENT_DURATION = {-1, -1, 30, -1};
    static constexpr int32_t FREE_SUMMON_CNT = 3;
    // By SummonType (Skill, Equipment, Relic, Wing, Hero, Rune, DarkCube).
    static constexpr Table<int32_t, 7> MAX_SUMMON_LEVEL = {20, 20, 20, 20, 10, 10, 0};
    // DarkCube has no odds table: 0 entries.
    static constexpr Table<int32_t, 7> SUMMON_ENTRY_COUNTS = {24, 24, 24, 24, 6, 6, 0};
    // The summon amounts of the price columns.
    static constexpr Table<int32_t, 4> SUMMON_CNT = {0, 11, 35, 105};
    static constexpr Table<Table<int32_t, 4>, 7> SUMMON_PRICE = {{
        {0, 500, 1500, 4500},        // Skill
        {0, 500, 1500, 4500},        // Equipment
        {0, 1000, 3000, 9000},       // Relic
        {0, 1000, 3000, 9000},       // Wing
        {0, 1000, 3000, 9000},       // Hero
        {0, 11, 35, 105},            // Rune
        {0, 35000, 105000, 1000000}, // DarkCube
    }};
    // The dark-cube summon is paid in dark cubes.
    static constexpr Table<MonetaryType, 7> SUMMON_MONETARY_TYPE = {
        MonetaryType::Diamond,    MonetaryType::Diamond,         MonetaryType::RelicFragment, MonetaryType::Feather,
        MonetaryType::HeroCrystal, MonetaryType::RuneSummonStone, MonetaryType::DarkCube};
    // By SummonType, then level. DarkCube has no levels (MAX_SUMMON_LEVEL 0): all zeros.
    static constexpr Table<Table<int32_t, 20>, 7> CNT_FOR_NEXT_SUMMON_LEVEL = {{
        {0, 100, 200, 400, 600, 1000, 1400, 2200, 3000, 4600, 6200, 9600, 12600, 19000, 25400, 38200, 51000, 76600,
         102200, 150000},  // Skill
        {0, 100, 200, 400, 600, 1000, 1400, 2200, 3000, 4600, 6200, 9600, 12600, 19000, 25400, 38200, 51000, 76600,
         102200, 150000},  // Equipment
        {0, 35, 70, 105, 140, 175, 210, 245, 280, 400, 600, 1000, 1400, 2200, 3000, 4600, 6200, 9600, 12600,
         20000},  // Relic
        {0, 35, 70, 105, 140, 175, 210, 245, 280, 400, 600, 1000, 1400, 2200, 3000, 4600, 6200, 9600, 12600,
         20000},                                                                           // Wing
        {0, 100, 200, 400, 600, 1000, 1400, 2200, 3000, 4600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Hero
        {0, 100, 200, 400, 600, 1000, 1400, 2200, 3000, 4600, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // Rune
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                          // DarkCube
    }};
    // By ad level.
    static constexpr Table<int32_t, 31> AD_LEVEL_COUNT = {0,    5,    10,   20,   40,   80,   160,  320,
                                                          480,  640,  800,  1000, 1200, 1400, 1600, 1800,
                                                          2000, 2200, 2400, 2600, 2800, 3000, 3200, 3400,
                                                          3600, 3800, 4000, 4250, 4500, 4750, 5000};
    // By honour level.
    static constexpr Table<int32_t, 30> HONOR_LEVEL_COUNT = {
        0,     100,   300,   600,   1100,  1800,  2800,  4100,  5800,   7800,   9800,   12300,  14800,  17300,  19800,
        22300, 24800, 27300, 29800, 32800, 35800, 39800, 45800, 54800, 67800, 85800, 109800, 140800, 179800, 227800};
    // By relic slot, by wing slot.
    static constexpr Table<int32_t, 5> PROPERTY_RELIC_UNLOCK_STAGE = {200, 220, 240, 260, 280};
    static constexpr Table<int32_t, 3> PROPERTY_WING_UNLOCK_STAGE = {250, 250, 250};
    // By skill type (basic, active), skill set, slot.
    static constexpr Table<Table<Table<int32_t, 3>, 4>, 2> SKILL_SLOT_UNLOCK_STAGE = {{
        {{{2, 50, 130}, {5, 70, 150}, {10, 90, 170}, {30, 110, 190}}},  // basic
        {{{2, 60, 140}, {4, 80, 160}, {20, 100, 180}, {40, 120, 200}}}, // active
    }};
    // By rune slot, by rune option.
    static constexpr Table<int32_t, 6> RUNE_SLOT_UNLOCK_STAGE = {300, 300, 350, 400, 450, 500};
    static constexpr Table<int32_t, 3> RUNE_LEVEL_FOR_UNLOCK_OPTION = {1, 50, 100};
    // By XPopupType (Growth, Property, Character, Mission, Shop).
    static constexpr Table<int32_t, 5> XPOPUP_OPEN_TUTORIAL = {0, 3, 7, 20, 12};
    // By PropertyType: the property screen's tabs (BasicSkill, ActiveSkill, Weapon, Armor).
    static constexpr Table<int32_t, 4> PROPERTY_OPEN_TUTORIAL = {0, 0, 8, 8};
    // By PropertyType BasicSkill to Wing; heroes stop at MAX_HERO_LEVEL.
    static constexpr Table<int32_t, 6> MAX_PROPERTY_LEVEL = {1000, 1000, 1000, 1000, 1000, 1000};

    // The largest level of a collectible kind: MAX_PROPERTY_LEVEL, MAX_HERO_LEVEL for heroes, 0 for a
    // value outside PropertyType.
    static constexpr int32_t MaxPropertyLevel(Core::PropertyType kind) {
        const auto index = static_cast<int32_t>(kind);
        if (kind == Core::PropertyType::Hero) return MAX_HERO_LEVEL;
        if (index < 0 || index >= static_cast<int32_t>(MAX_PROPERTY_LEVEL.size())) return 0;
        return MAX_PROPERTY_LEVEL[static_cast<size_t>(index)];
    }

    // Filled in at start, 0 until then: the quest and tutorial counts, the collection kinds and their
    // entries, the shop sections and their products (table loader); the number of SynergyAttribute
    // values (synergy manager) and of character stats (synergy and character-stat managers).
    static inline int32_t GUIDE_QUEST_NUM = 0;
    static inline int32_t QUEST_DAILY_CNT = 0;
    static inline int32_t QUEST_WEEKLY_CNT = 0;
    static inline int32_t QUEST_REPEATABLE_CNT = 0;
    static inline int32_t GUIDE_TUTORIAL_BASIC_NUM = 0;
    static inline int32_t COLLECTION_TYPES = 0;
    static inline Table<int32_t, 5> COLLECTION_COUNT = {0, 0, 0, 0, 0};  // by CollectionType
    static inline int32_t PURCHASE_SECTION_COUNT = 0;
    static inline std::vector<int32_t> PRODUCT_COUNTS;  // products of each shop section
    static inline int32_t ATTRIBUTE_CNT = 0;
    static inline int32_t STAT_CNT = 0;

    // Physics and sorting layer ids, looked up by name at start (-1 until then).
    static inline int32_t LAYER_PLAYER = -1;                             // "Player"
    static inline int32_t LAYER_ENEMY = -1;                              // "Enemy"
    static inline int32_t LAYER_ENEMY_WITH_COLLISION = -1;               // "EnemyWithCollision"
    static inline int32_t LAYER_IMPACT_ON_TOUCH_PLAYER = -1;             // "ImpactOnTouchPlayer"
    static inline int32_t LAYER_IMPACT_ON_TOUCH_ENEMY = -1;              // "ImpactOnTouchEnemy"
    static inline int32_t LAYER_IMPACT_ON_TOUCH_PLAYER_WITH_BLOCK = -1;  // "ImpactOnTouchPlayerWithBlock"
    static inline int32_t LAYER_IMPACT_ON_TOUCH_ENEMY_WITH_BLOCK = -1;   // "ImpactOnTouchEnemyWithBlock"
    static inline int32_t SORTING_LAYER_EXPLOSION = -1;                  // "Explosion"
    static inline int32_t SORTING_LAYER_BACK_EXPLOSION = -1;             // "BackExplosion"
    static inline int32_t SORTING_LAYER_FRONT_EXPLOSION = -1;            // "BackExplosion" as well
    static inline int32_t SORTING_LAYER_PROJECTILE = -1;                 // "Projectile"
    static inline int32_t SORTING_LAYER_BACK_PROJECTILE = -1;            // "BackProjectile"
    static inline int32_t SORTING_LAYER_FRONT_PROJECTILE = -1;           // "FrontProjectile"

    // Back to the values before start (tests).
    static void ResetFilledCounts();
};

}  // namespace Kelvaran
