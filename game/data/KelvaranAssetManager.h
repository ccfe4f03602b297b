#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/CharacterBasicStat.h"
#include "game/common/CharacterType.h"
#include "game/common/KelvaranEmitterProfileType.h"
#include "game/data/KelvaranIdleSkill.h"
#include "game/data/KelvaranSkill.h"
#include "game/common/SkillType.h"
#include "game/data/AnimatorControllerAsset.h"
#include "game/data/EmitterProfileAsset.h"
#include "game/data/ExplosionInfo.h"
#include "game/data/GuideTutorialInfo.h"
#include "game/data/KelvaranFileManager.h"
#include "game/data/ProjectileInfo.h"
#include "game/data/SpriteAsset.h"
#include "game/data/SpriteLibraryAsset.h"
#include "game/data/StageSpawnInfo.h"
#include "game/data/TableError.h"
#include "game/common/CollectionType.h"
#include "game/common/PropertyType.h"
#include "game/common/SynergyAttribute.h"
#include "game/data/CollectionInfo.h"
#include "game/data/SynergyInfo.h"
#include "game/data/GrowthSpec.h"
#include "game/common/SpecBuff.h"
#include "game/data/TraitEntryInfo.h"
#include "game/data/Quest.h"
#include "game/data/Product.h"
#include "game/common/SummonProbType.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Holds every game-data table and asset the game looks up by name, and answers the lookups and
// formulas over them. The enemy health, power and gold lists load when the manager is created;
// everything else when the main scene starts (InitializeOnMainScene). Backend charts replace the
// enemy lists, single summon odds and single products later through the chart setters.
//
// Lookups by index or id are for ids the data itself guarantees (the data test checks every
// cross-reference of the shipped tables): an id that is not there throws std::out_of_range naming
// it. Ids from outside (mail, charts, saves) go through the Has/Find forms first.
class KelvaranAssetManager : public Wrenfold::Tools::WFSingleton<KelvaranAssetManager> {
public:
    // The heroes of the routine event's shadow summon (their figures are drawn as shadows).
    static constexpr std::array<int32_t, 14> SHADOW_HEROES = {2, 23, 57, 58, 62, 64, 73, 74, 75, 76, 77, 78, 79, 80};
    static constexpr int32_t kHeroRows = 81;  // hero 0 (a placeholder) to hero 80

    void OnCreate() override;

    // ---- Loading ----
    // The enemy health, power and gold lists, in this order. Run at creation; its outcome stays in
    // InitializationError().
    std::optional<TableError> Initialization();
    const std::optional<TableError>& InitializationError() const { return _initializationError; }
    // Everything else, in the order the tables depend on one another. The first table that fails
    // stops the sequence and is answered; the caller stops the start-up.
    std::optional<TableError> InitializeOnMainScene();
    bool IsMainSceneLoaded() const { return _mainSceneLoaded; }

    std::optional<TableError> SetForbiddenWords();
    std::optional<TableError> SetCharacterBasicStats();
    std::optional<TableError> SetCharacterAnimatorControllers();
    std::optional<TableError> SetSpriteLibraryAssets();
    std::optional<TableError> SetProjectileInfos();
    std::optional<TableError> SetExplosionInfos();
    std::optional<TableError> SetIconDic();
    std::optional<TableError> SetSynergyInfoList();
    std::optional<TableError> SetStageSpawnInfoDic();
    std::optional<TableError> SetSummonProbLists();
    std::optional<TableError> SetProductDB();
    // Needs the hero records: appends each hero's two attribute modifiers to the hero kind.
    std::optional<TableError> SetPropertySpecList();
    std::optional<TableError> SetGrowthSpecs();
    std::optional<TableError> SetQuestDic();
    std::optional<TableError> SetEmitterProfileDic();
    std::optional<TableError> SetGuideTutorialInfos();
    std::optional<TableError> SetCollectionInfos();
    std::optional<TableError> SetTraitEntryInfos();
    std::optional<TableError> SetKelvaranSkills();
    // Needs the skills: writes each idle skill's attributes into the definition it fires.
    std::optional<TableError> SetKelvaranIdleSkills();
    std::optional<TableError> SetEnemyHealthList();
    std::optional<TableError> SetEnemyPowerList();
    std::optional<TableError> SetEnemyGoldList();

    // ---- Chart setters (after sign-in) ----
    // Replace a whole enemy list. A list whose entries are not all letter-unit numbers is refused
    // (false, logged) and the old one kept.
    bool SetEnemyHealthList(std::vector<std::string> list);
    bool SetEnemyPowerList(std::vector<std::string> list);
    bool SetEnemyGoldList(std::vector<std::string> list);
    // Overwrites one odds value; false (logged) outside the loaded levels and entries.
    bool SetSummonProb(SummonProbType type, int32_t summonLevel, int32_t entry, float value);
    // Adds or replaces a product.
    void SetProduct(const std::string& productID, Product product);

    // ---- Lookups ----
    Quest GetQuest(std::string_view questID) const;
    const Quest* FindQuest(std::string_view questID) const;
    // GetQuest of "GQS_" and the index in three digits.
    Quest GetGuideQuest(int32_t guideQuestIdx) const;
    Product GetProduct(std::string_view productID) const;
    const Product* FindProduct(std::string_view productID) const;
    const std::map<std::string, Product>& productDic() const { return _productDic; }
    // The product whose reward is the Etc reward with that extra ("RemoveAd" is sold as
    // "kelvaran.pack.adfree"), else one whose package holds it; the first by id when several are;
    // none when no product grants it.
    std::optional<std::string> FindProductIdOfEtcReward(std::string_view extra) const;
    GrowthSpec GetGrowthSpec(int32_t idx) const;
    const std::vector<GrowthSpec>& growthSpecs() const { return _growthSpecs; }
    TraitEntryInfo GetTraitEntryInfo(int32_t idx) const;
    const std::vector<TraitEntryInfo>& traitEntryInfos() const { return _traitEntryInfos; }
    CollectionInfo GetCollectionInfo(CollectionType type, int32_t idx) const;
    const std::vector<CollectionInfo>& GetCollectionInfoList(CollectionType type) const;
    std::shared_ptr<const GuideTutorialInfo> GetGuideTutorialInfo(std::string_view tutorialId) const;
    bool HasGuideTutorialInfo(std::string_view tutorialId) const;
    const GuideTutorialInfoDic& guideTutorialInfoDic() const { return _guideTutorialInfoDic; }
    // A new list of the item's specs; `type` from Weapon to Hero.
    std::vector<SpecBuff> GetPropertySpecs(PropertyType type, int32_t idx) const;
    float GetSummonProb(SummonProbType type, int32_t summonLevel, int32_t entry) const;
    float GetRuneSummonProb(int32_t summonLevel, int32_t runeTier) const;
    // Number of summon levels loaded for a type, level 0 included.
    int32_t GetSummonLevelCount(SummonProbType type) const;
    const CharacterBasicStat& GetChampBasicStat(int32_t heroIdx) const;
    const CharacterBasicStat& GetEnemyNormBasicStat(int32_t idx) const;
    const CharacterBasicStat& GetEnemyBossBasicStat(int32_t idx) const;
    int32_t GetChampCount() const { return static_cast<int32_t>(_champBasicStats.size()); }
    int32_t GetEnemyNormCount() const { return static_cast<int32_t>(_enemyNormBasicStats.size()); }
    int32_t GetEnemyBossCount() const { return static_cast<int32_t>(_enemyBossBasicStats.size()); }
    bool IsShadowHero(int32_t heroIdx) const;
    const SpriteLibraryAsset& GetSpriteLibraryAsset(std::string_view name) const;
    bool HasSpriteLibraryAsset(std::string_view name) const;
    const EmitterProfileAsset& GetEmitterProfile(KelvaranEmitterProfileType type) const;
    // Enemy: the normal-enemy controller at the index; Player: "CHAMP_Main"; any other type: the
    // boss controller at the index.
    const AnimatorControllerAsset& GetAnimatorController(CharacterType type, int32_t idx) const;
    const AnimatorControllerAsset& GetAnimatorController(std::string_view name) const;
    bool HasAnimatorController(std::string_view name) const;
    const std::vector<AnimatorControllerAsset>& projectileAnimatorControllers() const {
        return _projectileAnimatorControllers;
    }
    const std::vector<AnimatorControllerAsset>& explosionAnimatorControllers() const {
        return _explosionAnimatorControllers;
    }
    const std::vector<AnimatorControllerAsset>& enemyNormAnimatorControllers() const {
        return _enemyNormAnimatorControllers;
    }
    const std::vector<AnimatorControllerAsset>& enemyBossAnimatorControllers() const {
        return _enemyBossAnimatorControllers;
    }
    std::shared_ptr<const ProjectileInfo> GetProjectileInfo(int32_t projectileID) const;
    // None for a negative id.
    std::shared_ptr<const ExplosionInfo> GetExplosionInfo(int32_t explosionID) const;
    int32_t GetProjectileInfoCount() const { return static_cast<int32_t>(_projectileInfos.size()); }
    int32_t GetExplosionInfoCount() const { return static_cast<int32_t>(_explosionInfos.size()); }
    int32_t GetKelvaranSkillsTotalCnt() const { return static_cast<int32_t>(_skills.size()); }
    // A copy of the definition (its user's dealing type and reference index at 0).
    KelvaranSkill GetSkill(int32_t skillID) const;
    void ModifyOriginalSkill(int32_t skillID, KelvaranSkill skill);
    KelvaranIdleSkill GetIdleSkillInfo(SkillType type, int32_t idx) const;
    KelvaranIdleSkill GetBasicSkillInfo(int32_t idx) const { return GetIdleSkillInfo(SkillType::BasicSkill, idx); }
    KelvaranIdleSkill GetCastingSkillInfo(int32_t idx) const { return GetIdleSkillInfo(SkillType::ActiveSkill, idx); }
    // Idle skills of a kind, the empty position 0 included.
    int32_t GetIdleSkillCount(SkillType type) const;
    int32_t GetMappedSkillIndex(SkillType type, int32_t idx) const;
    SynergyInfo GetSynergyInfo(SynergyAttribute attribute) const;
    int32_t GetSynergyInfoCount() const { return static_cast<int32_t>(_synergyInfoList.size()); }
    // One synergy in place of the table's (screens tried on a table of their own).
    void SetSynergyInfo(SynergyAttribute attribute, SynergyInfo info);
    const SpriteAsset& GetIconDic(std::string_view iconId) const;
    bool HasIcon(std::string_view iconId) const;
    StageSpawnInfo GetLevelSpawnInfo(std::string_view stageId) const;
    bool HasLevelSpawnInfo(std::string_view stageId) const;
    const std::unordered_map<std::string, StageSpawnInfo>& stageSpawnInfoDic() const { return _stageSpawnInfoDic; }
    // The enemy count of each "STAGE_" row, in row order (the level manager's kill targets).
    const std::vector<int32_t>& stageEnemyCounts() const { return _stageEnemyCounts; }
    int32_t GetHeroPoolNumber(int32_t heroIdx) const;
    const std::vector<int32_t>& GetHeroIndicesByGroup(int32_t poolNumber) const;
    const std::unordered_map<std::string, Quest>& questDic() const { return _questDic; }
    // The monthly-pass quest ids in table order and, by their index, which are weekly.
    const std::vector<std::string>& monthlyPassQuestIdStrings() const { return _monthlyPassQuestIdStrings; }
    const std::vector<bool>& monthlyPassIsWeeklyQuest() const { return _monthlyPassIsWeeklyQuest; }
    const std::vector<std::string>& enemyHealthList() const { return _enemyHealthList; }
    const std::vector<std::string>& enemyPowerList() const { return _enemyPowerList; }
    const std::vector<std::string>& enemyGoldList() const { return _enemyGoldList; }
    const std::vector<std::string>& forbiddenWordList() const { return _forbiddenWordList; }
    void SetForbiddenWordList(std::vector<std::string> words) { _forbiddenWordList = std::move(words); }

    // ---- Formulas ----
    // Copies needed for the next level: 1 at level 0, 0 for the last level, else
    // min((level + 1) / 2, 15).
    static int32_t GetUpgradeCount(int32_t currentLevel, int32_t maxLevel);
    // The integer part of the enemy power at that level, times 13 for a boss.
    BigDecimal GetEnemyPower(int32_t level, bool isBoss) const;
    // The modifiers of an equipped collectible at a level.
    std::vector<SpecBuff> GetPropertyEquipSpecsWithLevel(PropertyType type, int32_t idx, int32_t level) const;
    // A hero's attribute modifiers at a level: its spec list with every value 0.2 + 0.01 x
    // (max(1, level) - 1).
    std::vector<SpecBuff> GetHeroAttributePassiveSpecBuffs(int32_t heroIdx, int32_t heroLevel) const;
    // The holding-effect modifiers of an owned collectible (empty at level 0 unless only viewing).
    // Heroes have none here: their holding effect is the total below.
    std::vector<SpecBuff> GetPropertyPassiveSpecsWithLevel(PropertyType type, int32_t idx, int32_t level,
                                                           bool isJustView) const;
    // The holding value of one item at a level. For a hero, `heroTier` is its tier at level - 1.
    BigDecimal GetPropertyPassiveSpecValue(PropertyType type, int32_t idx, int32_t level, int32_t heroTier = 0) const;
    // Over items 1 to levels.size() - 1 at those levels: for heroes the product of the values minus
    // 1, for the other kinds the sum. `heroTier(idx, level)` gives a hero's tier at a level.
    BigDecimal GetTotalPropertyPassiveSpecValue(PropertyType type, std::span<const int32_t> levels,
                                                const std::function<int32_t(int32_t, int32_t)>& heroTier = {}) const;
    std::vector<SpecBuff> GetTotalPropertyPassiveSpecList(
        PropertyType type, std::span<const int32_t> levels,
        const std::function<int32_t(int32_t, int32_t)>& heroTier = {}) const;
    // PlayerOnlyBuff Power, Multiply, 0.03 + 0.02 x tier, and 0.03 more at tier 7.
    static SpecBuff GetHeroPassiveSpecBuff(int32_t tier);
    // The skill id of a hero's special by class (and element for warriors); 0 for no class.
    static int32_t GetHeroSpecialIdx(SynergyAttribute element, SynergyAttribute heroClass);
    // 92 + the element's number for the ten elements; 0 for anything else.
    static int32_t GetMaxElemSkillIdx(SynergyAttribute element);
    // "Runes_" and tier x 6 + type - 1; by rune index i from 1 that is "Runes_" and i + 5; by rune
    // id ("RN_007") the index after its "_".
    static std::string GetRuneIconName(int32_t tier, int32_t type);
    static std::string GetRuneIconName(int32_t runeIdx);
    static std::optional<std::string> GetRuneIconName(std::string_view runeId);
    const SpriteAsset& GetRuneIcon(int32_t tier, int32_t type) const { return GetIconDic(GetRuneIconName(tier, type)); }
    const SpriteAsset& GetRuneIcon(int32_t runeIdx) const { return GetIconDic(GetRuneIconName(runeIdx)); }
    const SpriteAsset& GetRuneIcon(std::string_view runeId) const;

private:
    template <class T>
    static std::optional<TableError> Store(TableResult<T> loaded, T& field);
    bool ReplaceEnemyList(std::vector<std::string>& field, std::vector<std::string> list, std::string_view name);
    const std::vector<SpecBuff>& SpecsOf(PropertyType type, int32_t idx) const;
    const SpecBuff& FirstSpecOf(PropertyType type, int32_t idx) const;

    std::optional<TableError> _initializationError;
    bool _mainSceneLoaded = false;

    std::vector<CharacterBasicStat> _champBasicStats;
    std::vector<CharacterBasicStat> _enemyNormBasicStats;
    std::vector<CharacterBasicStat> _enemyBossBasicStats;
    std::vector<int32_t> _heroGroupNumbers;
    std::vector<std::vector<int32_t>> _heroIndicesByGroupNum;
    std::vector<bool> _isShadowHeroList;
    std::unordered_map<std::string, AnimatorControllerAsset> _animatorControllers;
    std::vector<AnimatorControllerAsset> _enemyNormAnimatorControllers;
    std::vector<AnimatorControllerAsset> _enemyBossAnimatorControllers;
    std::vector<AnimatorControllerAsset> _projectileAnimatorControllers;
    std::vector<AnimatorControllerAsset> _explosionAnimatorControllers;
    std::unordered_map<std::string, SpriteLibraryAsset> _spriteLibraryAssetsDic;
    std::vector<EmitterProfileAsset> _emitterProfiles;
    std::vector<std::shared_ptr<const ProjectileInfo>> _projectileInfos;
    std::vector<std::shared_ptr<const ExplosionInfo>> _explosionInfos;
    std::vector<KelvaranSkill> _skills;
    std::vector<KelvaranIdleSkill> _basicSkillInfos;
    std::vector<KelvaranIdleSkill> _activeSkillInfos;
    std::vector<int32_t> _basicSkillMappedSkillIndexList;
    std::vector<int32_t> _activeSkillMappedSkillIndexList;
    std::map<std::string, Product> _productDic;
    std::vector<SynergyInfo> _synergyInfoList;
    std::unordered_map<std::string, StageSpawnInfo> _stageSpawnInfoDic;
    std::vector<int32_t> _stageEnemyCounts;
    std::unordered_map<std::string, SpriteAsset> _iconDic;
    SummonProbLists _summonProbLists;
    PropertySpecLists _propertySpecList;
    std::vector<GrowthSpec> _growthSpecs;
    std::unordered_map<std::string, Quest> _questDic;
    std::vector<std::string> _monthlyPassQuestIdStrings;
    std::vector<bool> _monthlyPassIsWeeklyQuest;
    std::vector<std::vector<CollectionInfo>> _collectionInfos;
    std::vector<TraitEntryInfo> _traitEntryInfos;
    GuideTutorialInfoDic _guideTutorialInfoDic;
    std::vector<std::string> _enemyHealthList;
    std::vector<std::string> _enemyPowerList;
    std::vector<std::string> _enemyGoldList;
    std::vector<std::string> _forbiddenWordList;
};

}  // namespace Kelvaran::Core
