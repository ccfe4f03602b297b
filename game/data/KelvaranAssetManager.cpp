/*
 * Keeps the game's tables in memory and answers lookups and stat formulas from them. Loading has
 * two stages: OnCreate reads the enemy number lists through Initialization, and
 * InitializeOnMainScene later runs the other loaders in a fixed order, because some read what
 * earlier ones stored. Loaders return a TableError for a bad table, while lookups through At and
 * AtKey throw std::out_of_range. Setters change entries afterwards, and a repeated main-scene load
 * overwrites their product, summon and synergy changes. The property formulas build on the
 * property-spec lists, which the loaders complete with hero rows.
 */
#include "game/data/KelvaranAssetManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/data/KelvaranLogger.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"
#include "game/tools/WFString.h"

namespace Kelvaran::Core {

namespace {

using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::WFString;

// Never returns, so a lookup can call it on a failed check and then use the entry without a second
// exit path.
[[noreturn]] void Missing(std::string what) { throw std::out_of_range("KelvaranAssetManager: no " + what); }

// The element, as the list's own const reference type (a plain bool for the flag lists).
template <class List>
typename List::const_reference At(const List& list, int64_t index, std::string_view what) {
    // A negative index is refused before the cast to size_t. A list of 5 serves 0 to 4, and 5
    // itself throws. The result may refer into the list, so it must not be kept across a reload or
    // resize of that list.
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        Missing(fmt::format("{} {} (of {})", what, index, list.size()));
    return list[static_cast<size_t>(index)];
}

template <class Map>
const auto& AtKey(const Map& map, std::string_view key, std::string_view what) {
    // The view is copied into a std::string for the search. The returned reference points into the
    // map and lasts as long as that entry does.
    const auto found = map.find(std::string(key));
    if (found == map.end()) Missing(fmt::format("{} \"{}\"", what, key));
    return found->second;
}

// For problems that belong to a whole table or folder: row -1 and an empty column stand for no
// single cell.
TableError RegistryError(std::string table, std::string problem) {
    return TableError{std::move(table), -1, {}, std::move(problem)};
}

// The kind lists of the property-spec table: weapon, armour, relic, wing, hero.
size_t KindList(PropertyType type) {
    // The subtraction below gives a list position counted from Weapon, so a type outside Weapon to
    // Hero must be stopped here before it can become a wrong position.
    if (type < PropertyType::Weapon || type > PropertyType::Hero) {
        Missing(fmt::format("property-spec kind for {}", static_cast<int32_t>(type)));
    }
    return static_cast<size_t>(type) - static_cast<size_t>(PropertyType::Weapon);
}

// Takes the specs by value, so the rows kept in the registry stay unscaled and can be scaled again
// for another level.
std::vector<SpecBuff> Scaled(std::vector<SpecBuff> specs, const BigDecimal& factor) {
    for (SpecBuff& spec : specs) spec.buffValue = spec.buffValue * factor;
    return specs;
}

SpecBuff Scaled(SpecBuff spec, const BigDecimal& factor) {
    spec.buffValue = spec.buffValue * factor;
    return spec;
}

// 10 + 0.1 b for the weapon and armour families, 50 + 0.5 b for relics and wings.
BigDecimal HoldingFactor(double base, double step, int32_t steps) { return BigDecimal(base + step * steps); }

// An empty list fails as well, so a chart list that passes has at least one entry for
// GetEnemyPower to fall back on.
bool AllLetterUnits(const std::vector<std::string>& list) {
    return !list.empty() && std::all_of(list.begin(), list.end(), [](const std::string& text) {
        return KelvaranTools::ParseCompressedString(text).has_value();
    });
}

}  // namespace

// Common end of the loaders that fill one field. The field is assigned only after a successful
// load; on an error it keeps its former content and the error goes to the caller.
template <class T>
std::optional<TableError> KelvaranAssetManager::Store(TableResult<T> loaded, T& field) {
    if (!loaded) return loaded.error();
    field = std::move(loaded).value();
    return std::nullopt;
}

void KelvaranAssetManager::OnCreate() {
    WFSingleton::OnCreate();
    // A failed load does not throw here: the error is kept in the field and logged, and creation
    // goes on.
    _initializationError = Initialization();
    if (_initializationError) KelvaranTools::LogError(_initializationError->Message());
}

// Stops at the first list that fails, so the lists after it are not loaded. The calls without
// arguments are the table loaders; the overloads that take a vector are the chart setters.
std::optional<TableError> KelvaranAssetManager::Initialization() {
    KelvaranLogger::SendThirdPartyLog("app_game_model_init_start");
    if (auto error = SetEnemyHealthList()) return error;
    if (auto error = SetEnemyPowerList()) return error;
    return SetEnemyGoldList();
}

std::optional<TableError> KelvaranAssetManager::InitializeOnMainScene() {
    using Step = std::optional<TableError> (KelvaranAssetManager::*)();
    // The order matters. SetPropertySpecList reads the hero attributes stored by
    // SetCharacterBasicStats, and SetKelvaranIdleSkills reads and changes the skills stored by
    // SetKelvaranSkills. A new loader belongs after the ones whose fields it reads.
    static constexpr Step kSteps[] = {
        &KelvaranAssetManager::SetForbiddenWords,
        &KelvaranAssetManager::SetCharacterBasicStats,
        &KelvaranAssetManager::SetCharacterAnimatorControllers,
        &KelvaranAssetManager::SetSpriteLibraryAssets,
        &KelvaranAssetManager::SetProjectileInfos,
        &KelvaranAssetManager::SetExplosionInfos,
        &KelvaranAssetManager::SetIconDic,
        &KelvaranAssetManager::SetSynergyInfoList,
        &KelvaranAssetManager::SetStageSpawnInfoDic,
        &KelvaranAssetManager::SetSummonProbLists,
        &KelvaranAssetManager::SetProductDB,
        &KelvaranAssetManager::SetPropertySpecList,
        &KelvaranAssetManager::SetGrowthSpecs,
        &KelvaranAssetManager::SetQuestDic,
        &KelvaranAssetManager::SetEmitterProfileDic,
        &KelvaranAssetManager::SetGuideTutorialInfos,
        &KelvaranAssetManager::SetCollectionInfos,
        &KelvaranAssetManager::SetTraitEntryInfos,
        &KelvaranAssetManager::SetKelvaranSkills,
        &KelvaranAssetManager::SetKelvaranIdleSkills,
    };
    // Cleared first and set again only after the last step, so a failure part-way leaves it false,
    // even when an earlier run had succeeded. Steps that ran before the failure keep their new
    // data.
    _mainSceneLoaded = false;
    for (Step step : kSteps) {
        if (auto error = (this->*step)()) {
            KelvaranTools::LogError(error->Message());
            return error;
        }
    }
    _mainSceneLoaded = true;
    KelvaranLogger::SendThirdPartyLog("app_game_model_init_end");
    return std::nullopt;
}

// ---- Loaders -----------------------------------------------------------------------------------

std::optional<TableError> KelvaranAssetManager::SetForbiddenWords() {
    return Store(KelvaranFileManager::GetForbiddenWords(), _forbiddenWordList);
}

// Splits one table into hero, normal-enemy and boss lists by ID prefix. The results are built in
// locals and moved into the fields at the end, so an error in a row leaves the former lists whole.
std::optional<TableError> KelvaranAssetManager::SetCharacterBasicStats() {
    auto rows = KelvaranFileManager::GetCharacterBasicStats();
    if (!rows) return rows.error();
    std::vector<CharacterBasicStat> champs, norms, bosses;
    std::vector<int32_t> groups;
    // One more than the highest pool number, so a pool number is used directly as a position: a
    // highest pool of 4 gives 5 lists, 0 to 4.
    const size_t pools = static_cast<size_t>(CORE_CONFIG::SUMMON_ENTRY_COUNTS[4]) + 1;
    std::vector<std::vector<int32_t>> byGroup(pools);
    for (size_t i = 0; i < rows->size(); ++i) {
        CharacterStatRow& row = rows.value()[i];
        if (WFString::StartsWith(row.id, "CHAMP")) {
            // Hero lists are indexed by position, so the rows must run 0, 1, 2 ... in table order.
            const auto parts = SplitText(row.id, '_');
            const auto heroIdx = parts.size() > 1 ? KelvaranTools::ParseInt(parts[1]) : std::nullopt;
            // The number in the ID must equal the count of heroes read so far. After CHAMP_0 and
            // CHAMP_1 the next hero row must be CHAMP_2; a gap, a duplicate or an unreadable
            // number is an error.
            if (!heroIdx || *heroIdx != static_cast<int32_t>(champs.size())) {
                return TableError{
                    "KelvaranCharacterStat_DB", static_cast<int32_t>(i), "ID",
                    fmt::format("\"{}\" is not hero {} (hero rows run from CHAMP_0 in order)", row.id, champs.size())};
            }
            if (row.group < 0 || static_cast<size_t>(row.group) >= pools) {
                return TableError{"KelvaranCharacterStat_DB", static_cast<int32_t>(i), "GROUP",
                                  fmt::format("{} is no summon pool (0 to {})", row.group, pools - 1)};
            }
            // Group 0 means the hero is in no pool: it is still recorded in groups, but list 0 of
            // byGroup stays empty.
            if (row.group > 0) byGroup[static_cast<size_t>(row.group)].push_back(*heroIdx);
            groups.push_back(row.group);
            champs.push_back(std::move(row.stat));
        } else if (WFString::StartsWith(row.id, "ENORM")) {
            // Enemies get their index from table order alone; the number in their ID is not
            // checked here.
            norms.push_back(std::move(row.stat));
        } else {
            // Any prefix other than CHAMP and ENORM ends up among the bosses.
            bosses.push_back(std::move(row.stat));
        }
    }
    _champBasicStats = std::move(champs);
    _enemyNormBasicStats = std::move(norms);
    _enemyBossBasicStats = std::move(bosses);
    _heroGroupNumbers = std::move(groups);
    _heroIndicesByGroupNum = std::move(byGroup);
    // The length comes from kHeroRows and not from the rows read, so IsShadowHero accepts 0 to
    // kHeroRows - 1. The entries of SHADOW_HEROES index this list directly and must lie in that
    // range.
    _isShadowHeroList.assign(kHeroRows, false);
    for (int32_t hero : SHADOW_HEROES) _isShadowHeroList[static_cast<size_t>(hero)] = true;
    return std::nullopt;
}

// Sorts the controllers by name prefix into four numbered lists and one map by name. The fields
// are replaced together after the loop, so an error keeps the former set.
std::optional<TableError> KelvaranAssetManager::SetCharacterAnimatorControllers() {
    auto controllers = KelvaranFileManager::GetAnimatorControllers();
    if (!controllers) return controllers.error();
    std::unordered_map<std::string, AnimatorControllerAsset> named;
    std::vector<AnimatorControllerAsset> norms, bosses, projectiles, explosions;
    const std::string folder = fmt::format("{}/Animators", KelvaranFileManager::kAssetFolder);
    // Position n of a numbered list must be the controller of entity n: ENORM_007 goes to 7.
    auto place = [&](std::vector<AnimatorControllerAsset>& list,
                     AnimatorControllerAsset controller) -> std::optional<TableError> {
        // The last part of the name is the number, and leading zeros are allowed, as in ENORM_007.
        const auto number = KelvaranTools::ParseInt(SplitText(controller.name, '_').back());
        // Requires the controllers of one kind to arrive in rising order from 0 without gaps. If
        // number 3 were absent, number 4 would arrive while the list holds 3 entries and be
        // refused, instead of animating the wrong entity.
        if (!number || *number != static_cast<int32_t>(list.size())) {
            return RegistryError(folder,
                                 fmt::format("\"{}\" should be number {} of its kind", controller.name, list.size()));
        }
        list.push_back(std::move(controller));
        return std::nullopt;
    };
    for (AnimatorControllerAsset& controller : controllers.value()) {
        std::optional<TableError> error;
        if (WFString::StartsWith(controller.name, "ENORM")) {
            error = place(norms, std::move(controller));
        } else if (WFString::StartsWith(controller.name, "EBOSS")) {
            error = place(bosses, std::move(controller));
        } else if (WFString::StartsWith(controller.name, "PROJE")) {
            error = place(projectiles, std::move(controller));
        } else if (WFString::StartsWith(controller.name, "EXPLO")) {
            error = place(explosions, std::move(controller));
        } else {
            // The name is copied before the controller that owns it is moved into the map. When
            // two controllers share a name, the later one stays.
            std::string name = controller.name;
            named.insert_or_assign(std::move(name), std::move(controller));
        }
        if (error) return error;
    }
    _animatorControllers = std::move(named);
    _enemyNormAnimatorControllers = std::move(norms);
    _enemyBossAnimatorControllers = std::move(bosses);
    _projectileAnimatorControllers = std::move(projectiles);
    _explosionAnimatorControllers = std::move(explosions);
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetSpriteLibraryAssets() {
    return Store(KelvaranFileManager::GetSpriteLibraryAssetsDic(), _spriteLibraryAssetsDic);
}

std::optional<TableError> KelvaranAssetManager::SetProjectileInfos() {
    auto infos = KelvaranFileManager::GetProjectileInfos();
    if (!infos) return infos.error();
    // Cleared only after the load succeeded. The rows are shared pointers, so code that still
    // holds a row from an earlier load keeps it alive, while new lookups get the new row.
    _projectileInfos.clear();
    for (const ProjectileInfo& info : infos.value())
        _projectileInfos.push_back(std::make_shared<const ProjectileInfo>(info));
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetExplosionInfos() {
    auto infos = KelvaranFileManager::GetExplosionInfos();
    if (!infos) return infos.error();
    // The position in this list is the ID that GetExplosionInfo looks up, so the table order has
    // to be kept.
    _explosionInfos.clear();
    for (const ExplosionInfo& info : infos.value())
        _explosionInfos.push_back(std::make_shared<const ExplosionInfo>(info));
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetIconDic() {
    return Store(KelvaranFileManager::GetSpriteDic("Icons"), _iconDic);
}

std::optional<TableError> KelvaranAssetManager::SetSynergyInfoList() {
    return Store(KelvaranFileManager::GetSynergyInfoList(), _synergyInfoList);
}

std::optional<TableError> KelvaranAssetManager::SetStageSpawnInfoDic() {
    auto table = KelvaranFileManager::GetStageSpawnInfoDic();
    if (!table) return table.error();
    _stageSpawnInfoDic = std::move(table.value().stages);
    _stageEnemyCounts = std::move(table.value().stageEnemyCounts);
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetSummonProbLists() {
    return Store(KelvaranFileManager::GetSummonProbLists(), _summonProbLists);
}

std::optional<TableError> KelvaranAssetManager::SetProductDB() {
    return Store(KelvaranFileManager::GetProductDic(), _productDic);
}

// Loads the spec rows and adds the hero rows, which are derived from the hero attributes and not
// read from the table. The finished lists are stored only when the checks have passed.
std::optional<TableError> KelvaranAssetManager::SetPropertySpecList() {
    auto lists = KelvaranFileManager::GetPropertySpecList();
    if (!lists) return lists.error();
    auto& heroes = lists.value()[KindList(PropertyType::Hero)];
    // Hero i is found at position i only while the table itself holds no hero rows.
    if (heroes.size() != 1) {
        return RegistryError("KelvaranPropertySpec_DB",
                             fmt::format("{} hero rows would move every hero's specs", heroes.size() - 1));
    }
    // The loop below reads hero rows up to kHeroRows - 1, so a shorter list has to be refused
    // first. This is also what fails when SetCharacterBasicStats has not run.
    if (_champBasicStats.size() < static_cast<size_t>(kHeroRows)) {
        return RegistryError("KelvaranCharacterStat_DB",
                             fmt::format("{} hero rows, not {}", _champBasicStats.size(), kHeroRows));
    }
    // Starts at 1 because position 0 is already taken by the one entry in the list. The first push
    // lands at position 1, so hero 5 ends up at position 5.
    for (int32_t hero = 1; hero < kHeroRows; ++hero) {
        const auto& attributes = _champBasicStats[static_cast<size_t>(hero)].attributes;
        if (attributes.size() < 2) {
            return RegistryError("KelvaranCharacterStat_DB", fmt::format("hero {} has no element and class", hero));
        }
        std::vector<SpecBuff> specs;
        for (size_t i = 0; i < 2; ++i) {
            // The first two attributes, element and class, give one spec apiece. The value 0.2 is
            // what GetHeroAttributePassiveSpecBuffs gives for level 1; that method replaces it for
            // higher levels.
            specs.push_back(SpecBuff{BuffType::SynergyAttribute, static_cast<int32_t>(attributes[i]), 0,
                                     BigDecimal(0.2), SpecBuffCalcType::Multiply});
        }
        heroes.push_back(std::move(specs));
    }
    _propertySpecList = std::move(lists).value();
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetGrowthSpecs() {
    return Store(KelvaranFileManager::GetGrowthSpecs(), _growthSpecs);
}

std::optional<TableError> KelvaranAssetManager::SetQuestDic() {
    auto table = KelvaranFileManager::GetQuestDic();
    if (!table) return table.error();
    _questDic = std::move(table.value().quests);
    _monthlyPassQuestIdStrings = std::move(table.value().monthlyPassQuestIdStrings);
    _monthlyPassIsWeeklyQuest = std::move(table.value().monthlyPassIsWeeklyQuest);
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetEmitterProfileDic() {
    return Store(KelvaranFileManager::GetEmitterProfiles(), _emitterProfiles);
}

std::optional<TableError> KelvaranAssetManager::SetGuideTutorialInfos() {
    return Store(KelvaranFileManager::GetGuideTutorialInfoDic(), _guideTutorialInfoDic);
}

std::optional<TableError> KelvaranAssetManager::SetCollectionInfos() {
    return Store(KelvaranFileManager::GetCollectionInfos(), _collectionInfos);
}

std::optional<TableError> KelvaranAssetManager::SetTraitEntryInfos() {
    return Store(KelvaranFileManager::GetTraitEntryInfos(), _traitEntryInfos);
}

std::optional<TableError> KelvaranAssetManager::SetKelvaranSkills() {
    return Store(KelvaranFileManager::GetSkills(), _skills);
}

std::optional<TableError> KelvaranAssetManager::SetKelvaranIdleSkills() {
    // The loader is given the number of skills, so _skills has to be filled before this call.
    auto lists = KelvaranFileManager::GetIdleSkills(_skills.size());
    if (!lists) return lists.error();
    _basicSkillInfos = std::move(lists.value().basic);
    _activeSkillInfos = std::move(lists.value().active);
    // Basic skills are handled before active ones. If entries of both lists map to the same skill,
    // the attributes of the active one remain.
    for (auto [infos, mapped] : {std::pair{&_basicSkillInfos, &_basicSkillMappedSkillIndexList},
                                 std::pair{&_activeSkillInfos, &_activeSkillMappedSkillIndexList}}) {
        // Starts the mapping afresh with a 0 for position 0, so that mapped[i] belongs to infos[i]
        // from 1 on.
        mapped->assign(1, 0);
        for (size_t i = 1; i < infos->size(); ++i) {
            const KelvaranIdleSkill& idle = (*infos)[i];
            mapped->push_back(idle.mappedSkillIndex);
            // GetSkill gives a copy, so the new attributes reach the registry only through
            // ModifyOriginalSkill. Both throw when the mapped index is not in the skill list.
            KelvaranSkill skill = GetSkill(idle.mappedSkillIndex);
            skill.attributes = idle.attributes;
            ModifyOriginalSkill(idle.mappedSkillIndex, std::move(skill));
        }
    }
    return std::nullopt;
}

std::optional<TableError> KelvaranAssetManager::SetEnemyHealthList() {
    return Store(KelvaranFileManager::GetEnemyHealthList(), _enemyHealthList);
}
std::optional<TableError> KelvaranAssetManager::SetEnemyPowerList() {
    return Store(KelvaranFileManager::GetEnemyPowerList(), _enemyPowerList);
}
std::optional<TableError> KelvaranAssetManager::SetEnemyGoldList() {
    return Store(KelvaranFileManager::GetEnemyGoldList(), _enemyGoldList);
}

// ---- Chart setters -----------------------------------------------------------------------------

bool KelvaranAssetManager::ReplaceEnemyList(std::vector<std::string>& field, std::vector<std::string> list,
                                            std::string_view name) {
    // The list is taken whole or not at all: one entry that cannot be parsed refuses it.
    // GetEnemyPower relies on this check when it parses an entry later.
    if (!AllLetterUnits(list)) {
        KelvaranTools::LogWarning(
            fmt::format("Enemy {} chart refused: an entry is not a letter-unit number; the old list stays", name));
        return false;
    }
    field = std::move(list);
    return true;
}

bool KelvaranAssetManager::SetEnemyHealthList(std::vector<std::string> list) {
    return ReplaceEnemyList(_enemyHealthList, std::move(list), "health");
}
bool KelvaranAssetManager::SetEnemyPowerList(std::vector<std::string> list) {
    return ReplaceEnemyList(_enemyPowerList, std::move(list), "power");
}
bool KelvaranAssetManager::SetEnemyGoldList(std::vector<std::string> list) {
    return ReplaceEnemyList(_enemyGoldList, std::move(list), "gold");
}

// Changes one existing chance and never grows the table, so the odds must have been loaded before.
// Levels and entries count from 1 here, and position 0 is refused.
bool KelvaranAssetManager::SetSummonProb(SummonProbType type, int32_t summonLevel, int32_t entry, float value) {
    const auto typeIdx = static_cast<size_t>(type);
    // The order of these tests matters: each bound is checked before the number is used to reach
    // the next inner list. A negative type turns into a very large size_t and fails the first
    // test.
    if (typeIdx >= _summonProbLists.size() || summonLevel < 1 ||
        static_cast<size_t>(summonLevel) >= _summonProbLists[typeIdx].size() || entry < 1 ||
        static_cast<size_t>(entry) >= _summonProbLists[typeIdx][static_cast<size_t>(summonLevel)].size()) {
        KelvaranTools::LogWarning(
            fmt::format("Summon odds {} level {} entry {} are not in the table; chart value ignored", EnumName(type),
                        summonLevel, entry));
        return false;
    }
    _summonProbLists[typeIdx][static_cast<size_t>(summonLevel)][static_cast<size_t>(entry)] = value;
    return true;
}

// Adds a new product or replaces the one with the same ID.
void KelvaranAssetManager::SetProduct(const std::string& productID, Product product) {
    _productDic.insert_or_assign(productID, std::move(product));
}

// ---- Lookups -----------------------------------------------------------------------------------

Quest KelvaranAssetManager::GetQuest(std::string_view questID) const { return AtKey(_questDic, questID, "quest"); }

// Returns nullptr for an unknown ID where GetQuest throws. The pointer leads into the registry, so
// it must not be kept across a reload of the quests.
const Quest* KelvaranAssetManager::FindQuest(std::string_view questID) const {
    const auto found = _questDic.find(std::string(questID));
    return found == _questDic.end() ? nullptr : &found->second;
}

Quest KelvaranAssetManager::GetGuideQuest(int32_t guideQuestIdx) const {
    // The number is padded to at least three digits: 7 becomes "GQS_007" and 1000 becomes
    // "GQS_1000".
    return GetQuest(fmt::format("GQS_{:03}", guideQuestIdx));
}

Product KelvaranAssetManager::GetProduct(std::string_view productID) const {
    return AtKey(_productDic, productID, "product");
}

const Product* KelvaranAssetManager::FindProduct(std::string_view productID) const {
    const auto found = _productDic.find(std::string(productID));
    return found == _productDic.end() ? nullptr : &found->second;
}

// Two passes over the products, so one that grants the feature directly wins over a package that
// contains it, whatever their order in the map. With several matches in a pass, the first in map
// order is returned.
std::optional<std::string> KelvaranAssetManager::FindProductIdOfEtcReward(std::string_view extra) const {
    auto grants = [&](const Reward& reward) {
        return reward.rewardType == RewardType::Etc && reward.extraInfo == extra;
    };
    for (const auto& [id, product] : _productDic) {
        if (grants(product.reward)) return id;
    }
    // A feature sold only inside a package (the premium-plus pass) takes the package's name.
    for (const auto& [id, product] : _productDic) {
        if (std::any_of(product.packageContents.begin(), product.packageContents.end(), grants)) return id;
    }
    return std::nullopt;
}

GrowthSpec KelvaranAssetManager::GetGrowthSpec(int32_t idx) const { return At(_growthSpecs, idx, "growth spec"); }

TraitEntryInfo KelvaranAssetManager::GetTraitEntryInfo(int32_t idx) const { return At(_traitEntryInfos, idx, "trait"); }

CollectionInfo KelvaranAssetManager::GetCollectionInfo(CollectionType type, int32_t idx) const {
    return At(GetCollectionInfoList(type), idx, fmt::format("{} collection entry", EnumName(type)));
}

const std::vector<CollectionInfo>& KelvaranAssetManager::GetCollectionInfoList(CollectionType type) const {
    return At(_collectionInfos, static_cast<int32_t>(type), "collection type");
}

std::shared_ptr<const GuideTutorialInfo> KelvaranAssetManager::GetGuideTutorialInfo(std::string_view tutorialId) const {
    return AtKey(_guideTutorialInfoDic, tutorialId, "tutorial");
}

bool KelvaranAssetManager::HasGuideTutorialInfo(std::string_view tutorialId) const {
    return _guideTutorialInfoDic.contains(std::string(tutorialId));
}

// Shared way into the spec lists for the formulas below: the type picks the kind list and idx the
// row. An unsupported type or an index outside the list throws.
const std::vector<SpecBuff>& KelvaranAssetManager::SpecsOf(PropertyType type, int32_t idx) const {
    const auto& kind = At(_propertySpecList, static_cast<int32_t>(KindList(type)), "property-spec kind");
    return At(kind, idx, fmt::format("{} spec list", EnumName(type)));
}

// Throws when the row exists but holds no specs, so callers can use the result without a check of
// their own.
const SpecBuff& KelvaranAssetManager::FirstSpecOf(PropertyType type, int32_t idx) const {
    return At(SpecsOf(type, idx), 0, fmt::format("first spec of {} {}", EnumName(type), idx));
}

std::vector<SpecBuff> KelvaranAssetManager::GetPropertySpecs(PropertyType type, int32_t idx) const {
    return SpecsOf(type, idx);
}

float KelvaranAssetManager::GetSummonProb(SummonProbType type, int32_t summonLevel, int32_t entry) const {
    const auto& levels = At(_summonProbLists, static_cast<int32_t>(type), "summon-odds type");
    // Level and entry are used as positions without an offset, as in SetSummonProb.
    return At(At(levels, summonLevel, fmt::format("{} summon level", EnumName(type))), entry, "summon-odds entry");
}

float KelvaranAssetManager::GetRuneSummonProb(int32_t summonLevel, int32_t runeTier) const {
    return GetSummonProb(SummonProbType::Rune, summonLevel, runeTier);
}

int32_t KelvaranAssetManager::GetSummonLevelCount(SummonProbType type) const {
    // This is the list size with position 0 included: a table for levels 1 to 10 gives 11, and the
    // highest valid level is one less than the result.
    return static_cast<int32_t>(At(_summonProbLists, static_cast<int32_t>(type), "summon-odds type").size());
}

const CharacterBasicStat& KelvaranAssetManager::GetChampBasicStat(int32_t heroIdx) const {
    return At(_champBasicStats, heroIdx, "hero");
}
const CharacterBasicStat& KelvaranAssetManager::GetEnemyNormBasicStat(int32_t idx) const {
    return At(_enemyNormBasicStats, idx, "normal enemy");
}
const CharacterBasicStat& KelvaranAssetManager::GetEnemyBossBasicStat(int32_t idx) const {
    return At(_enemyBossBasicStats, idx, "boss");
}

bool KelvaranAssetManager::IsShadowHero(int32_t heroIdx) const { return At(_isShadowHeroList, heroIdx, "hero"); }

const SpriteLibraryAsset& KelvaranAssetManager::GetSpriteLibraryAsset(std::string_view name) const {
    return AtKey(_spriteLibraryAssetsDic, name, "sprite library");
}

bool KelvaranAssetManager::HasSpriteLibraryAsset(std::string_view name) const {
    return _spriteLibraryAssetsDic.contains(std::string(name));
}

const EmitterProfileAsset& KelvaranAssetManager::GetEmitterProfile(KelvaranEmitterProfileType type) const {
    return At(_emitterProfiles, static_cast<int32_t>(type), "emitter profile");
}

const AnimatorControllerAsset& KelvaranAssetManager::GetAnimatorController(CharacterType type, int32_t idx) const {
    if (type == CharacterType::Enemy) return At(_enemyNormAnimatorControllers, idx, "normal-enemy animator");
    // The player has one controller for all heroes, so idx is ignored here. Types other than Enemy
    // and Player fall through to the boss list.
    if (type == CharacterType::Player) return GetAnimatorController("CHAMP_Main");
    return At(_enemyBossAnimatorControllers, idx, "boss animator");
}

const AnimatorControllerAsset& KelvaranAssetManager::GetAnimatorController(std::string_view name) const {
    return AtKey(_animatorControllers, name, "animator controller");
}

bool KelvaranAssetManager::HasAnimatorController(std::string_view name) const {
    return _animatorControllers.contains(std::string(name));
}

std::shared_ptr<const ProjectileInfo> KelvaranAssetManager::GetProjectileInfo(int32_t projectileID) const {
    return At(_projectileInfos, projectileID, "projectile");
}

std::shared_ptr<const ExplosionInfo> KelvaranAssetManager::GetExplosionInfo(int32_t explosionID) const {
    // A negative ID gives a null pointer, which callers have to test for. An ID past the end of
    // the list still throws.
    if (explosionID < 0) return nullptr;
    return At(_explosionInfos, explosionID, "explosion");
}

// Hands out a deep copy, so callers can change their skill freely; ModifyOriginalSkill is the way
// to write a change back.
KelvaranSkill KelvaranAssetManager::GetSkill(int32_t skillID) const { return At(_skills, skillID, "skill").DeepCopy(); }

void KelvaranAssetManager::ModifyOriginalSkill(int32_t skillID, KelvaranSkill skill) {
    // Called only for its bounds check, which throws before the unchecked write below.
    At(_skills, skillID, "skill");
    _skills[static_cast<size_t>(skillID)] = std::move(skill);
}

KelvaranIdleSkill KelvaranAssetManager::GetIdleSkillInfo(SkillType type, int32_t idx) const {
    // Any type other than BasicSkill is looked up among the active skills; the count and the
    // mapped index follow the same rule.
    return type == SkillType::BasicSkill ? At(_basicSkillInfos, idx, "basic skill")
                                         : At(_activeSkillInfos, idx, "active skill");
}

int32_t KelvaranAssetManager::GetIdleSkillCount(SkillType type) const {
    return static_cast<int32_t>(type == SkillType::BasicSkill ? _basicSkillInfos.size() : _activeSkillInfos.size());
}

int32_t KelvaranAssetManager::GetMappedSkillIndex(SkillType type, int32_t idx) const {
    return type == SkillType::BasicSkill ? At(_basicSkillMappedSkillIndexList, idx, "basic skill")
                                         : At(_activeSkillMappedSkillIndexList, idx, "active skill");
}

SynergyInfo KelvaranAssetManager::GetSynergyInfo(SynergyAttribute attribute) const {
    return At(_synergyInfoList, static_cast<int32_t>(attribute), "synergy");
}

void KelvaranAssetManager::SetSynergyInfo(SynergyAttribute attribute, SynergyInfo info) {
    const auto idx = static_cast<size_t>(static_cast<int32_t>(attribute));
    if (static_cast<int32_t>(attribute) < 0) return;
    // Grows the list up to the attribute's number and fills the gap with default entries: setting
    // number 5 in a list of 3 makes it 6 long, with 3 and 4 still at their defaults.
    if (_synergyInfoList.size() <= idx) _synergyInfoList.resize(idx + 1);
    _synergyInfoList[idx] = std::move(info);
}

const SpriteAsset& KelvaranAssetManager::GetIconDic(std::string_view iconId) const {
    return AtKey(_iconDic, iconId, "icon");
}

bool KelvaranAssetManager::HasIcon(std::string_view iconId) const { return _iconDic.contains(std::string(iconId)); }

StageSpawnInfo KelvaranAssetManager::GetLevelSpawnInfo(std::string_view stageId) const {
    return AtKey(_stageSpawnInfoDic, stageId, "stage template");
}

bool KelvaranAssetManager::HasLevelSpawnInfo(std::string_view stageId) const {
    return _stageSpawnInfoDic.contains(std::string(stageId));
}

int32_t KelvaranAssetManager::GetHeroPoolNumber(int32_t heroIdx) const {
    // A result of 0 means the hero is in no summon pool.
    return At(_heroGroupNumbers, heroIdx, "hero");
}

const std::vector<int32_t>& KelvaranAssetManager::GetHeroIndicesByGroup(int32_t poolNumber) const {
    return At(_heroIndicesByGroupNum, poolNumber, "hero summon pool");
}

// ---- Formulas ----------------------------------------------------------------------------------

int32_t KelvaranAssetManager::GetUpgradeCount(int32_t currentLevel, int32_t maxLevel) {
    // Level 0 is tested first, so it costs 1 whatever maxLevel is. A result of 0 marks the end of
    // the upgrades, reached at maxLevel - 1. In between the count is half of the next level,
    // rounded down: level 9 gives 5, and from level 29 on the cap of 15 holds.
    if (currentLevel == 0) return 1;
    if (currentLevel + 1 == maxLevel) return 0;
    return std::min((currentLevel + 1) / 2, 15);
}

BigDecimal KelvaranAssetManager::GetEnemyPower(int32_t level, bool isBoss) const {
    // Needed before the clamp, which would otherwise get an upper bound of -1, below its lower
    // bound of 0.
    if (_enemyPowerList.empty()) {
        KelvaranTools::LogWarning("Enemy power table is empty; power 0 is used");
        return BigDecimal();
    }
    // Dungeon levels have no cap, the table does: a level past either end takes the nearest entry.
    const int64_t last = static_cast<int64_t>(_enemyPowerList.size()) - 1;
    // With 100 entries, level 250 becomes 99 and level -3 becomes 0. A changed level is logged
    // below.
    const int64_t index = std::clamp<int64_t>(level, 0, last);
    if (index != level) {
        KelvaranTools::LogWarning(fmt::format("Enemy power of level {} is not in the table; level {} is used", level, index));
    }
    const std::string& text = _enemyPowerList[static_cast<size_t>(index)];
    // Every entry was checked when the list was stored.
    const BigDecimal power = KelvaranTools::ParseCompressedString(text).value_or(BigDecimal());
    return BigDecimal(power.integerValue() * (isBoss ? 13 : 1) * power.sign());
}

std::vector<SpecBuff> KelvaranAssetManager::GetPropertyEquipSpecsWithLevel(PropertyType type, int32_t idx,
                                                                           int32_t level) const {
    switch (type) {
        case PropertyType::Weapon:
        // The stored value is multiplied by 100 at level 1 and by one more for each further level:
        // a stored 0.02 gives 2 at level 1 and 3 at level 51.
        case PropertyType::Armor: return Scaled(SpecsOf(type, idx), BigDecimal(level - 1 + 100));
        case PropertyType::Relic:
        // These keep their stored specs at any level; the level only counts in their holding
        // effect.
        case PropertyType::Wing: return SpecsOf(type, idx);
        case PropertyType::Hero: return GetHeroAttributePassiveSpecBuffs(idx, level);
        default: return {};
    }
}

std::vector<SpecBuff> KelvaranAssetManager::GetHeroAttributePassiveSpecBuffs(int32_t heroIdx, int32_t heroLevel) const {
    std::vector<SpecBuff> specs = SpecsOf(PropertyType::Hero, heroIdx);
    // Levels 0 and 1 both give 0.2, and level 11 gives 0.3. The value replaces the stored one and
    // is not multiplied with it, so the stored 0.2 is not counted twice.
    const BigDecimal value(0.2 + 0.01 * (std::max(1, heroLevel) - 1));
    for (SpecBuff& spec : specs) spec.buffValue = value;
    return specs;
}

std::vector<SpecBuff> KelvaranAssetManager::GetPropertyPassiveSpecsWithLevel(PropertyType type, int32_t idx,
                                                                             int32_t level, bool isJustView) const {
    // At level 0 there is no holding effect. With isJustView set, the specs of level 1 are
    // returned instead, because steps is then 0.
    if (level == 0 && !isJustView) return {};
    const int32_t steps = std::max(1, level) - 1;
    switch (type) {
        case PropertyType::Weapon:
        case PropertyType::Armor: return Scaled(SpecsOf(type, idx), HoldingFactor(10.0, 0.1, steps));
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
            // Skills have no spec rows of their own here: skill idx uses the weapon row with the
            // same index and grows like a weapon.
            return Scaled(SpecsOf(PropertyType::Weapon, idx), HoldingFactor(10.0, 0.1, steps));
        case PropertyType::Relic:
            // A relic gives two specs: its own first spec, unscaled, and the weapon spec of the
            // same index. At level 5 (4 steps) the weapon part is multiplied by 50 + 0.5 * 4 = 52.
            return {FirstSpecOf(PropertyType::Relic, idx),
                    Scaled(FirstSpecOf(PropertyType::Weapon, idx), HoldingFactor(50.0, 0.5, steps))};
        case PropertyType::Wing:
            // Built like the relic, but with the armour row of the same index as the growing part.
            return {FirstSpecOf(PropertyType::Wing, idx),
                    Scaled(FirstSpecOf(PropertyType::Armor, idx), HoldingFactor(50.0, 0.5, steps))};
        default: return {};
    }
}

BigDecimal KelvaranAssetManager::GetPropertyPassiveSpecValue(PropertyType type, int32_t idx, int32_t level,
                                                             int32_t heroTier) const {
    // Level 0 gives the value that changes nothing in the total: 1 for heroes, whose values are
    // multiplied, and 0 for the other types, whose values are added.
    if (level == 0) return type == PropertyType::Hero ? BigDecimal::One() : BigDecimal::Zero();
    const int32_t steps = level - 1;
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
        case PropertyType::Weapon:
            return FirstSpecOf(PropertyType::Weapon, idx).buffValue * HoldingFactor(10.0, 0.1, steps);
        case PropertyType::Armor:
            return FirstSpecOf(PropertyType::Armor, idx).buffValue * HoldingFactor(10.0, 0.1, steps);
        case PropertyType::Relic:
            // Only the growing weapon part is counted. The relic's own first spec, which
            // GetPropertyPassiveSpecsWithLevel lists as well, is not part of this number.
            return FirstSpecOf(PropertyType::Weapon, idx).buffValue * HoldingFactor(50.0, 0.5, steps);
        case PropertyType::Wing:
            return FirstSpecOf(PropertyType::Armor, idx).buffValue * HoldingFactor(50.0, 0.5, steps);
        // Heroes have a multiplier without a table row. Level 11 at tier 2 gives (1.1 + 0.1) * 1.1
        // * 1.1 = 1.452.
        case PropertyType::Hero: return BigDecimal(1.1 + 0.01 * steps) * BigDecimal(std::pow(1.1, heroTier));
    }
    return BigDecimal::Zero();
}

BigDecimal KelvaranAssetManager::GetTotalPropertyPassiveSpecValue(
    PropertyType type, std::span<const int32_t> levels,
    const std::function<int32_t(int32_t, int32_t)>& heroTier) const {
    const bool isHero = type == PropertyType::Hero;
    BigDecimal total = isHero ? BigDecimal::One() : BigDecimal::Zero();
    // The position in levels is the item index, and slot 0 is skipped, so callers must pass a span
    // with an unused first entry.
    for (size_t idx = 1; idx < levels.size(); ++idx) {
        const int32_t level = levels[idx];
        // heroTier is called with the hero index and the level minus 1, and only for heroes above
        // level 0. Without a callback the tier is 0.
        const int32_t tier = isHero && heroTier && level > 0 ? heroTier(static_cast<int32_t>(idx), level - 1) : 0;
        const BigDecimal value = GetPropertyPassiveSpecValue(type, static_cast<int32_t>(idx), level, tier);
        total = isHero ? total * value : total + value;
    }
    // Takes off the starting 1, so the result is the gain alone: two heroes at level 1 and tier 0
    // give 1.1 * 1.1 - 1 = 0.21, and no heroes give 0.
    return isHero ? total - BigDecimal::One() : total;
}

std::vector<SpecBuff> KelvaranAssetManager::GetTotalPropertyPassiveSpecList(
    PropertyType type, std::span<const int32_t> levels,
    const std::function<int32_t(int32_t, int32_t)>& heroTier) const {
    const BigDecimal value = GetTotalPropertyPassiveSpecValue(type, levels, heroTier);
    // The hero total is one multiplier on the player's power and needs no table row as a pattern.
    if (type == PropertyType::Hero) {
        return {SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier), -1, value,
                         SpecBuffCalcType::Multiply}};
    }
    PropertyType rowType = type;
    // The relic and wing totals are sums over weapon and armour rows, so the buff type must come
    // from those rows and not from the relic's or wing's own spec.
    if (type == PropertyType::Relic) rowType = PropertyType::Weapon;
    if (type == PropertyType::Wing) rowType = PropertyType::Armor;
    // Row 1 at level 1 serves only as a pattern for the kind of buff; its value is replaced below.
    // This stands for the whole type, so the first specs of its rows are expected to be of the
    // same kind.
    const auto first = GetPropertyPassiveSpecsWithLevel(rowType, 1, 1, false);
    SpecBuff spec = At(first, 0, fmt::format("holding spec of {}", EnumName(type)));
    spec.buffValue = value;
    return {spec};
}

SpecBuff KelvaranAssetManager::GetHeroPassiveSpecBuff(int32_t tier) {
    // Rises by 0.02 per tier from 0.03, with 0.03 extra at tier 7 only: tier 6 gives 0.15 and tier
    // 7 gives 0.20.
    const double value = 0.03 + 0.02 * tier + (tier == 7 ? 0.03 : 0.0);
    return SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Power), 0, BigDecimal(value),
                    SpecBuffCalcType::Multiply};
}

// Picks a fixed index by class. The element matters only for Warrior, which has separate results
// for Fire and Electric; an attribute that is not a listed class gives 0.
int32_t KelvaranAssetManager::GetHeroSpecialIdx(SynergyAttribute element, SynergyAttribute heroClass) {
    switch (heroClass) {
        case SynergyAttribute::Assassin: return 80;
        case SynergyAttribute::Warrior:
            if (element == SynergyAttribute::Fire) return 82;
            if (element == SynergyAttribute::Electric) return 83;
            return 81;
        case SynergyAttribute::Knight: return 84;
        case SynergyAttribute::Sorcerer: return 85;
        case SynergyAttribute::Warlock: return 86;
        case SynergyAttribute::Witch: return 87;
        case SynergyAttribute::Hunter: return 88;
        case SynergyAttribute::Sage: return 89;
        default: return 0;
    }
}

int32_t KelvaranAssetManager::GetMaxElemSkillIdx(SynergyAttribute element) {
    const auto number = static_cast<int32_t>(element);
    // Uses the enum numbers themselves: an element numbered n from Earth to Darkness gives 92 + n,
    // anything else 0. Renumbering the enum would therefore change the results.
    return number >= static_cast<int32_t>(SynergyAttribute::Earth) &&
                   number <= static_cast<int32_t>(SynergyAttribute::Darkness)
               ? 92 + number
               : 0;
}

std::string KelvaranAssetManager::GetRuneIconName(int32_t tier, int32_t type) {
    // Both numbers count from 1, with six types to a tier: tier 1 type 1 is "Runes_6", and tier 2
    // type 3 is "Runes_14".
    return fmt::format("Runes_{}", tier * 6 + type - 1);
}

std::string KelvaranAssetManager::GetRuneIconName(int32_t runeIdx) {
    // Splits a rune index that counts from 1 into tier and type: index 9 gives 8 / 6 + 1 = tier 2
    // and 8 % 6 + 1 = type 3. An index below 1 must be kept out by the caller.
    return GetRuneIconName((runeIdx - 1) / 6 + 1, (runeIdx - 1) % 6 + 1);
}

std::optional<std::string> KelvaranAssetManager::GetRuneIconName(std::string_view runeId) {
    const size_t at = runeId.find('_');
    if (at == std::string_view::npos) return std::nullopt;
    // Reads the part between the first underscore and the next one, or the end, so "A_9_2" gives
    // rune index 9. Without an underscore or a positive number the result is empty.
    const auto index = KelvaranTools::ParseInt(SplitText(runeId.substr(at + 1), '_')[0]);
    if (!index || *index < 1) return std::nullopt;
    return GetRuneIconName(*index);
}

const SpriteAsset& KelvaranAssetManager::GetRuneIcon(std::string_view runeId) const {
    const auto name = GetRuneIconName(runeId);
    // Throws for an ID that yields no icon name; a well-formed name that is not among the icons
    // throws in GetIconDic below.
    if (!name) Missing(fmt::format("rune icon for \"{}\"", runeId));
    return GetIconDic(*name);
}

}  // namespace Kelvaran::Core
