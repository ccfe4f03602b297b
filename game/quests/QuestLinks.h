#pragma once

#include <functional>
#include <string>

namespace Kelvaran::Core {

class CharacterSelectPopup;
class ChangeLanguagePopup;
class ConditionalProductPopup;
class ContactPopup;
class DungeonSelectPopup;
class GrowthPopup;
class MissionPopup;
class OfflineRewardPopup;
class PopupPackagePopup;
class PropertyPopup;
class ShopPopup;
class SoulWeaponInventoryPopup;
class SynergyDetailPopup;
class UnlockPopup;

// What the quest managers, the guide quests, the tutorial and the progress pass ask of the world
// around them that has no manager of its own to reach or lies above them. The scene builder sets
// them; an empty link is skipped as noted per link.
struct QuestLinks {
    // SaveAndLoadManager.isAutoSaving: rows and badges follow data events only while it is true.
    // Empty: the save manager of the scene is asked, false when there is none.
    std::function<bool()> isAutoSaving;
    // AdManager.PlayRewardedAd for the ad point "DailyQuest": `done(true)` once the reward is earned
    // (at once when ads are removed), `done(false)` when no ad could be shown. Empty: an ad row
    // cannot be claimed (logged), so nothing is paid without its ad.
    std::function<void(std::function<void(bool earned)> done)> playRewardedAd;
    // The registry's screens they open, redraw or read; each answers null while empty.
    std::function<MissionPopup*()> missionPopup;                          // KelvaranPopupManager.missionPopup
    std::function<OfflineRewardPopup*()> offlineRewardPopup;              // KelvaranPopupManager.offlineRewardPopup
    std::function<GrowthPopup*()> growthPopup;                            // KelvaranPopupManager.growthPopup
    std::function<PropertyPopup*()> propertyPopup;                        // KelvaranPopupManager.propertyPopup
    std::function<ShopPopup*()> shopPopup;                                // KelvaranPopupManager.shopPopup
    std::function<DungeonSelectPopup*()> dungeonSelectPopup;              // KelvaranPopupManager.dungeonSelectPopup
    std::function<UnlockPopup*()> unlockPopup;                            // KelvaranPopupManager.unlockPopup
    std::function<SoulWeaponInventoryPopup*()> soulWeaponInventoryPopup;  // KelvaranPopupManager.soulWeaponInventoryPopup
    std::function<PopupPackagePopup*()> popupPackagePopup;                // KelvaranPopupManager.popupPackagePopup
    std::function<ConditionalProductPopup*()> conditionalProductPopup;    // KelvaranPopupManager.conditionalProductPopup
    std::function<ChangeLanguagePopup*()> changeLanguagePopup;            // KelvaranPopupManager.changeLanguagePopup
    std::function<ContactPopup*()> contactPopup;                          // KelvaranPopupManager.contactPopup
    std::function<SynergyDetailPopup*()> synergyDetailPopup;              // KelvaranPopupManager.synergyDetailPopup
    std::function<CharacterSelectPopup*()> characterSelectPopup;          // KelvaranPopupManager.characterSelectPopup
    // The live screens the tutorial shows at its end and after the developer's skip; each skipped
    // while empty. DailyRewardPopup.DisplayPopup when its CheckCanGetDailyReward holds at that time.
    std::function<void(const std::string& serverTime)> displayDailyReward;
    // RoutineEventPopup.OnClickOpenPopup while RoutineEventManager.IsEventInTime at that time.
    std::function<void(const std::string& serverTime)> openRoutineEvent;
    std::function<void()> refreshSpireLifeGuide;  // SpireLifeGuidePopup.RefreshAndUpdateNoti

    static QuestLinks& Current();
    static bool IsAutoSaving();
    // The popup registry's mission window; null when there is none.
    static MissionPopup* FindMissionPopup();
    // One of the registry's screens above, `QuestLinks::Find(&QuestLinks::propertyPopup)`; none
    // while its link is empty or the scene has no such screen.
    template <class Popup>
    static Popup* Find(std::function<Popup*()> QuestLinks::*link) {
        const std::function<Popup*()>& popup = Current().*link;
        return popup ? popup() : nullptr;
    }

    template <class F>
    void VisitLinks(F&& f) const {
        f("isAutoSaving", isAutoSaving);
        f("playRewardedAd", playRewardedAd);
        f("missionPopup", missionPopup);
        f("offlineRewardPopup", offlineRewardPopup);
        f("growthPopup", growthPopup);
        f("propertyPopup", propertyPopup);
        f("shopPopup", shopPopup);
        f("dungeonSelectPopup", dungeonSelectPopup);
        f("unlockPopup", unlockPopup);
        f("soulWeaponInventoryPopup", soulWeaponInventoryPopup);
        f("popupPackagePopup", popupPackagePopup);
        f("conditionalProductPopup", conditionalProductPopup);
        f("changeLanguagePopup", changeLanguagePopup);
        f("contactPopup", contactPopup);
        f("synergyDetailPopup", synergyDetailPopup);
        f("characterSelectPopup", characterSelectPopup);
        f("displayDailyReward", displayDailyReward);
        f("openRoutineEvent", openRoutineEvent);
        f("refreshSpireLifeGuide", refreshSpireLifeGuide);
    }
};

}  // namespace Kelvaran::Core
