#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/heroes/CharacterSelectIndex.h"
#include "game/ui/KelvaranPopup.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

// The hero roster's filter state, kept per account in the settings store: the level sort order,
// owned-only, and the element and class filters (one character per filter position, "1" selected,
// position 0 is "all").
class CharacterSelectPopup : public KelvaranPopup {
public:
    static constexpr int32_t kElemFilterPositions = 11;
    static constexpr int32_t kClassFilterPositions = 9;

    struct Services {
        Engine::SettingsStore* settingsStore = nullptr;
        std::function<std::string()> getAccountKey;
    };

    void SetServices(Services services) { services_ = std::move(services); }
    void OnCreate() override;
    // The back key closes the popup through its footer button.
    void OnPopUIStack() override;
    // Opens the roster, without its open animation when noAnim.
    void OpenPopup(bool noAnim);
    using KelvaranPopup::OpenPopup;

    bool isSortLevelAsc = false;
    bool isOwnedOnly = false;
    std::string elemFilter = GetElemFilterInitStr();
    std::string classFilter = GetClassFilterInitStr();

    // "1" and a "0" for each further position.
    static std::string GetElemFilterInitStr();
    static std::string GetClassFilterInitStr();
    // A filter text of exactly that many "0" / "1" characters.
    static bool IsValidFilterStr(std::string_view filterStr, int32_t positions);

    void SetSortLevel(bool isAsc);
    void SetOwnedOnly(bool value);
    // A text of another length or with other characters is logged and the initial text used.
    void SetElemFilter(std::string_view filterStr);
    void SetClassFilter(std::string_view filterStr);
    bool IsElemFilterSelected(int32_t position) const { return IsSelected(elemFilter, position); }
    bool IsClassFilterSelected(int32_t position) const { return IsSelected(classFilter, position); }

    // The detail of a hero; in full mode with its level-up and memory-of-hero buttons.
    void DisplayHeroDetail(int32_t heroIdx, bool isFull);
    int32_t displayedHeroIdx = 0;
    bool isHeroDetailShown = false;
    bool isHeroDetailFull = false;
    // The upgrade-all button and the roster badge: shown when any hero can level up.
    void UpdateUpgradeAllButtonStatus();
    bool isUpgradeAllButtonShown = false;
    // The party slots, locked below their opening stage.
    void UpdatePartyHeroIndices();
    std::array<bool, 3> isPartySlotLocked{};

    // Back to the state of a new visit: no focus, all selected, owned-only off.
    void Init();

    // The cells by hero index (cell 0 holds no hero), in the list container.
    std::vector<Engine::Handle<CharacterSelectIndex>> characterSelectIndices;
    Engine::Handle<Engine::GameObject> listContainerObj, filteredObj, noHeroObj, mainNotification;
    // Heroes the roster lists at all: summon heroes, the current monthly pass's hero, and heroes
    // owned or with copies.
    bool IsVisibleCharacterIndex(int32_t heroIdx) const;
    bool IsCurrentlyEnabledCharacterIndex(int32_t heroIdx) const;
    // Owned first, party members first among them, then level (by the sort order), summon pool and
    // index; filtered cells hidden.
    void SortHeroes();
    void UpdateAllUpgradableObjs();
    void UpdateAllCharacterSelectIndexLevels();
    CharacterSelectIndex* GetCharacterSelectIndex(int32_t heroIdx) const;

private:
    static bool IsSelected(const std::string& filter, int32_t position);
    std::string Key(std::string_view suffix) const;

    Services services_;
};

}  // namespace Kelvaran::Core
