#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/data/ActionPattern.h"
#include "game/data/BuffSpec.h"
#include "game/data/CharacterBasicStat.h"
#include "game/data/KelvaranIdleSkill.h"
#include "game/data/KelvaranSkill.h"
#include "game/data/AnimatorControllerAsset.h"
#include "game/data/EmitterProfileAsset.h"
#include "game/data/ExplosionInfo.h"
#include "game/data/FontAsset.h"
#include "game/data/GuideTutorialInfo.h"
#include "game/data/ProjectileInfo.h"
#include "game/common/Result.h"
#include "game/data/SpriteAsset.h"
#include "game/data/SpriteLibraryAsset.h"
#include "game/data/StageSpawnInfo.h"
#include "game/data/TableError.h"
#include "game/tools/LanguageType.h"
#include "game/common/SynergyAttribute.h"
#include "game/data/CollectionInfo.h"
#include "game/data/SynergyInfo.h"
#include "game/data/GrowthSpec.h"
#include "game/common/SpecBuff.h"
#include "game/data/TraitEntryInfo.h"
#include "game/data/Quest.h"
#include "game/data/Product.h"

namespace Kelvaran::Core {

// One row of the character table with the two columns the registry reads itself.
struct CharacterStatRow {
    std::string id;     // "CHAMP_<hero>", "ENORM..." or a boss id
    int32_t group = 0;  // a hero's summon pool, 0 for none (and for every non-hero row)
    CharacterBasicStat stat;
};

// Basic and active idle skills; each list keeps an empty record at position 0.
struct IdleSkillLists {
    std::vector<KelvaranIdleSkill> basic;
    std::vector<KelvaranIdleSkill> active;
};

// The stage table and the enemy count of each "STAGE_" row, in row order.
struct StageTable {
    std::unordered_map<std::string, StageSpawnInfo> stages;
    std::vector<int32_t> stageEnemyCounts;
};

// The quest table, the monthly-pass quest ids in table order and, by monthly-pass quest index,
// whether it is a weekly one.
struct QuestTable {
    std::unordered_map<std::string, Quest> quests;
    std::vector<std::string> monthlyPassQuestIdStrings;
    std::vector<bool> monthlyPassIsWeeklyQuest;
};

// Odds by SummonProbType, summon level, entry: level 0 is an empty list, entry 0 of every level 0.
using SummonProbLists = std::vector<std::vector<std::vector<float>>>;
// Spec lists by kind (weapon, armour, relic, wing, hero) and item index; position 0 of each empty.
using PropertySpecLists = std::vector<std::vector<std::vector<SpecBuff>>>;
using GuideTutorialInfoDic = std::unordered_map<std::string, std::shared_ptr<const GuideTutorialInfo>>;

// The loader of the game-data tables shipped under "Kelvaran/Databases/" (JSON arrays of row
// objects, one per table) and of their cell texts. Static only, no state of its own.
//
// A table that does not parse, or a cell that breaks its column's rule, gives one TableError naming
// the table, the row and the column; nothing of that table is kept, and the configuration counts a
// table writes are written only once it has loaded whole.
class KelvaranFileManager {
public:
    static constexpr std::string_view kDatabaseFolder = "Kelvaran/Databases";

    // The text of a resource by folder and name. The name may leave out its extension
    // ("KelvaranSkill_DB" finds "KelvaranSkill_DB.json").
    static std::optional<std::string> LoadFile(std::string_view folder, std::string_view fileName);
    // One entry per line, each trimmed; blank lines are skipped (an empty word would be part of
    // every name the forbidden-word test sees).
    static std::optional<std::vector<std::string>> LoadStringListFile(std::string_view folder,
                                                                      std::string_view fileName);

    // Tables, in the order the registry loads them.
    static TableResult<std::vector<std::string>> GetForbiddenWords();
    static TableResult<std::vector<CharacterStatRow>> GetCharacterBasicStats();
    static TableResult<std::vector<ProjectileInfo>> GetProjectileInfos();
    static TableResult<std::vector<ExplosionInfo>> GetExplosionInfos();
    static TableResult<std::vector<SynergyInfo>> GetSynergyInfoList();
    static TableResult<StageTable> GetStageSpawnInfoDic();
    static TableResult<SummonProbLists> GetSummonProbLists();
    // Also sets CORE_CONFIG.PURCHASE_SECTION_COUNT and PRODUCT_COUNTS.
    static TableResult<std::map<std::string, Product>> GetProductDic();
    static TableResult<PropertySpecLists> GetPropertySpecList();
    static TableResult<std::vector<GrowthSpec>> GetGrowthSpecs();
    // Also sets CORE_CONFIG.GUIDE_QUEST_NUM, QUEST_DAILY_CNT, QUEST_WEEKLY_CNT, QUEST_REPEATABLE_CNT.
    static TableResult<QuestTable> GetQuestDic();
    // Also sets CORE_CONFIG.GUIDE_TUTORIAL_BASIC_NUM.
    static TableResult<GuideTutorialInfoDic> GetGuideTutorialInfoDic();
    // Also sets CORE_CONFIG.COLLECTION_TYPES and COLLECTION_COUNT.
    static TableResult<std::vector<std::vector<CollectionInfo>>> GetCollectionInfos();
    static TableResult<std::vector<TraitEntryInfo>> GetTraitEntryInfos();
    static TableResult<std::vector<KelvaranSkill>> GetSkills();
    // Each idle skill's "SKILL_INDEX" must name a row of a skill table of `skillCount` rows.
    static TableResult<IdleSkillLists> GetIdleSkills(size_t skillCount);
    // Letter-unit texts by enemy level; entry 0 is "0".
    static TableResult<std::vector<std::string>> GetEnemyHealthList();
    static TableResult<std::vector<std::string>> GetEnemyPowerList();
    static TableResult<std::vector<std::string>> GetEnemyGoldList();

    // Cell texts. Errors name the text and what is wrong with it.
    // One SynergyAttribute name or several joined by "/"; "null" is the empty list.
    static Result<std::vector<SynergyAttribute>> ParseAttributes(std::string_view text);
    // The same without the "null" form.
    static Result<std::vector<SynergyAttribute>> ParseSynergyAttributes(std::string_view text);
    // "Type/skill/damageDelta/cooldown/range[/sfx[/p1|p2...]]" joined by ","; "null" is empty.
    static Result<std::vector<ActionPattern>> ParseActionPatterns(std::string_view text);
    // "BuffType/CharacterStat/target/duration/value/debuffFlag" joined by ","; "null" is empty.
    static Result<std::vector<BuffSpec>> ParseBuffSpecs(std::string_view text);
    // "count:spec,spec/count:spec..." with specs "BuffType_target_Stat_value_Calc"; "NoSynergySteps"
    // is no steps.
    static Result<std::vector<SynergyStep>> ParseSynergySteps(std::string_view text);
    // "BuffType/Stat/target/value/Calc".
    static Result<SpecBuff> ParsePropertySpec(std::string_view text);
    // Property specs joined by ",".
    static Result<std::vector<SpecBuff>> ParsePropertySpecs(std::string_view text);
    // Wave entries "firstTick/step/count/CharacterType/index/level/size/dist/SpawnPositionType"
    // joined by ","; "null" is no wave (an empty list). `enemyCount`, when given, receives the sum of
    // count x size over the entries, copies past tick 10 included.
    static Result<std::vector<std::vector<TickSpawnInfo>>> ParseWaveSpawnInfo(std::string_view text,
                                                                              int32_t* enemyCount = nullptr);
    // Reward list of a tutorial step: "Type/count[/extra]" joined by ","; "null" is none.
    static Result<std::vector<Reward>> ParseTutorialRewards(std::string_view text);
    // A quest's reward: "Type/count" and every further field joined again by "/" as the extra.
    static Result<Reward> ParseQuestReward(std::string_view text);

    // Assets under "Kelvaran/Assets/" (see its README). A file that does not read is an error naming
    // the file; the table field of the error holds its path.
    static constexpr std::string_view kAssetFolder = "Kelvaran/Assets";
    // The sprite of that name in a sprite folder ("Kelvaran/Assets/Sprites/Grounds"); none when
    // the folder or the sprite is missing.
    static std::optional<SpriteAsset> LoadSprite(std::string_view folder, std::string_view fileName);
    static constexpr std::string_view kPictureManifest = "Kelvaran/Pictures/pictures.json";
    // The size in pixels of the picture drawn for a sprite (the manifest names its PNG file, whose
    // header holds the size): a screen that shows a picture at its own size asks for it. None,
    // with a log line naming what was missing, when the manifest, the name or the file is.
    static std::optional<Engine::Vector2> LoadPictureSize(std::string_view spriteName);
    // Every sprite of a folder under "Kelvaran/Assets/Sprites/", by name (a later one of the same
    // name replaces an earlier).
    static TableResult<std::unordered_map<std::string, SpriteAsset>> GetSpriteDic(std::string_view folderName);
    static TableResult<std::unordered_map<std::string, SpriteLibraryAsset>> GetSpriteLibraryAssetsDic();
    // Indexed by KelvaranEmitterProfileType; every member must have its profile.
    static TableResult<std::vector<EmitterProfileAsset>> GetEmitterProfiles();
    // Every controller under "Kelvaran/Assets/Animators", in file-name order.
    static TableResult<std::vector<AnimatorControllerAsset>> GetAnimatorControllers();

    // The font asset name of a language.
    static std::string_view GetFontName(LanguageType language);
    // Makes the font of the language the current one. A missing or unreadable font is logged
    // ("New Font is null") and the current one kept; the same font again is logged and kept.
    // True when the current font changed.
    static bool LoadFontAsset(LanguageType language);
    static const std::optional<FontAsset>& CurrentFontAsset();
};

}  // namespace Kelvaran::Core
