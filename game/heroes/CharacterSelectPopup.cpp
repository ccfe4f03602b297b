#include "game/heroes/CharacterSelectPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/SettingsStore.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/frame/GameConfiguration.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

std::string InitFilter(int32_t positions) { return "1" + std::string(static_cast<size_t>(positions - 1), '0'); }

}  // namespace

void CharacterSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    BuildFrame({270.0f, 460.0f});
}

void CharacterSelectPopup::OpenPopup(bool noAnim) { KelvaranPopup::OpenPopup(true, !noAnim); }

std::string CharacterSelectPopup::GetElemFilterInitStr() { return InitFilter(kElemFilterPositions); }

std::string CharacterSelectPopup::GetClassFilterInitStr() { return InitFilter(kClassFilterPositions); }

bool CharacterSelectPopup::IsValidFilterStr(std::string_view filterStr, int32_t positions) {
    return filterStr.size() == static_cast<size_t>(positions) &&
           std::all_of(filterStr.begin(), filterStr.end(), [](char c) { return c == '0' || c == '1'; });
}

bool CharacterSelectPopup::IsSelected(const std::string& filter, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < filter.size() && filter[static_cast<size_t>(position)] == '1';
}

std::string CharacterSelectPopup::Key(std::string_view suffix) const {
    const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
    return GameConfiguration::AccountKey(accountKey, suffix);
}

void CharacterSelectPopup::SetSortLevel(bool isAsc) {
    isSortLevelAsc = isAsc;
    GameConfiguration::account.heroFilterSortLevelAscending = isAsc;
    if (services_.settingsStore) services_.settingsStore->SetInt(Key(GameConfiguration::SUFFIX_HERO_FILTER_SORT_LEVEL), isAsc ? 1 : 0);
}

void CharacterSelectPopup::SetOwnedOnly(bool value) {
    isOwnedOnly = value;
    GameConfiguration::account.heroFilterOwnedOnly = value;
    if (services_.settingsStore) services_.settingsStore->SetInt(Key(GameConfiguration::SUFFIX_HERO_FILTER_OWNED_ONLY), value ? 1 : 0);
}

void CharacterSelectPopup::SetElemFilter(std::string_view filterStr) {
    if (IsValidFilterStr(filterStr, kElemFilterPositions)) {
        elemFilter = std::string(filterStr);
    } else {
        KelvaranTools::LogWarning(fmt::format("Hero element filter \"{}\" is damaged; all elements shown", filterStr));
        elemFilter = GetElemFilterInitStr();
    }
    GameConfiguration::account.heroFilterElem = elemFilter;
    if (services_.settingsStore) services_.settingsStore->SetString(Key(GameConfiguration::SUFFIX_HERO_FILTER_ELEM), elemFilter);
}

void CharacterSelectPopup::SetClassFilter(std::string_view filterStr) {
    if (IsValidFilterStr(filterStr, kClassFilterPositions)) {
        classFilter = std::string(filterStr);
    } else {
        KelvaranTools::LogWarning(fmt::format("Hero class filter \"{}\" is damaged; all classes shown", filterStr));
        classFilter = GetClassFilterInitStr();
    }
    GameConfiguration::account.heroFilterClass = classFilter;
    if (services_.settingsStore) services_.settingsStore->SetString(Key(GameConfiguration::SUFFIX_HERO_FILTER_CLASS), classFilter);
}

void CharacterSelectPopup::DisplayHeroDetail(int32_t heroIdx, bool isFull) {
    if (heroIdx <= 0 || heroIdx > CORE_CONFIG::HERO_CNT) return;
    displayedHeroIdx = heroIdx;
    isHeroDetailShown = true;
    isHeroDetailFull = isFull;
}

void CharacterSelectPopup::UpdateUpgradeAllButtonStatus() {
    isUpgradeAllButtonShown = KelvaranPropertyManager::Instance().IsPropertyUpgradable(PropertyType::Hero);
}

void CharacterSelectPopup::UpdatePartyHeroIndices() {
    const int32_t bestStage = KelvaranPlayerManager::Instance().bestStage;
    for (size_t slot = 0; slot < isPartySlotLocked.size(); ++slot) {
        isPartySlotLocked[slot] = bestStage < CORE_CONFIG::PARTY_OPEN_STAGE[slot];
    }
}

void CharacterSelectPopup::Init() {
    displayedHeroIdx = 0;
    isHeroDetailShown = false;
    isOwnedOnly = false;
    elemFilter = GetElemFilterInitStr();
    classFilter = GetClassFilterInitStr();
}

}  // namespace Kelvaran::Core
