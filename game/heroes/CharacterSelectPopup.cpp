#include "game/heroes/CharacterSelectPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/SettingsStore.h"
#include "engine/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/frame/GameConfiguration.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

std::string InitFilter(int32_t positions) { return "1" + std::string(static_cast<size_t>(positions - 1), '0'); }

}  // namespace

void CharacterSelectPopup::OnPopUIStack() { XPopupButton::CloseFromBackKey(XPopupType::Character, *this); }

void CharacterSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    using Engine::UIFactory;
    Engine::Transform& panel = BuildFrame({1000.0f, 1700.0f});
    Engine::GameObject& list = UIFactory::Box(panel, "ListContainer", {0.5f, 0.4f}, {960, 1100});
    listContainerObj = &list;
    for (int32_t i = 0; i <= CORE_CONFIG::HERO_CNT; ++i) {
        CharacterSelectIndex& cell = CharacterSelectIndex::Build(list.transform(), i);
        if (i > 0) cell.SetCharacterSelectIndex(i);
        characterSelectIndices.emplace_back(&cell);
    }
    characterSelectIndices.front()->gameObject().SetActive(false);
    filteredObj = &UIFactory::Box(panel, "Filtered", {0.9f, 0.95f}, {40, 40});
    noHeroObj = &UIFactory::Box(panel, "NoHero", {0.5f, 0.5f}, {600, 80});
    mainNotification = &UIFactory::Box(panel, "MainNotification", {0.95f, 0.98f}, {40, 40});
    filteredObj->SetActive(false);
    noHeroObj->SetActive(false);
    mainNotification->SetActive(false);
}

void CharacterSelectPopup::OpenPopup(bool noAnim) {
    KelvaranPopup::OpenPopup(true, !noAnim);
    const KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    for (size_t h = 1; h < characterSelectIndices.size(); ++h) {
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) {
            cell->SetBackgroundColor(static_cast<int32_t>(h));
            cell->SetJoined(player.JoinedCharacter(static_cast<int32_t>(h)));
        }
    }
    UpdatePartyHeroIndices();
    UpdateAllUpgradableObjs();
    UpdateUpgradeAllButtonStatus();
    SortHeroes();
}

CharacterSelectIndex* CharacterSelectPopup::GetCharacterSelectIndex(int32_t heroIdx) const {
    if (heroIdx <= 0 || static_cast<size_t>(heroIdx) >= characterSelectIndices.size()) return nullptr;
    return characterSelectIndices[static_cast<size_t>(heroIdx)].Get();
}

void CharacterSelectPopup::UpdateAllUpgradableObjs() {
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) cell->UpdateUpgradableObj();
}

void CharacterSelectPopup::UpdateAllCharacterSelectIndexLevels() {
    for (size_t h = 1; h < characterSelectIndices.size(); ++h)
        if (CharacterSelectIndex* cell = characterSelectIndices[h].Get()) cell->UpdateLevelText();
}

bool CharacterSelectPopup::IsVisibleCharacterIndex(int32_t heroIdx) const {
    const CharacterSelectIndex* cell = GetCharacterSelectIndex(heroIdx);
    if (!cell) return false;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    return cell->isSummonTypeHero ||
           heroIdx == MonthlyPassManager::GetMonthlyPassHeroIdx(MonthlyPassManager::Instance().currentMonthlyPassIdx) ||
           holdings.GetPropertyLevel(PropertyType::Hero, heroIdx) >= 1 ||
           holdings.GetPropertyAmount(PropertyType::Hero, heroIdx) > 0;
}

bool CharacterSelectPopup::IsCurrentlyEnabledCharacterIndex(int32_t heroIdx) const {
    const CharacterSelectIndex* cell = GetCharacterSelectIndex(heroIdx);
    return cell && cell->gameObject().activeSelf();
}

void CharacterSelectPopup::SortHeroes() {
    struct Key {
        int32_t owned, inParty, level, pool, hero;
        auto operator<=>(const Key&) const = default;
    };
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    std::vector<Key> keys;
    for (size_t h = 1; h < characterSelectIndices.size(); ++h) {
        const auto hero = static_cast<int32_t>(h);
        const int32_t level = holdings.GetPropertyLevel(PropertyType::Hero, hero);
        const int32_t pool = KelvaranAssetManager::HasInstance() && hero < KelvaranAssetManager::Instance().GetChampCount()
                                 ? KelvaranAssetManager::Instance().GetHeroPoolNumber(hero)
                                 : 0;
        keys.push_back({level > 0 ? -1 : 0, player.JoinedCharacter(hero) ? -1 : 0, isSortLevelAsc ? level : -level, pool, hero});
    }
    std::sort(keys.begin(), keys.end());
    int32_t shown = 0;
    for (size_t p = 0; p < keys.size(); ++p) {
        CharacterSelectIndex* cell = GetCharacterSelectIndex(keys[p].hero);
        if (!cell) continue;
        cell->transform().SetSiblingIndex(static_cast<int>(p) + 1);
        const bool visible = IsVisibleCharacterIndex(keys[p].hero) && (!isOwnedOnly || keys[p].owned != 0) &&
                             (IsElemFilterSelected(0) || IsElemFilterSelected(static_cast<int32_t>(cell->elementalAttribute))) &&
                             (IsClassFilterSelected(0) || IsClassFilterSelected(static_cast<int32_t>(cell->classAttribute) - 10));
        cell->gameObject().SetActive(visible);
        shown += visible ? 1 : 0;
    }
    if (Engine::GameObject* filtered = filteredObj.Get())
        filtered->SetActive(isOwnedOnly || !IsElemFilterSelected(0) || !IsClassFilterSelected(0));
    if (Engine::GameObject* none = noHeroObj.Get()) none->SetActive(shown == 0);
    if (isHeroDetailShown && displayedHeroIdx > 0 && !IsCurrentlyEnabledCharacterIndex(displayedHeroIdx)) isHeroDetailShown = false;
}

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
    if (Engine::GameObject* badge = mainNotification.Get()) badge->SetActive(isUpgradeAllButtonShown);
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
