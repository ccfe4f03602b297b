/*
 * Keeps dungeon levels, entry keys and ad entries in three lists indexed by DungeonType, and
 * applies the rules for spending, earning and refilling them. Single entries are reached through
 * Entry, which logs and returns null for an unknown kind, while whole lists are padded before they
 * replace the old ones. A change is written first, then announced by a data event if the caller
 * asks; spending and earning also send a before and after record to the telemetry. The functions
 * in services_ may be unset, so each is tested before it is called.
 */
#include "game/stage/DungeonManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

#include "engine/core/GameObject.h"
#include "game/common/CORE_CONFIG.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

// Distance between a dungeon's number and its battle type's: kind 0 is battle type 3 and kind 6 is
// battle type 9.
constexpr int32_t kBattleTypeOffset = 3;
constexpr int32_t kMineRewardMultiplier = 1000;
constexpr int32_t kMineRewardLevelOffset = 5;
constexpr int32_t kOtherRewardBase = 1000;
constexpr int32_t kOtherRewardPerLevel = 20;
constexpr int32_t kOfferFromDifficulty = 10;
constexpr int kAutoButtonSound = 20;

void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The entry of a kind; nothing for a value outside DungeonType.
int32_t* Entry(std::vector<int32_t>& list, DungeonType dungeonType) {
    // A negative kind becomes a huge index here, but the test below refuses it before the list is
    // read.
    const auto index = static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType));
    if (!Wrenfold::Tools::IsDefined(dungeonType) || index >= list.size()) {
        KelvaranTools::LogError(fmt::format("DungeonManager: {} is not a dungeon kind", static_cast<int>(dungeonType)));
        return nullptr;
    }
    // The pointer reaches into the vector, so it holds only until that list is resized or
    // replaced.
    return &list[index];
}

// Only lengthens: a list of 4 gets three zeros, while one longer than 7 keeps its extra entries.
void PadToKinds(std::vector<int32_t>& list) {
    if (list.size() < static_cast<size_t>(DungeonManager::kDungeonCount)) list.resize(DungeonManager::kDungeonCount, 0);
}


}  // namespace

void DungeonManager::OnCreate() { WFSingleton<DungeonManager>::OnCreate(); }

// There is no range test: battle type 0 gives kind -3. A caller has to pass the result through a
// check such as the one in Entry.
DungeonType DungeonManager::GetDungeonType(BattleType battleType) {
    return static_cast<DungeonType>(Wrenfold::Tools::ToInt(battleType) - kBattleTypeOffset);
}

BattleType DungeonManager::GetBattleType(DungeonType dungeonType) {
    return static_cast<BattleType>(Wrenfold::Tools::ToInt(dungeonType) + kBattleTypeOffset);
}

int32_t DungeonManager::GetDungeonAvailableLastTypeIndex(int32_t bestStage) {
    int32_t last = -1;
    for (int32_t i = 0; i < kDungeonCount; ++i) {
        // The walk does not stop at a locked kind, so the highest unlocked index wins even if the
        // stages are not in rising order.
        if (CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(i)] <= bestStage) last = i;
    }
    return last;
}

int32_t DungeonManager::GetDungeonOpened() const {
    const int32_t progress = services_.getGuideQuestProgress ? services_.getGuideQuestProgress() : 0;
    // Starting at 1 makes kind 0 count as open without reading its unlock stage, even when no
    // progress link is set. The walk ends at the first stage not reached: if those of kinds 1 and
    // 2 are reached and that of kind 3 is not, i stops at 3 and the result is 2.
    int32_t i = 1;
    while (i < kDungeonCount && progress >= CORE_CONFIG::DUNGEON_UNLOCK_STAGE[static_cast<size_t>(i)]) ++i;
    return i - 1;
}

void DungeonManager::OnClickEnableAutoButton() {
    EnableAutoDungeon(true);
    if (services_.showInfoToast) services_.showInfoToast("AUTO_DUNGEON_ON_TOAST");
    KelvaranAudioManager::Instance().PlayUiSound(kAutoButtonSound);
}

void DungeonManager::OnClickDisableAutoButton() {
    EnableAutoDungeon(false);
    if (services_.showInfoToast) services_.showInfoToast("AUTO_DUNGEON_OFF_TOAST");
    KelvaranAudioManager::Instance().PlayUiSound(kAutoButtonSound);
}

// Gives no toast or sound, so other code can change the switch with its own feedback, as the
// result popup's stop button does.
void DungeonManager::EnableAutoDungeon(bool value) {
    isAutoDungeon = value;
    SetShown(hud.autoDungeonOnStatusObj, value);
    SetShown(hud.autoDungeonOffStatusObj, !value);
}

void DungeonManager::CheckAndShowAutoDungeonButtons(BattleType currentBattleType) {
    const DungeonType dungeonType = GetDungeonType(currentBattleType);
    const int32_t* keys = Entry(dungeonRemainingCounts, dungeonType);
    const int32_t* ads = Entry(dungeonAdRemainingCounts, dungeonType);
    // A battle type that maps to no dungeon kind ends here, with the group hidden.
    if (!keys || !ads) {
        ShowAutoDungeonButtons(false);
    } else if (*keys > 0) {
        ShowAutoDungeonButtons(true);
    } else {
        // An unset isAdRemoved link counts as ads not removed.
        ShowAutoDungeonButtons(*ads > 0 && services_.isAdRemoved && services_.isAdRemoved());
    }
}

void DungeonManager::ShowAutoDungeonButtons(bool value) {
    isAutoDungeonButtonsShown = value;
    SetShown(hud.autoDungeonObjsWrapper, value);
}

bool DungeonManager::CheckDungeonCount(DungeonType dungeonType) {
    const int32_t* keys = Entry(dungeonRemainingCounts, dungeonType);
    // An unknown kind is answered like an empty count, with the toast and false.
    if (keys && *keys > 0) return true;
    if (services_.showErrorToast) services_.showErrorToast("NOT_ENOUGH_DUNGEON_KEY");
    return false;
}

bool DungeonManager::CheckDungeonAdCount(DungeonType dungeonType) {
    const int32_t* ads = Entry(dungeonAdRemainingCounts, dungeonType);
    if (ads && *ads > 0) return true;
    if (services_.showErrorToast) services_.showErrorToast("RUN_OUT_AD");
    return false;
}

bool DungeonManager::CheckAndUseDungeonCount(DungeonType dungeonType, ChangeSourceType changeSourceType) {
    // The check has to come first, because UseDungeonKey does not refuse an empty count but clamps
    // it at 0.
    if (!CheckDungeonCount(dungeonType)) return false;
    UseDungeonKey(dungeonType, 1, changeSourceType, true);
    return true;
}

bool DungeonManager::CheckAndUseDungeonAdCount(DungeonType dungeonType, ChangeSourceType changeSourceType) {
    if (!CheckDungeonAdCount(dungeonType)) return false;
    UseDungeonAdRemainingCount(dungeonType, 1, changeSourceType, true);
    return true;
}

void DungeonManager::ResetAllDungeonKeys(bool isTrigger) {
    bool changed = false;
    // Each kind is refilled with its own event off, so that one event can cover them all. The |=
    // calls the reset on each pass, whereas a short-circuiting || would skip the remaining kinds
    // after the first change.
    for (int32_t i = 0; i < kDungeonCount; ++i) changed |= ResetDungeonKeys(static_cast<DungeonType>(i), false);
    DataEvent::TriggerIf(isTrigger && changed, DataEventType::ModifyDungeonRemainingCounts);
}

void DungeonManager::ResetAllDungeonAdRemainingCounts(bool isTrigger) {
    bool changed = false;
    for (int32_t i = 0; i < kDungeonCount; ++i) {
        changed |= ResetDungeonAdRemainingCounts(static_cast<DungeonType>(i), false);
    }
    DataEvent::TriggerIf(isTrigger && changed, DataEventType::ModifyDungeonAdRemainingCounts);
}

bool DungeonManager::ResetDungeonKeys(DungeonType dungeonType, bool isTrigger) {
    int32_t* keys = Entry(dungeonRemainingCounts, dungeonType);
    // A count at or above the maximum is left alone, so keys earned on top survive the refill:
    // with a maximum of 3, 1 becomes 3 and 5 stays 5. False tells the caller that nothing changed.
    if (!keys || *keys >= CORE_CONFIG::DUNGEON_TRY_MAX_COUNT) return false;
    *keys = CORE_CONFIG::DUNGEON_TRY_MAX_COUNT;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonRemainingCounts);
    return true;
}

bool DungeonManager::ResetDungeonAdRemainingCounts(DungeonType dungeonType, bool isTrigger) {
    int32_t* ads = Entry(dungeonAdRemainingCounts, dungeonType);
    // The same rule as for keys, with the ad maximum: at 2, an entry count of 0 becomes 2 and a
    // count of 2 reports no change.
    if (!ads || *ads >= CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT) return false;
    *ads = CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonAdRemainingCounts);
    return true;
}

// One maximum serves all kinds, so the argument is not read.
int32_t DungeonManager::GetCurrentDungeonMaxCount(DungeonType /*dungeonType*/) const {
    return CORE_CONFIG::DUNGEON_TRY_MAX_COUNT;
}

// Mine pays 1000 times the gold computed for a level 5 above its enemy level. The other kinds grow
// in a straight line: difficulty 10 gives 1000 + 20 * 10 = 1200. The sums are made in big
// integers, so a high level does not overflow.
mpz_class DungeonManager::GetCurrentDungeonReward(DungeonType dungeonType, int32_t difficulty) const {
    if (dungeonType == DungeonType::Mine) {
        const int32_t level =
            KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Mine, difficulty) + kMineRewardLevelOffset;
        return kMineRewardMultiplier * KelvaranLevelManager::Instance().CalculateGoldByLevelInForce(level, true);
    }
    return mpz_class(kOtherRewardBase) + mpz_class(kOtherRewardPerLevel) * difficulty;
}

int32_t DungeonManager::GetTotalDungeonLevels() const {
    return std::accumulate(dungeonLevels.begin(), dungeonLevels.end(), 0);
}

void DungeonManager::SetDungeonLevels(std::vector<int32_t> list, bool isTrigger) {
    // Padding comes before the move, so a short list never replaces a full one and Entry finds
    // each of the 7 kinds.
    PadToKinds(list);
    dungeonLevels = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonLevels);
}

// Stores the level as given, even if it is lower than the old one; a caller that wants only
// progress has to compare first, as the result popup does.
void DungeonManager::SetDungeonLevel(DungeonType dungeonType, int32_t level, bool isTrigger) {
    int32_t* entry = Entry(dungeonLevels, dungeonType);
    if (!entry) return;
    *entry = level;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonLevels);
}

void DungeonManager::SetDungeonRemainingCounts(std::vector<int32_t> list, bool isTrigger) {
    PadToKinds(list);
    dungeonRemainingCounts = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonRemainingCounts);
}

void DungeonManager::SetDungeonAdRemainingCounts(std::vector<int32_t> list, bool isTrigger) {
    PadToKinds(list);
    dungeonAdRemainingCounts = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonAdRemainingCounts);
}

void DungeonManager::EarnDungeonKey(DungeonType dungeonType, int32_t amount, ChangeSourceType changeSourceType,
                                    bool isTrigger) {
    int32_t* keys = Entry(dungeonRemainingCounts, dungeonType);
    if (!keys) return;
    const int32_t before = *keys;
    *keys += amount;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonRemainingCounts, std::to_string(Wrenfold::Tools::ToInt(dungeonType)));
    SendKeyChange(dungeonType, changeSourceType, before, *keys, false);
}

// A count never goes below 0, whatever a caller or a downloaded list asks.
void DungeonManager::UseDungeonKey(DungeonType dungeonType, int32_t amount, ChangeSourceType changeSourceType,
                                   bool isTrigger) {
    int32_t* keys = Entry(dungeonRemainingCounts, dungeonType);
    if (!keys) return;
    const int32_t before = *keys;
    // With 1 key held and 3 asked, this warns, the count becomes 0 and the record shows a change
    // of -1, which is what was really taken.
    if (amount > before) KelvaranTools::LogWarning(fmt::format("UseDungeonKey: {} keys asked, {} held", amount, before));
    *keys = std::max(0, before - amount);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonRemainingCounts);
    SendKeyChange(dungeonType, changeSourceType, before, *keys, false);
}

void DungeonManager::UseDungeonAdRemainingCount(DungeonType dungeonType, int32_t amount,
                                                ChangeSourceType changeSourceType, bool isTrigger) {
    int32_t* ads = Entry(dungeonAdRemainingCounts, dungeonType);
    if (!ads) return;
    const int32_t before = *ads;
    if (amount > before) {
        KelvaranTools::LogWarning(fmt::format("UseDungeonAdRemainingCount: {} entries asked, {} left", amount, before));
    }
    *ads = std::max(0, before - amount);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyDungeonAdRemainingCounts);
    // The last argument marks the record as ad entries, since keys and ad entries share one record
    // type.
    SendKeyChange(dungeonType, changeSourceType, before, *ads, true);
}

void DungeonManager::SendKeyChange(DungeonType dungeonType, ChangeSourceType source, int32_t before,
                                   int32_t after, bool isAd) {
    if (!services_.sendDungeonKeyChangedLog) return;
    // The change is worked out from the two counts, so the three numbers always agree: 3 before
    // and 2 after give -1.
    services_.sendDungeonKeyChangedLog(DungeonKeyChange{.dungeonName = Wrenfold::Tools::EnumName(dungeonType),
                                                        .sourceName = Wrenfold::Tools::EnumName(source),
                                                        .before = before,
                                                        .change = after - before,
                                                        .after = after,
                                                        .isAd = isAd});
}

bool DungeonManager::ShowConditionalProduct(DungeonType dungeonType, int32_t difficulty) {
    if (difficulty < kOfferFromDifficulty) return false;
    // Without the offers' enrolment nothing is offered, and the answer says so.
    if (!services_.enrollConditionalProduct) return false;
    const int32_t kind = Wrenfold::Tools::ToInt(dungeonType);
    // Sanctuary is enrolled under source 0; the other kinds use their battle type's number.
    const int32_t source = dungeonType == DungeonType::Sanctuary ? 0 : kind + kBattleTypeOffset;
    // Integer division groups the levels: with a term of 10, levels 10 to 19 give step 1 and level
    // 25 gives step 2.
    services_.enrollConditionalProduct(source, difficulty / CORE_CONFIG::DUNGEON_DIFFICULTY_STAGE_TERM);
    if (services_.setHasEnrolledNewConditionalProduct) services_.setHasEnrolledNewConditionalProduct(true);
    return true;
}

}  // namespace Kelvaran::Core
