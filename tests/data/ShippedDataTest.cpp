// Every shipped table loads, every record builds, and nothing a record names is missing, so no
// lookup fails at play time.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/DungeonType.h"
#include "game/holdings/AdBuffType.h"
#include "game/data/RewardTextForms.h"
#include "game/tools/KelvaranToolsParse.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;
using Wrenfold::Tools::EnumCount;
using Wrenfold::Tools::EnumName;

namespace {

// Loads the shipped data once for the whole suite and shares it between the tests through static
// members. Load errors are kept rather than asserted during loading, so that SetUp can stop every
// test with the loader's own message.
class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Comes before the manager is created, so counts left in CORE_CONFIG by an earlier suite
        // in the same process are not carried into this load.
        CORE_CONFIG::ResetFilledCounts();
        runtime_ = std::make_unique<Engine::Runtime>();
        assets_ = &runtime_->activeScene().CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        // Loading has two stages: the first has its result ready once the component has been
        // added, the second runs in InitializeOnMainScene. Both errors are kept apart so the
        // message shows which stage failed.
        initError_ = assets_->InitializationError();
        mainError_ = assets_->InitializeOnMainScene();
    }
    static void TearDownTestSuite() {
        // The manager belongs to the runtime's scene, so the plain pointer is cleared before the
        // runtime is destroyed.
        assets_ = nullptr;
        runtime_.reset();
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests do not run on
        // tables that failed to load.
        ASSERT_FALSE(initError_) << initError_->Message();
        ASSERT_FALSE(mainError_) << mainError_->Message();
    }

    // Gives const access because the tests share one manager; a change made by one would show up
    // in the next. Valid only between SetUpTestSuite and TearDownTestSuite.
    static const KelvaranAssetManager& A() { return *assets_; }

    static inline std::unique_ptr<Engine::Runtime> runtime_;
    // Not owned: it points into the scene held by runtime_.
    static inline KelvaranAssetManager* assets_ = nullptr;
    static inline std::optional<TableError> initError_;
    static inline std::optional<TableError> mainError_;
};

// Collects every broken reference so one run names them all.
struct Problems {
    // An empty list means the check passed; the tests end by expecting that and print Text()
    // otherwise.
    std::vector<std::string> lines;
    // Taking fmt::format_string lets the compiler check the placeholders against the arguments, so
    // a wrong message is a build error and not a failure at the moment a problem is found.
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }
};

// Reads the number of an id: "SB_005" with the prefix "SB_" gives 5. A different prefix, or a rest
// that is no number, gives no value, so callers can also use the result as a yes or no.
std::optional<int32_t> NumberAfter(std::string_view id, std::string_view prefix) {
    if (!id.starts_with(prefix)) return std::nullopt;
    return KelvaranTools::ParseInt(id.substr(prefix.size()));
}

// What a reward names must exist: collectibles, heroes, runes, products, dungeons, buffs.
void CheckReward(const KelvaranAssetManager& assets, const Reward& reward, const std::string& where,
                 Problems& problems) {
    const std::string& extra = reward.extraInfo;
    // Collectibles count from 1, so the valid numbers are 1 to count inclusive and "HR_000" is
    // reported. The missing value is tested first because the comparisons read the number.
    auto item = [&](std::string_view prefix, int32_t count) {
        const auto number = NumberAfter(extra, prefix);
        if (!number || *number < 1 || *number > count)
            problems.Add("{}: {} reward names \"{}\"", where, EnumName(reward.rewardType), extra);
    };
    switch (reward.rewardType) {
        case RewardType::SkillBasic: item("SB_", CORE_CONFIG::SKILL_MAX_KINDS); break;
        case RewardType::SkillActive: item("SA_", CORE_CONFIG::SKILL_MAX_KINDS); break;
        case RewardType::EquipWeapon: item("EW_", CORE_CONFIG::WEAPON_MAX_KINDS); break;
        case RewardType::EquipArmor: item("EA_", CORE_CONFIG::ARMOR_MAX_KINDS); break;
        case RewardType::Relic: item("RL_", CORE_CONFIG::RELIC_MAX_KINDS); break;
        case RewardType::Wing: item("WG_", CORE_CONFIG::WING_MAX_KINDS); break;
        case RewardType::Hero: item("HR_", CORE_CONFIG::HERO_CNT); break;
        case RewardType::Rune: item("RN_", CORE_CONFIG::MAX_RUNE_KINDS); break;
        case RewardType::Package:
            if (!assets.FindProduct(extra)) problems.Add("{}: Package reward names no product \"{}\"", where, extra);
            break;
        case RewardType::QuestionMark:
            // One bad item fails the whole list, so a single call tells whether the hidden text
            // can be read.
            if (!RewardTextForms::TryGetRewardsByStr(extra))
                problems.Add("{}: question mark hides no reward list \"{}\"", where, extra);
            break;
        case RewardType::DungeonKey: {
            // The extra is the dungeon's number, not its name. Unlike collectibles it counts from
            // 0, so the valid range ends one below the enum's count.
            const auto number = KelvaranTools::ParseInt(extra);
            if (!number || *number < 0 || *number >= EnumCount<DungeonType>())
                problems.Add("{}: dungeon key \"{}\"", where, extra);
            break;
        }
        case RewardType::Buff:
            // Here the extra is the buff's name in the enum, as in "Buff_Power" of the chart
            // cells, and not a number.
            if (!Wrenfold::Tools::ParseEnum<AdBuffType>(extra)) problems.Add("{}: buff \"{}\"", where, extra);
            break;
        case RewardType::Etc: {
            // Known are five fixed names and the numbered pass ids. NumberAfter is used as a yes
            // or no, so it matters that a number is there and not which one: a value of 0 would
            // count as well.
            const bool known = extra == "RemoveAd" || extra == "Booster" || extra == "PremiumPass" ||
                               extra == "PremiumPassPlus" || extra == "GuidePass" || NumberAfter(extra, "PPL_") ||
                               NumberAfter(extra, "PPS_") || NumberAfter(extra, "PPH_");
            if (!known) problems.Add("{}: Etc reward \"{}\" grants nothing", where, extra);
            break;
        }
        // The remaining kinds have no extra to look up here and just go through the count check
        // below.
        default: break;
    }
    // Runs for every kind after the switch, so one reward can report both a bad name and a bad
    // count. A package is let through with any count.
    if (reward.rewardCount <= 0 && reward.rewardType != RewardType::Package)
        problems.Add("{}: reward count {}", where, reward.rewardCount.get_str());
}

}  // namespace

TEST_F(ShippedData, EveryTableLoadsWithTheCountsTheGameIndexes) {
    EXPECT_EQ(A().GetChampCount(), KelvaranAssetManager::kHeroRows);
    // One more than the number of skills, because the rows include an entry 0 while skills are
    // numbered from 1.
    EXPECT_EQ(A().GetIdleSkillCount(SkillType::BasicSkill), CORE_CONFIG::PLAYER_SKILL_CNT_PER_CATEGORY + 1);
    EXPECT_EQ(A().GetIdleSkillCount(SkillType::ActiveSkill), CORE_CONFIG::PLAYER_SKILL_CNT_PER_CATEGORY + 1);
    // The highest skill named is 102 and rows start at 0, so at least 103 are needed.
    EXPECT_GE(A().GetKelvaranSkillsTotalCnt(), 103);  // specials 80-89, max-element skills 93-102
    EXPECT_EQ(A().GetSynergyInfoCount(), EnumCount<SynergyAttribute>());
    // Growths count from 1 as well, which leaves entry 0 as the extra one.
    EXPECT_EQ(A().growthSpecs().size(), static_cast<size_t>(CORE_CONFIG::GROWTH_MAX_KINDS) + 1);
    for (auto [type, count] : {std::pair{PropertyType::Weapon, CORE_CONFIG::WEAPON_MAX_KINDS},
                               {PropertyType::Armor, CORE_CONFIG::ARMOR_MAX_KINDS},
                               {PropertyType::Relic, CORE_CONFIG::RELIC_MAX_KINDS},
                               {PropertyType::Wing, CORE_CONFIG::WING_MAX_KINDS},
                               {PropertyType::Hero, CORE_CONFIG::HERO_CNT}}) {
        // Asking for the last valid number and then the one after it pins the table's end from
        // both sides: a missing row fails the first check, a surplus row the second.
        EXPECT_NO_THROW(A().GetPropertySpecs(type, count)) << EnumName(type);
        EXPECT_THROW(A().GetPropertySpecs(type, count + 1), std::out_of_range) << EnumName(type);
    }
    for (SummonProbType type : {SummonProbType::Default, SummonProbType::Relic, SummonProbType::Wing}) {
        EXPECT_GT(A().GetSummonLevelCount(type), CORE_CONFIG::MAX_SUMMON_LEVEL[0]) << EnumName(type);
    }
    EXPECT_GT(A().GetSummonLevelCount(SummonProbType::Soul), 30);
    // Strictly greater, so that an index equal to MAX_STAGE is still inside the list.
    EXPECT_GT(A().enemyPowerList().size(), static_cast<size_t>(CORE_CONFIG::MAX_STAGE));
    // Health, gold and power are parallel lists; equal lengths mean that an index valid in one is
    // valid in the others.
    EXPECT_EQ(A().enemyHealthList().size(), A().enemyPowerList().size());
    EXPECT_EQ(A().enemyGoldList().size(), A().enemyPowerList().size());
    EXPECT_FALSE(A().forbiddenWordList().empty());
    // An empty string is contained in any text, so a single blank entry would make a search for
    // forbidden words match everything.
    for (const std::string& word : A().forbiddenWordList()) EXPECT_FALSE(word.empty());

    EXPECT_EQ(CORE_CONFIG::PURCHASE_SECTION_COUNT, 10);
    // One count for each purchase section; the product check further down uses the section as an
    // index into this array.
    EXPECT_EQ(CORE_CONFIG::PRODUCT_COUNTS.size(), 10u);
    EXPECT_EQ(CORE_CONFIG::COLLECTION_TYPES, 5);
    EXPECT_GE(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, 22);
    EXPECT_GE(CORE_CONFIG::QUEST_DAILY_CNT, CORE_CONFIG::QUEST_DAILY_MISSION_MAX_COUNT);
    EXPECT_GE(CORE_CONFIG::QUEST_WEEKLY_CNT, CORE_CONFIG::QUEST_WEEKLY_MISSION_MAX_COUNT);
    EXPECT_GT(CORE_CONFIG::QUEST_REPEATABLE_CNT, 0);
    EXPECT_GT(CORE_CONFIG::GUIDE_QUEST_NUM, 25);
    EXPECT_EQ(A().monthlyPassQuestIdStrings().size(), static_cast<size_t>(CORE_CONFIG::MONTHLY_PASS_QUEST_CNT));
    // Grades run from 0 to 10, the same eleven for which the stage test looks up the templates
    // STAGE_000 to STAGE_010.
    EXPECT_EQ(A().stageEnemyCounts().size(), 11u);  // one per stage grade
    EXPECT_FALSE(A().traitEntryInfos().empty());
}

TEST_F(ShippedData, SkillsNameTheirProjectileExplosionAndAnimators) {
    Problems problems;
    for (int32_t id = 0; id < A().GetKelvaranSkillsTotalCnt(); ++id) {
        const KelvaranSkill skill = A().GetSkill(id);
        // Skills are fetched by row, so a row whose ID differs from its position would hand out
        // the wrong skill to whoever asks by ID.
        if (skill.skillID != id) problems.Add("skill row {} has ID {}", id, skill.skillID);
        if (skill.projectileID < 0 || skill.projectileID >= A().GetProjectileInfoCount())
            problems.Add("skill {}: projectile {}", id, skill.projectileID);
        // The animators are a list of their own, so a projectile can have its row and still lack
        // an animator.
        if (skill.projectileID >= static_cast<int32_t>(A().projectileAnimatorControllers().size()))
            problems.Add("skill {}: no animator for projectile {}", id, skill.projectileID);
        if (skill.explosionID >= A().GetExplosionInfoCount())
            problems.Add("skill {}: explosion {}", id, skill.explosionID);
        // The cast to a signed type matters: an explosion of -1 passes both checks, but compared
        // with an unsigned size it would become a huge number and be reported. Only the upper end
        // is tested.
        if (skill.explosionID >= static_cast<int32_t>(A().explosionAnimatorControllers().size()))
            problems.Add("skill {}: no animator for explosion {}", id, skill.explosionID);
        // The profile is looked up by its enum value and must carry that value's name, which
        // catches profiles stored in the wrong order.
        if (A().GetEmitterProfile(skill.emitterProfileType).name != EnumName(skill.emitterProfileType)) {
            problems.Add("skill {}: emitter profile {}", id, EnumName(skill.emitterProfileType));
        }
    }
    for (int32_t id = 0; id < A().GetExplosionInfoCount(); ++id) {
        const auto info = A().GetExplosionInfo(id);
        // The animator is chosen by the id inside the row, not by the row's position, so the id
        // gets its own range check, here with a lower end too.
        if (info->id < 0 || info->id >= static_cast<int32_t>(A().explosionAnimatorControllers().size()))
            problems.Add("explosion row {}: animator {}", id, info->id);
    }
    // Specials and max-element skills fire from the hero-special profiles and element skills.
    for (SynergyAttribute element = SynergyAttribute::Earth; element <= SynergyAttribute::Darkness;
         element = static_cast<SynergyAttribute>(static_cast<int32_t>(element) + 1)) {
        // Adding 1 to the enum value steps through the elements, which relies on Earth to Darkness
        // being numbered without gaps. The class loop below relies on the same for Assassin to
        // Knight.
        if (KelvaranAssetManager::GetMaxElemSkillIdx(element) >= A().GetKelvaranSkillsTotalCnt())
            problems.Add("no max-element skill for {}", EnumName(element));
        for (SynergyAttribute heroClass = SynergyAttribute::Assassin; heroClass <= SynergyAttribute::Knight;
             heroClass = static_cast<SynergyAttribute>(static_cast<int32_t>(heroClass) + 1)) {
            const int32_t special = KelvaranAssetManager::GetHeroSpecialIdx(element, heroClass);
            if (special >= A().GetKelvaranSkillsTotalCnt()) problems.Add("no special {}", special);
        }
    }
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill}) {
        // Starts at 1 because entry 0 is no skill of the player's.
        for (int32_t idx = 1; idx < A().GetIdleSkillCount(type); ++idx) {
            const KelvaranIdleSkill idle = A().GetIdleSkillInfo(type, idx);
            // The idle skill is what the player holds; mappedSkillIndex leads to the skill that is
            // fired. Both carry attributes, and they must agree.
            const KelvaranSkill fired = A().GetSkill(idle.mappedSkillIndex);
            if (idle.attributes.size() != 2)
                problems.Add("{} {}: {} attributes", EnumName(type), idx, idle.attributes.size());
            if (fired.attributes != idle.attributes)
                problems.Add("{} {}: skill {} lacks its attributes", EnumName(type), idx, idle.mappedSkillIndex);
            // The icon is named after the fired skill, without padding: an idle skill mapped to 12
            // needs skill_icons12.
            if (!A().HasIcon(fmt::format("skill_icons{}", idle.mappedSkillIndex)))
                problems.Add("no icon skill_icons{}", idle.mappedSkillIndex);
        }
    }
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

// A character never sticks in a one-shot move: every state that does not loop has a way out (Death
// excepted), and dying is checked before any other move, so a fall is never delayed by a cast.
TEST_F(ShippedData, CharacterAnimatorsLeaveEveryMoveAndFallFirst) {
    Problems problems;
    auto check = [&problems](const AnimatorControllerAsset& controller) {
        // find_if keeps list order, so this is the first move out of "Any", and it must lead to
        // Death. A controller with no such move is reported too, and testing for the end first
        // keeps firstAny from being read then.
        const auto firstAny = std::find_if(controller.transitions.begin(), controller.transitions.end(),
                                           [](const AnimatorTransitionAsset& t) { return t.from == "Any"; });
        if (firstAny == controller.transitions.end() || firstAny->to != "Death")
            problems.Add("{}: the first move from any state is not the fall", controller.name);
        for (const AnimatorStateAsset& state : controller.states) {
            // A looping state may stay as it is, and Death is meant to last.
            if (state.loop || state.name == "Death") continue;
            // Just moves that start from the state itself count as a way out; a move from "Any"
            // does not.
            const bool leaves = std::any_of(controller.transitions.begin(), controller.transitions.end(),
                                            [&state](const AnimatorTransitionAsset& t) { return t.from == state.name; });
            if (!leaves) problems.Add("{}: state {} has no way out", controller.name, state.name);
        }
    };
    // One controller serves the heroes, while enemies and bosses have one list each.
    check(A().GetAnimatorController("CHAMP_Main"));
    for (const AnimatorControllerAsset& controller : A().enemyNormAnimatorControllers()) check(controller);
    for (const AnimatorControllerAsset& controller : A().enemyBossAnimatorControllers()) check(controller);
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

TEST_F(ShippedData, CharactersHaveTheirAttributesPoolsAnimatorsAndSkills) {
    Problems problems;
    // Hero 0 is left out; the playable heroes begin at 1.
    for (int32_t hero = 1; hero < A().GetChampCount(); ++hero) {
        const auto& attributes = A().GetChampBasicStat(hero).attributes;
        // The size is tested first, which makes reading entries 0 and 1 valid. The order is fixed,
        // element before class, as in "Fire/Warrior".
        const bool elementAndClass = attributes.size() == 2 && attributes[0] >= SynergyAttribute::Earth &&
                                     attributes[0] <= SynergyAttribute::Darkness &&
                                     attributes[1] >= SynergyAttribute::Assassin;
        if (!elementAndClass) problems.Add("hero {} has no element and class", hero);
        // Asset names pad the number to three digits: hero 7 needs CHAMP_007 and the icon HR_007.
        if (!A().HasSpriteLibraryAsset(fmt::format("CHAMP_{:03}", hero)))
            problems.Add("no sprite library CHAMP_{:03}", hero);
        if (!A().HasIcon(fmt::format("HR_{:03}", hero))) problems.Add("no icon HR_{:03}", hero);
    }
    // Pools count from 1, and an empty one would leave a summon from that pool with no hero to
    // give.
    for (int32_t pool = 1; pool <= CORE_CONFIG::HERO_SUMMON_POOL_COUNT; ++pool) {
        if (A().GetHeroIndicesByGroup(pool).empty()) problems.Add("hero summon pool {} is empty", pool);
    }
    if (!A().HasAnimatorController("CHAMP_Main")) problems.Add("no animator CHAMP_Main");
    // There must be at least as many animators as enemies; surplus ones are accepted.
    if (static_cast<int32_t>(A().enemyNormAnimatorControllers().size()) < A().GetEnemyNormCount())
        problems.Add("normal enemies lack animators");
    if (static_cast<int32_t>(A().enemyBossAnimatorControllers().size()) < A().GetEnemyBossCount())
        problems.Add("bosses lack animators");
    // Normal enemies and bosses share this check; who carries the kind and number into the
    // message.
    auto checkEnemy = [&](const CharacterBasicStat& stat, const std::string& who) {
        if (stat.maxHP <= 0) problems.Add("{} has no health", who);
        // Only the upper end is tested, so a negative id passes.
        if (stat.damagedExplosionID >= A().GetExplosionInfoCount())
            problems.Add("{}: damaged explosion {}", who, stat.damagedExplosionID);
        for (const ActionPattern& pattern : stat.actionPatterns) {
            // A pattern always has to name a real skill, so unlike the explosion above a negative
            // number is a problem here.
            if (pattern.skillID < 0 || pattern.skillID >= A().GetKelvaranSkillsTotalCnt())
                problems.Add("{}: pattern skill {}", who, pattern.skillID);
        }
    };
    for (int32_t i = 0; i < A().GetEnemyNormCount(); ++i)
        checkEnemy(A().GetEnemyNormBasicStat(i), fmt::format("normal enemy {}", i));
    for (int32_t i = 0; i < A().GetEnemyBossCount(); ++i)
        checkEnemy(A().GetEnemyBossBasicStat(i), fmt::format("boss {}", i));
    for (int32_t wing = 1; wing <= CORE_CONFIG::WING_MAX_KINDS; ++wing) {
        // Wings 3 and 23 are exempt and may have no sprite library.
        if (wing != 3 && wing != 23 && !A().HasSpriteLibraryAsset(fmt::format("WING_{:03}", wing)))
            problems.Add("no sprite library WING_{:03}", wing);
    }
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

TEST_F(ShippedData, StagesSpawnOnlyEnemiesThatExist) {
    Problems problems;
    for (std::string ground : {"GroundDefault", "GroundTraining"}) {
        // The sprite is really loaded, not just looked up by name, so a file that cannot be loaded
        // is reported as well.
        if (!KelvaranFileManager::LoadSprite("Kelvaran/Assets/Sprites/Grounds", ground))
            problems.Add("no ground {}", ground);
    }
    for (int32_t grade = 0; grade <= 10; ++grade) {
        if (!A().HasLevelSpawnInfo(fmt::format("STAGE_{:03}", grade))) problems.Add("no template STAGE_{:03}", grade);
    }
    for (DungeonType dungeon = DungeonType::Mine; dungeon <= DungeonType::Sanctuary;
         dungeon = static_cast<DungeonType>(static_cast<int32_t>(dungeon) + 1)) {
        // Grounds and templates are found through the enum's name: Mine needs the sprite
        // GroundMine and the template DUNGEON_Mine. Renaming a dungeon in the enum means renaming
        // both.
        if (!KelvaranFileManager::LoadSprite("Kelvaran/Assets/Sprites/Grounds",
                                             fmt::format("Ground{}", EnumName(dungeon)))) {
            problems.Add("no ground for {}", EnumName(dungeon));
        }
        if (!A().HasLevelSpawnInfo(fmt::format("DUNGEON_{}", EnumName(dungeon))))
            problems.Add("no template DUNGEON_{}", EnumName(dungeon));
    }
    // These are the numbers that replace the placeholders in stage templates, so checking them
    // here covers the spawns that the loop below lets through.
    for (int32_t index : CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY) {
        if (index >= A().GetEnemyNormCount()) problems.Add("grade table names normal enemy {}", index);
    }
    for (int32_t index : CORE_CONFIG::STAGE_SPAWN_INFO_ENEMY_BOSS) {
        if (index >= A().GetEnemyBossCount()) problems.Add("grade table names boss {}", index);
    }
    for (const auto& [id, stage] : A().stageSpawnInfoDic()) {
        // Pointers let the normal and the boss wave go through the same loop without copying them.
        // A wave is a list of ticks, and a tick is a list of spawns.
        for (const auto* wave : {&stage.normalSpawnInfo, &stage.bossSpawnInfo}) {
            for (const auto& tick : *wave) {
                for (const TickSpawnInfo& spawn : tick) {
                    // Stage templates hold negative placeholders that the grade tables resolve.
                    const int32_t count = spawn.characterType == CharacterType::EnemyBoss ? A().GetEnemyBossCount()
                                                                                          : A().GetEnemyNormCount();
                    // Only numbers at or above the count are reported. The character type decides
                    // which count applies, so the same index can be valid for a normal enemy and
                    // not for a boss.
                    if (spawn.spawnIndex >= count)
                        problems.Add("{} spawns {} {}", id, EnumName(spawn.characterType), spawn.spawnIndex);
                    if (spawn.spawnSize <= 0) problems.Add("{} spawns groups of {}", id, spawn.spawnSize);
                }
            }
        }
    }
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

TEST_F(ShippedData, ProductsQuestsAndTutorialsPayWhatExists) {
    Problems problems;
    for (const auto& [id, product] : A().productDic()) {
        // The id goes into the message because CheckReward sees just the reward and not the
        // product it came from.
        CheckReward(A(), product.reward, "product " + id, problems);
        for (const Reward& content : product.packageContents) CheckReward(A(), content, "package " + id, problems);
        // Positions count from 0 within a section: a section of 5 products allows 0 to 4.
        if (product.productIdx >= CORE_CONFIG::PRODUCT_COUNTS[static_cast<size_t>(product.purchaseSectionType)])
            problems.Add("product {} beyond its section", id);
    }
    // Single products wanted by their exact id; no range of numbers covers them.
    for (std::string_view id : {"FTD_000", "FTD_007", "SPA_002", "SPA_003", "SPA_004", "SPA_005", "SPH_000", "PRD_000",
                                "PRD_001", "PRD_002", "kelvaran.pack.adfree", "kelvaran.pack.booster"}) {
        if (!A().FindProduct(id)) problems.Add("named product {} is missing", id);
    }
    for (int32_t section = 1; section <= 10; ++section) {
        // Three prefixes over ten sections make 30 products, PPL_001 to PPH_010. They are the same
        // prefixes that CheckReward accepts for Etc rewards.
        for (std::string_view prefix : {"PPL", "PPS", "PPH"}) {
            if (!A().FindProduct(fmt::format("{}_{:03}", prefix, section)))
                problems.Add("no progress-pass product {}_{:03}", prefix, section);
        }
    }
    for (int32_t pack = 1; pack <= 6; ++pack) {
        if (!A().FindProduct(fmt::format("PKG_{:03}", pack))) problems.Add("no grade package PKG_{:03}", pack);
    }
    for (auto [prefix, count] : {std::pair{"QSD", CORE_CONFIG::QUEST_DAILY_CNT},
                                 {"QSW", CORE_CONFIG::QUEST_WEEKLY_CNT},
                                 {"QSR", CORE_CONFIG::QUEST_REPEATABLE_CNT}}) {
        // Daily, weekly and repeatable quests count from 0, so a count of 8 needs QSD_000 to
        // QSD_007 with no gap.
        for (int32_t idx = 0; idx < count; ++idx) {
            if (!A().FindQuest(fmt::format("{}_{:03}", prefix, idx)))
                problems.Add("quest {}_{:03} is missing", prefix, idx);
        }
    }
    // Guide quests differ: they start at 1 and end one below GUIDE_QUEST_NUM.
    for (int32_t step = 1; step < CORE_CONFIG::GUIDE_QUEST_NUM; ++step) {
        if (!A().FindQuest(fmt::format("GQS_{:03}", step))) problems.Add("guide quest {} is missing", step);
    }
    for (const auto& [id, quest] : A().questDic()) CheckReward(A(), quest.reward, "quest " + id, problems);
    for (int32_t idx = 0; idx < CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM; ++idx) {
        if (!A().HasGuideTutorialInfo(fmt::format("TUT_{:03}", idx)))
            problems.Add("tutorial TUT_{:03} is missing", idx);
    }
    for (const auto& [id, tutorial] : A().guideTutorialInfoDic()) {
        // The last guide step is GUIDE_QUEST_NUM - 1, so a tutorial waiting for a later one would
        // wait for a step that has no quest.
        if (tutorial->progressCondition >= CORE_CONFIG::GUIDE_QUEST_NUM)
            problems.Add("tutorial {} waits for guide step {}", id, tutorial->progressCondition);
        // Rewards hang on the steps of a tutorial, not on the tutorial itself, so the step's id is
        // what the message names.
        for (const GuideTutorialInfoIndex& step : tutorial->guideTutorialInfoIndices) {
            for (const Reward& reward : step.rewards) CheckReward(A(), reward, "tutorial step " + step.id, problems);
        }
    }
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

TEST_F(ShippedData, SynergiesCollectionsAndTraitsHoldTogether) {
    Problems problems;
    // Attribute 0 is skipped; the others must each have at least one step.
    for (int32_t attribute = 1; attribute < A().GetSynergyInfoCount(); ++attribute) {
        const SynergyInfo info = A().GetSynergyInfo(static_cast<SynergyAttribute>(attribute));
        if (info.synergySteps.empty()) problems.Add("synergy {} has no steps", attribute);
        // Compares each step with the one before it, so it starts at 1 and does nothing for a list
        // of none or one. Counts must rise strictly: 2, 4, 4 is reported.
        for (size_t i = 1; i < info.synergySteps.size(); ++i) {
            if (info.synergySteps[i].activateCnt <= info.synergySteps[i - 1].activateCnt)
                problems.Add("synergy {} steps not ascending", attribute);
        }
    }
    for (int32_t type = 0; type < CORE_CONFIG::COLLECTION_TYPES; ++type) {
        const auto& list = A().GetCollectionInfoList(static_cast<CollectionType>(type));
        // The list is one longer than the number of collections because entry 0 holds none; the
        // text check below also starts at 1.
        if (static_cast<int32_t>(list.size()) != CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(type)] + 1)
            problems.Add("collection count of type {}", type);
    }
    const auto& traits = A().traitEntryInfos();
    int32_t highestTier = 0;
    for (const TraitEntryInfo& trait : traits) highestTier = std::max(highestTier, trait.traitTier);
    // The highest tier is found over the whole list first, then compared with the last entry, so a
    // trait of a lower tier added at the end is reported. back() needs a list that is not empty,
    // which the table count test expects.
    if (traits.back().traitTier != highestTier || highestTier <= 1)
        problems.Add("the last trait is not in the highest tier (above 1)");
    for (size_t idx = 0; idx < traits.size(); ++idx) {
        // Row and index must agree, since a trait is found by its position.
        if (traits[idx].traitIdx != static_cast<int32_t>(idx))
            problems.Add("trait row {} has IDX {}", idx, traits[idx].traitIdx);
        // The icon is named after the stat the trait raises, so traits that raise the same stat
        // share one.
        const std::string_view stat =
            SpecBuff::GetEnumStr(traits[idx].specBuffPerLevel.buffType, traits[idx].specBuffPerLevel.enumIdx);
        if (!A().HasIcon(fmt::format("TR_{}", stat))) problems.Add("no icon TR_{}", stat);
    }
    for (int32_t growth = 1; growth <= CORE_CONFIG::GROWTH_MAX_KINDS; ++growth) {
        const GrowthSpec spec = A().GetGrowthSpec(growth);
        // A prerequisite of 0 is allowed although growths start at 1. A growth naming itself is
        // reported, because it would have to be raised before it could be raised.
        if (spec.preReqIdx < 0 || spec.preReqIdx > CORE_CONFIG::GROWTH_MAX_KINDS || spec.preReqIdx == growth)
            problems.Add("growth {} prerequisite {}", growth, spec.preReqIdx);
        if (!A().HasIcon(fmt::format("GR_{:03}", growth))) problems.Add("no icon GR_{:03}", growth);
    }
    for (int32_t rune = 1; rune <= CORE_CONFIG::MAX_RUNE_KINDS; ++rune) {
        if (!A().HasIcon(KelvaranAssetManager::GetRuneIconName(rune)))
            problems.Add("no icon {}", KelvaranAssetManager::GetRuneIconName(rune));
    }
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}

TEST_F(ShippedData, EveryTextARecordNamesExistsInEveryLanguage) {
    // Fatal on purpose: with no table loaded, every key would be reported missing in every
    // language and hide the real cause.
    ASSERT_GT(Engine::Localization::LoadAllTables(), 0);
    // The keys are gathered first and looked up later. A set keeps one of each, so a text named by
    // many records is reported once per language.
    std::set<std::string> keys;
    auto property = [&](std::string_view prefix, int32_t count) {
        // Numbers from 1 to count inclusive, padded to three digits: SB_001, SB_002 and so on.
        for (int32_t i = 1; i <= count; ++i) keys.insert(fmt::format("{}_{:03}", prefix, i));
    };
    property("SB", CORE_CONFIG::SKILL_MAX_KINDS);
    property("SA", CORE_CONFIG::SKILL_MAX_KINDS);
    property("EW", CORE_CONFIG::WEAPON_MAX_KINDS);
    property("EA", CORE_CONFIG::ARMOR_MAX_KINDS);
    property("RL", CORE_CONFIG::RELIC_MAX_KINDS);
    property("WG", CORE_CONFIG::WING_MAX_KINDS);
    property("HR", CORE_CONFIG::HERO_CNT);
    property("RN", CORE_CONFIG::MAX_RUNE_KINDS);
    property("GR", CORE_CONFIG::GROWTH_MAX_KINDS);
    // Starts at 0, unlike the synergy check above: attribute 0 needs a name although it needs no
    // steps.
    for (int32_t attribute = 0; attribute < EnumCount<SynergyAttribute>(); ++attribute)
        keys.insert(fmt::format("SYNERGY_NAME_{:03}", attribute));
    // Traits count from 0, so their text keys start at TR_000. These are separate from the icon
    // names, which use the stat.
    for (int32_t trait = 0; trait < static_cast<int32_t>(A().traitEntryInfos().size()); ++trait)
        keys.insert(fmt::format("TR_{:03}", trait));
    for (int32_t type = 0; type < EnumCount<RewardType>(); ++type) {
        const std::string_view key = RewardTextForms::GetRewardTypeKey(static_cast<RewardType>(type));
        // A kind with an empty key has no text of its own and asks for none.
        if (!key.empty()) keys.insert(std::string(key));
    }
    // The product id is itself the key of the product's name.
    for (const auto& [id, product] : A().productDic()) keys.insert(id);
    // Adds the keys that depend on a reward's extra. Kinds whose extra is a numbered item, such as
    // SB_005, need nothing here because the ranges above already hold them.
    auto rewardKeys = [&](const Reward& reward) {
        if (reward.rewardType == RewardType::Buff) keys.insert("BUFF_" + reward.extraInfo);
        if (reward.rewardType == RewardType::GoldPack) keys.insert("GOLD_PACK");
        if (reward.rewardType == RewardType::SkillPack) keys.insert("SKILL_PACK");
        if (reward.rewardType == RewardType::Package) keys.insert(reward.extraInfo);
        if (reward.rewardType == RewardType::Etc) {
            // When a product grants this extra, its id is the key; otherwise the extra itself is,
            // as with "RemoveAd" in the reward name tests.
            keys.insert(A().FindProductIdOfEtcReward(reward.extraInfo).value_or(reward.extraInfo));
        }
        if (reward.rewardType == RewardType::DungeonKey) {
            // The extra is a number but the key uses the name: "5" becomes Tomb and then
            // DUNGEON_KEY_Tomb.
            keys.insert(fmt::format("DUNGEON_KEY_{}",
                                    EnumName(static_cast<DungeonType>(*KelvaranTools::ParseInt(reward.extraInfo)))));
        }
    };
    for (const auto& [id, product] : A().productDic()) {
        rewardKeys(product.reward);
        for (const Reward& content : product.packageContents) rewardKeys(content);
    }
    for (const auto& [id, quest] : A().questDic()) rewardKeys(quest.reward);
    for (const auto& [id, tutorial] : A().guideTutorialInfoDic()) {
        for (const auto& step : tutorial->guideTutorialInfoIndices) {
            for (const Reward& reward : step.rewards) rewardKeys(reward);
        }
    }
    for (int32_t type = 0; type < CORE_CONFIG::COLLECTION_TYPES; ++type) {
        const auto& list = A().GetCollectionInfoList(static_cast<CollectionType>(type));
        for (size_t i = 1; i < list.size(); ++i) keys.insert(list[i].id);
    }

    Problems problems;
    // The selected language is shared by the whole process, so it is remembered here and put back
    // after the loop.
    const std::string before = Engine::Localization::SelectedLocale();
    for (LanguageType language = LanguageType::en; language <= LanguageType::th;
         language = static_cast<LanguageType>(static_cast<int32_t>(language) + 1)) {
        // Find takes no language and answers for the selected one, so the switch has to come
        // before the lookups.
        Engine::Localization::SelectLocale(EnumName(language));
        for (const std::string& key : keys) {
            const auto text = Engine::Localization::Find("Localization", key);
            // An empty text counts as missing, since it would show nothing on screen.
            if (!text || text->empty()) problems.Add("{}: no text for \"{}\"", EnumName(language), key);
        }
    }
    Engine::Localization::SelectLocale(before);
    EXPECT_TRUE(problems.lines.empty()) << problems.Text();
}
