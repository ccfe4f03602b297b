#include "game/gear/SoulWeaponManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Random.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/data/TextSplit.h"
#include "game/frame/ItemType.h"
#include "game/frame/PropertyType.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/StatHubLink.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PlayerOnlyBuff.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {


void SoulWeaponManager::OnCreate() { WFSingleton<SoulWeaponManager>::OnCreate(); }

std::string SoulWeaponManager::JoinSoulWeaponList(const std::vector<SoulWeapon>& weapons) {
    std::vector<std::string> parts;
    for (const auto& weapon : weapons) parts.push_back(weapon.GetFlattenedString());
    return fmt::format("{}", fmt::join(parts, ","));
}

std::vector<SoulWeapon> SoulWeaponManager::ParseSoulWeaponList(std::string_view text) {
    std::vector<SoulWeapon> weapons;
    for (std::string_view part : SplitText(text, ',')) {
        weapons.push_back(part == "_" ? SoulWeapon{} : SoulWeapon::ParseFlattenedString(part));
    }
    return weapons;
}

std::vector<SoulWeapon> SoulWeaponManager::GetNewEmptySoulWeapons(int32_t count) {
    return std::vector<SoulWeapon>(static_cast<size_t>(std::max(0, count)));
}

std::string SoulWeaponManager::GetInventoryString() const { return JoinSoulWeaponList(inventorySoulWeapons); }

std::string SoulWeaponManager::GetEquippedString() const { return JoinSoulWeaponList(equippedSoulWeapons); }

void SoulWeaponManager::SetEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    const auto slots = static_cast<size_t>(CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED);
    if (list.size() > slots) {
        KelvaranTools::LogWarning(fmt::format("Equipped soul weapons: {} slots cut to {}", list.size(), slots));
    }
    list.resize(slots);
    for (auto& weapon : list) {
        if (!weapon.IsEmpty()) weapon.ClampingSelf();
    }
    equippedSoulWeapons = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
}

void SoulWeaponManager::SetEquippedSoulWeapons(std::string_view text, bool isTrigger) {
    SetEquippedSoulWeapons(ParseSoulWeaponList(text), isTrigger);
}

void SoulWeaponManager::SetInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    for (auto& weapon : list) {
        if (!weapon.IsEmpty()) weapon.ClampingSelf();
    }
    inventorySoulWeapons = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyInventorySoulWeapons);
}

void SoulWeaponManager::SetInventorySoulWeapons(std::string_view text, bool isTrigger) {
    std::vector<SoulWeapon> list;
    if (text.find(',') != std::string_view::npos) {
        list = ParseSoulWeaponList(text);
    } else if (text.find('/') != std::string_view::npos) {
        list.push_back(SoulWeapon::ParseFlattenedString(text));
    }
    SetInventorySoulWeapons(std::move(list), isTrigger);
}

SoulWeapon SoulWeaponManager::GetEquippedSoulWeapon(int32_t heroIdx) const {
    if (heroIdx < 1 || heroIdx >= std::ssize(equippedSoulWeapons)) return SoulWeapon{};
    return equippedSoulWeapons[static_cast<size_t>(heroIdx)];
}

bool SoulWeaponManager::SetEquippedSoulWeapon(int32_t heroIdx, SoulWeapon weapon, bool isTrigger) {
    if (heroIdx < 1 || heroIdx >= std::ssize(equippedSoulWeapons)) {
        KelvaranTools::LogError(fmt::format("SetEquippedSoulWeapon: no hero {}", heroIdx));
        return false;
    }
    equippedSoulWeapons[static_cast<size_t>(heroIdx)] = std::move(weapon);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
    return true;
}

void SoulWeaponManager::SetSoulWeaponSummonCount(int32_t value, bool isTrigger) {
    soulWeaponSummonCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponSummonCount);
}

void SoulWeaponManager::SetSoulWeaponRerollCount(int32_t value, bool isTrigger) {
    soulWeaponRerollCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponRerollCount);
}

void SoulWeaponManager::SetSoulWeaponAdRerollCount(int32_t value, bool isTrigger) {
    soulWeaponAdRerollCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponAdRerollCount);
}

void SoulWeaponManager::ResetSoulWeaponRerollCount() {
    SetSoulWeaponRerollCount(CORE_CONFIG::SOUL_WEAPON_REROLL_COUNT, true);
}

void SoulWeaponManager::ResetSoulWeaponAdRerollCount() {
    SetSoulWeaponAdRerollCount(CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT, true);
}

bool SoulWeaponManager::UseSoulWeaponRerollCount() {
    if (soulWeaponRerollCount <= 0) return false;
    SetSoulWeaponRerollCount(soulWeaponRerollCount - 1, true);
    return true;
}

bool SoulWeaponManager::UseSoulWeaponAdRerollCount() {
    if (soulWeaponAdRerollCount <= 0) return false;
    SetSoulWeaponAdRerollCount(soulWeaponAdRerollCount - 1, true);
    return true;
}

SpecBuff SoulWeaponManager::UpdatePassiveSpecs(bool isRealApplySpec) {
    BigDecimal sum = BigDecimal::Zero();
    for (size_t hero = 1; hero < equippedSoulWeapons.size(); ++hero) {
        const SoulWeapon& weapon = equippedSoulWeapons[hero];
        if (!weapon.IsEmpty()) sum += weapon.GetPassiveSpecBuff().buffValue;
    }
    SpecBuff passive{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier), 0, sum,
                     SpecBuffCalcType::Multiply};
    if (isRealApplySpec && StatHubLink::AddBuff) StatHubLink::AddBuff(std::string(kPassiveKey), {passive});
    return passive;
}

void SoulWeaponManager::ApplyJoinedHeroEquippedSoulWeaponSpec(int32_t equippedPos) {
    if (!getJoinedPos || equippedPos < 0 || equippedPos >= std::ssize(equippedSoulWeapons)) return;
    const int32_t partyPos = getJoinedPos(equippedPos);
    if (partyPos < 0) return;
    StatHubLink::Apply(std::string(kJoinedEffectKey) + std::to_string(partyPos),
                       equippedSoulWeapons[static_cast<size_t>(equippedPos)].GetRealSpecBuffs());
}

void SoulWeaponManager::ApplyEquippedSoulWeaponSpec(int32_t equippedPos) {
    ApplyJoinedHeroEquippedSoulWeaponSpec(equippedPos);
    UpdatePassiveSpecs(true);
}

void SoulWeaponManager::ApplyAllEquippedSpecBuffs() {
    for (int32_t pos = 0; pos < std::ssize(equippedSoulWeapons); ++pos) ApplyEquippedSoulWeaponSpec(pos);
}

std::optional<std::string> SoulWeaponManager::GetSoulFireText(int32_t soulFireCount) {
    if (soulFireCount <= 0) return std::nullopt;
    if (soulFireCount >= 1000) return std::string("999+");
    return std::to_string(soulFireCount);
}

int32_t SoulWeaponManager::GetSoulWeaponSummonLevel(int32_t summonCount) {
    const auto& table = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL;
    for (size_t level = 1; level < table.size(); ++level) {
        if (summonCount < table[level]) return static_cast<int32_t>(level);
    }
    return static_cast<int32_t>(table.size());
}

SoulWeaponManager::SummonGauge SoulWeaponManager::GetSummonGauge(int32_t summonCount) {
    const auto& table = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL;
    SummonGauge gauge;
    gauge.level = GetSoulWeaponSummonLevel(summonCount);
    if (gauge.level >= static_cast<int32_t>(table.size())) {
        gauge.countText = "MAX";
        gauge.fill = 1.0f;
        gauge.isMax = true;
        return gauge;
    }
    const int32_t from = table[static_cast<size_t>(gauge.level - 1)];
    const int32_t span = table[static_cast<size_t>(gauge.level)] - from;
    gauge.countText = fmt::format("{} / {}", summonCount - from, span);
    gauge.fill = span > 0 ? static_cast<float>(summonCount - from) / static_cast<float>(span) : 1.0f;
    return gauge;
}

int32_t SoulWeaponManager::GetRandomTierBySummonLevel(int32_t soulWeaponSummonLevel) const {
    const float draw = Engine::Random::Value();
    float sum = 0.0f;
    for (int32_t tier = 1; tier <= CORE_CONFIG::SOUL_WEAPON_MAX_TIER; ++tier) {
        if (services_.getSoulSummonProb) sum += services_.getSoulSummonProb(soulWeaponSummonLevel, tier);
        if (draw <= sum) return tier;
    }
    return 1;
}

SoulWeapon SoulWeaponManager::GetNewRandomSoulWeapon(int32_t soulWeaponSummonLevel) const {
    constexpr int32_t kOptionTypes = 23;
    constexpr int32_t kKinds = 80;
    constexpr int32_t kGradeEnd = 100;
    const int32_t tier = GetRandomTierBySummonLevel(soulWeaponSummonLevel);
    std::vector<ItemOption> options;
    for (int32_t i = 0; i < SoulWeapon::GetSoulWeaponOptionCounts(tier); ++i) {
        const auto type = static_cast<ItemOptionType>(Engine::Random::Range(1, kOptionTypes + 1));
        options.emplace_back(type, Engine::Random::Range(0, kGradeEnd));
    }
    const int32_t idx = Engine::Random::Range(1, kKinds + 1);
    const int32_t powerGrade = Engine::Random::Range(0, kGradeEnd);
    const int32_t elemGrade = Engine::Random::Range(0, kGradeEnd);
    const int32_t classGrade = Engine::Random::Range(0, kGradeEnd);
    return SoulWeapon(idx, tier, 1, powerGrade, elemGrade, classGrade, std::move(options), false);
}

void SoulWeaponManager::IncreaseSoulWeaponSummonCount(int32_t value) {
    const auto top = static_cast<int32_t>(CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL.size());
    const int32_t lastCount = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL[static_cast<size_t>(top - 1)];
    constexpr int32_t kSummonsPerExtraLevel = 1000;
    constexpr int32_t kFirstOfferLevel = 10;
    const int32_t before = GetCurrentSummonLevel();
    const int32_t extraBefore = (soulWeaponSummonCount - lastCount) / kSummonsPerExtraLevel;
    SetSoulWeaponSummonCount(soulWeaponSummonCount + value, true);
    const int32_t after = GetCurrentSummonLevel();
    if (before < after && after >= kFirstOfferLevel) {
        if (services_.enrollSummonLevelOffer) services_.enrollSummonLevelOffer(after - (kFirstOfferLevel - 1));
    } else if (before == top && after == top) {
        const int32_t extraAfter = (soulWeaponSummonCount - lastCount) / kSummonsPerExtraLevel;
        if (extraBefore < extraAfter && services_.enrollSummonLevelOffer) {
            services_.enrollSummonLevelOffer(top + extraAfter - (kFirstOfferLevel - 1));
        }
    }
}

bool SoulWeaponManager::CanSummonSoulWeapon() const {
    return KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire) >= 1 &&
           std::ssize(inventorySoulWeapons) < CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY;
}

void SoulWeaponManager::UpdateSoulFireText() {
    const int32_t soulFire = KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire);
    soulFireCountText = GetSoulFireText(soulFire);
    const int32_t tutorials = services_.getFinishedBasicTutorials ? services_.getFinishedBasicTutorials() : 0;
    const int32_t bestStage = services_.getBestStage ? services_.getBestStage() : 0;
    isSoulFireHandShown = soulFire >= 1 && tutorials >= CORE_CONFIG::SOUL_WEAPON_UNLOCK_TUTORIAL_IDX &&
                          bestStage >= 10 && bestStage < CORE_CONFIG::SOUL_FIRE_HAND_HIDE_STAGE;
}

void SoulWeaponManager::UpdateNotifications() {
    isInventoryButtonNotificationShown = false;
    isViewAllHeroesNotificationShown = false;
    if (!inventoryPopup) return;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const auto& rows = inventoryPopup->heroRows;
    for (int32_t hero = 1; hero < std::ssize(rows); ++hero) {
        if (holdings.GetPropertyLevel(PropertyType::Hero, hero) <= 0) continue;
        const SoulWeaponInventoryPopup::HeroRow& row = rows[static_cast<size_t>(hero)];
        if (!row.weapon.IsEmpty() || !row.isInventoryAddButtonShown || !row.isInventoryAddButtonOn) continue;
        isInventoryButtonNotificationShown = true;
        if (!getJoinedPos || getJoinedPos(hero) < 0) isViewAllHeroesNotificationShown = true;
    }
}

void SoulWeaponManager::OnClickSoulFireButton() {
    if (CanSummonSoulWeapon()) {
        if (selectionPopup) selectionPopup->StartSelection();
        return;
    }
    if (std::ssize(inventorySoulWeapons) == CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY && services_.showErrorToast) {
        services_.showErrorToast("INVENTORY_IS_FULL");
    }
    if (inventoryPopup) inventoryPopup->OpenPopup();
}

void SoulWeaponManager::EarnSoulWeapon(const SoulWeapon& newSoulWeapon) {
    if (newSoulWeapon.IsEmpty() || std::ssize(inventorySoulWeapons) >= CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY) return;
    inventorySoulWeapons.push_back(newSoulWeapon);
    DataEvent::Trigger(DataEventType::ModifyInventorySoulWeapons);
}

void SoulWeaponManager::RemoveFromInventory(int32_t mappedPos, bool isTrigger) {
    if (!IsInventoryIndex(mappedPos)) {
        KelvaranTools::LogError(fmt::format("RemoveFromInventory: no inventory weapon {}", mappedPos));
        return;
    }
    inventorySoulWeapons.erase(inventorySoulWeapons.begin() + mappedPos);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyInventorySoulWeapons);
}

void SoulWeaponManager::RemoveFromEquip(int32_t equippedPos, bool isTrigger) {
    if (!IsHeroIndex(equippedPos)) {
        KelvaranTools::LogError(fmt::format("RemoveFromEquip: no hero {}", equippedPos));
        return;
    }
    equippedSoulWeapons[static_cast<size_t>(equippedPos)] = SoulWeapon{};
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
}

void SoulWeaponManager::EquipSoulWeapon(int32_t mappedPos, int32_t targetEquipPos, bool isTrigger) {
    if (!IsInventoryIndex(mappedPos) || !IsHeroIndex(targetEquipPos)) {
        KelvaranTools::LogError(fmt::format("EquipSoulWeapon: inventory {} onto hero {}", mappedPos, targetEquipPos));
        return;
    }
    equippedSoulWeapons[static_cast<size_t>(targetEquipPos)] = inventorySoulWeapons[static_cast<size_t>(mappedPos)];
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
    RemoveFromInventory(mappedPos, isTrigger);
}

void SoulWeaponManager::AfterMove(int32_t equippedPos, bool closeDetailWithSound) {
    if (services_.syncData) services_.syncData();
    ApplyEquippedSoulWeaponSpec(equippedPos);
    if (inventoryPopup) {
        inventoryPopup->UpdateAllSoulWeaponHeroIndices();
        inventoryPopup->ExitEquipMode();
    }
    if (services_.closeDetailPopup) services_.closeDetailPopup(closeDetailWithSound);
    if (services_.showStatGaps) services_.showStatGaps();
    UpdateNotifications();
}

void SoulWeaponManager::EquipSoulWeaponFromInventory(int32_t mappedPos, int32_t targetEquipPos) {
    if (!IsInventoryIndex(mappedPos) || !IsHeroIndex(targetEquipPos)) {
        KelvaranTools::LogError(
            fmt::format("EquipSoulWeaponFromInventory: inventory {} onto hero {}", mappedPos, targetEquipPos));
        return;
    }
    if (services_.noteStats) services_.noteStats();
    const SoulWeapon previous = equippedSoulWeapons[static_cast<size_t>(targetEquipPos)];
    EquipSoulWeapon(mappedPos, targetEquipPos, true);
    EarnSoulWeapon(previous);
    AfterMove(targetEquipPos, true);
}

void SoulWeaponManager::UnEquipSoulWeaponFromEquip(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos) || equippedSoulWeapons[static_cast<size_t>(equippedPos)].IsEmpty()) return;
    if (services_.noteStats) services_.noteStats();
    if (std::ssize(inventorySoulWeapons) >= CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY) {
        if (services_.showErrorToast) services_.showErrorToast("INVENTORY_IS_FULL");
        return;
    }
    EarnSoulWeapon(equippedSoulWeapons[static_cast<size_t>(equippedPos)]);
    RemoveFromEquip(equippedPos, true);
    AfterMove(equippedPos, true);
}

bool SoulWeaponManager::IsAskDecompositionRarityWarning(int32_t tier) const {
    const int32_t level = GetCurrentSummonLevel();
    if (level <= 1) return false;
    if (level == 2) return tier >= 2;
    if (level <= 5) return tier >= 3;
    if (level <= 10) return tier >= 4;
    if (level <= 19) return tier >= 5;
    return tier >= 6;
}

void SoulWeaponManager::DecompositionFromInventory(int32_t mappedPos) {
    if (!IsInventoryIndex(mappedPos)) return;
    const int32_t tier = inventorySoulWeapons[static_cast<size_t>(mappedPos)].tier;
    if (IsAskDecompositionRarityWarning(tier) && services_.askConfirm) {
        services_.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, mappedPos] { DecompositionFromInventoryInner(mappedPos); });
        return;
    }
    DecompositionFromInventoryInner(mappedPos);
}

void SoulWeaponManager::DecompositionFromEquipped(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos)) return;
    const int32_t tier = equippedSoulWeapons[static_cast<size_t>(equippedPos)].tier;
    if (IsAskDecompositionRarityWarning(tier) && services_.askConfirm) {
        services_.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, equippedPos] { DecompositionFromEquipInner(equippedPos); });
        return;
    }
    DecompositionFromEquipInner(equippedPos);
}

namespace {
// Soul powder is held as a 32-bit item count; a far-levelled weapon's amount is capped there.
int32_t PowderToEarn(int64_t amount) {
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

void SoulWeaponManager::DecompositionFromInventoryInner(int32_t mappedPos) {
    if (!IsInventoryIndex(mappedPos)) return;
    const int32_t amount = PowderToEarn(inventorySoulWeapons[static_cast<size_t>(mappedPos)].GetDecompositionAmount());
    RemoveFromInventory(mappedPos, true);
    KelvaranPropertyManager::Instance().EarnItem(ItemType::SoulPowder, amount);
    if (services_.syncData) services_.syncData();
    if (inventoryPopup) {
        inventoryPopup->UpdateSoulPowderUI();
        inventoryPopup->UpdateAllSoulWeaponHeroIndices();
    }
    if (services_.showSoulPowderReward) services_.showSoulPowderReward(amount);
    if (services_.closeDetailPopup) services_.closeDetailPopup(true);
    UpdateNotifications();
}

void SoulWeaponManager::DecompositionFromEquipInner(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos) || equippedSoulWeapons[static_cast<size_t>(equippedPos)].IsEmpty()) return;
    if (services_.noteStats) services_.noteStats();
    const int32_t amount = PowderToEarn(equippedSoulWeapons[static_cast<size_t>(equippedPos)].GetDecompositionAmount());
    RemoveFromEquip(equippedPos, true);
    KelvaranPropertyManager::Instance().EarnItem(ItemType::SoulPowder, amount);
    if (inventoryPopup) inventoryPopup->UpdateSoulPowderUI();
    if (services_.showSoulPowderReward) services_.showSoulPowderReward(amount);
    AfterMove(equippedPos, false);
}

SoulWeapon* SoulWeaponManager::GetStoredSoulWeapon(bool isEquipped, int32_t pos) {
    SoulWeapon* weapon = nullptr;
    if (isEquipped && IsHeroIndex(pos)) weapon = &equippedSoulWeapons[static_cast<size_t>(pos)];
    if (!isEquipped && IsInventoryIndex(pos)) weapon = &inventorySoulWeapons[static_cast<size_t>(pos)];
    return weapon && !weapon->IsEmpty() ? weapon : nullptr;
}

bool SoulWeaponManager::UpgradeSoulWeapon(bool isEquipped, int32_t pos, bool applySpec, bool isTrigger) {
    SoulWeapon* weapon = GetStoredSoulWeapon(isEquipped, pos);
    if (!weapon) return false;
    ++weapon->level;
    if (isEquipped && applySpec) ApplyEquippedSoulWeaponSpec(pos);
    DataEvent::TriggerIf(isTrigger,
                         isEquipped ? DataEventType::ModifyEquippedSoulWeapons : DataEventType::ModifyInventorySoulWeapons);
    return true;
}

}  // namespace Kelvaran::Core
