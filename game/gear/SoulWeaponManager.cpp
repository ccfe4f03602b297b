#include "game/gear/SoulWeaponManager.h"

#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/data/TextSplit.h"
#include "game/gear/StatHubLink.h"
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

}  // namespace Kelvaran::Core
