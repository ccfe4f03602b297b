#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/common/SummonType.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

class CharacterSelectPopup;
class PropertyPopup;
class UpgradeResultPopup;

// What the hero screens and managers ask of the save layer, the account and the folders above
// them: writing the save file, uploading, the account's key and nickname, the registry's screens,
// the shop's summon tab, the progress gates, the routine event and the roster's soul weapons.
// Everything else they reach directly. The scene builder links each one (HeroesWiring, the soul
// weapons GearWiring); the save and account links have no neutral default, the others answer null
// or 0, or are skipped, while empty.
struct HeroesLinks {
    std::function<void()> syncData;
    std::function<void()> uploadToServer;
    // The account key in front of the per-account settings.
    std::function<std::string()> accountKey;
    std::function<std::string()> nickName;
    Engine::SettingsStore* settingsStore = nullptr;
    std::function<CharacterSelectPopup*()> characterSelectPopup;  // KelvaranPopupManager.characterSelectPopup
    std::function<PropertyPopup*()> propertyPopup;                // KelvaranPopupManager.propertyPopup
    std::function<UpgradeResultPopup*()> upgradeResultPopup;      // KelvaranPopupManager.upgradeResultPopup
    std::function<void(SummonType)> openSummonTab;                // ShopPopup.OpenSummonTab
    std::function<int32_t()> basicTutorialCount;                  // GuideTutorialManager.currentBasicTutorialIdx
    std::function<int32_t()> guideQuestProgress;                  // GuideQuestManager.guideQuestProgress
    // The hero of the current monthly pass (MonthlyPassManager.GetMonthlyPassHeroIdx).
    std::function<int32_t()> monthlyPassHeroIdx;
    // RoutineEventManager.RecalculateCurrentBonus, once the synergies changed.
    std::function<void()> recalculateRoutineBonus;
    // The soul-weapon icons beside the roster's party row belong to the gear, whose wiring builds
    // them there (SoulWeaponViewSlots.UpdatePlayerInfoViewSoulWeaponViewIcons).
    std::function<void()> updateSoulWeaponViewIcons;

    static HeroesLinks& Current();

    // One of the registry's screens above, `HeroesLinks::Find(&HeroesLinks::propertyPopup)`; none
    // while its link is empty or the scene has no such screen.
    template <class Popup>
    static Popup* Find(std::function<Popup*()> HeroesLinks::*link) {
        const std::function<Popup*()>& popup = Current().*link;
        return popup ? popup() : nullptr;
    }

    // The calls a screen makes; each of the first two logs when its link is missing.
    void SyncData() const;
    void UploadToServer() const;
    std::string AccountKey() const;
    std::string NickName() const;
    void OpenSummonTab(SummonType type) const;
    int32_t BasicTutorialCount() const;
    int32_t GuideQuestProgress() const;
    int32_t MonthlyPassHeroIdx() const;
    void RecalculateRoutineBonus() const;
    void UpdateSoulWeaponViewIcons() const;

    template <class F>
    void VisitLinks(F&& f) const {
        f("syncData", syncData);
        f("uploadToServer", uploadToServer);
        f("accountKey", accountKey);
        f("nickName", nickName);
        f("settingsStore", settingsStore);
        f("characterSelectPopup", characterSelectPopup);
        f("propertyPopup", propertyPopup);
        f("upgradeResultPopup", upgradeResultPopup);
        f("openSummonTab", openSummonTab);
        f("basicTutorialCount", basicTutorialCount);
        f("guideQuestProgress", guideQuestProgress);
        f("monthlyPassHeroIdx", monthlyPassHeroIdx);
        f("recalculateRoutineBonus", recalculateRoutineBonus);
        f("updateSoulWeaponViewIcons", updateSoulWeaponViewIcons);
    }
};

}  // namespace Kelvaran::Core
