#pragma once

#include <functional>
#include <vector>

namespace Kelvaran::Core {

class ConfirmPopup;
class InfoPopup;
class KelvaranPopup;
class NetworkCheckPopup;
class SliderPopup;

// What the UI manager asks of the rest of the game. Each owner sets its entries when its
// manager is created; an entry left empty answers false, 0 or nothing.
struct UIManagerServices {
    // Gates of the back key and of the power-save countdown.
    std::function<bool()> isAutoSaving;            // SaveAndLoadManager.isAutoSaving
    std::function<bool()> isStageBattle;           // the running battle is a Stage battle
    std::function<bool()> isSplashCanvasActive;    // the splash screen is showing
    std::function<bool()> isGoToBattleFromTitle;   // TitleManager.isGoToBattleFromTitle
    std::function<bool()> isTutorialShowing;       // GuideTutorialManager.isTutorialIng

    // The registry's shared popups, which every screen may open (the confirmation also serves the
    // quit prompt), and the game's exit.
    std::function<ConfirmPopup*()> confirmPopup;            // KelvaranPopupManager.confirmPopup
    std::function<InfoPopup*()> infoPopup;                  // KelvaranPopupManager.infoPopup
    std::function<NetworkCheckPopup*()> networkCheckPopup;  // KelvaranPopupManager.networkCheckPopup
    std::function<SliderPopup*()> sliderPopup;              // KelvaranPopupManager.sliderPopup
    std::function<void()> exitGame;                         // GameManager.ExitGame

    // Power save.
    std::function<bool()> isPowerSaving;           // PowerSaveManager.isPowerSaving
    std::function<bool()> isAutoPowerSave;         // PowerSaveManager.isAutoPowerSave
    std::function<bool()> isScenarioPlaying;       // ConditionalProductManager.isScenarioPlaying
    std::function<void()> powerSaveOn;             // PowerSaveManager.PowerSaveOn

    // The figure of the character-loading screen.
    std::function<std::vector<int>()> joinedCharacterNameTypes;  // KelvaranPlayerManager
    std::function<std::vector<int>()> equippedWings;             // KelvaranPropertyManager

    // The first fade-in into the battle: popups built once behind the dimming, then the banner.
    std::function<std::vector<KelvaranPopup*>()> firstFadeInPopups;  // property, collection, hero odds
    std::function<void()> displayGuideQuest;                         // GuideQuestManager.DisplayGuideQuest

    template <class F>
    void VisitLinks(F&& f) const {
        f("isAutoSaving", isAutoSaving);
        f("isStageBattle", isStageBattle);
        f("isSplashCanvasActive", isSplashCanvasActive);
        f("isGoToBattleFromTitle", isGoToBattleFromTitle);
        f("isTutorialShowing", isTutorialShowing);
        f("confirmPopup", confirmPopup);
        f("infoPopup", infoPopup);
        f("networkCheckPopup", networkCheckPopup);
        f("sliderPopup", sliderPopup);
        f("exitGame", exitGame);
        f("isPowerSaving", isPowerSaving);
        f("isAutoPowerSave", isAutoPowerSave);
        f("isScenarioPlaying", isScenarioPlaying);
        f("powerSaveOn", powerSaveOn);
        f("joinedCharacterNameTypes", joinedCharacterNameTypes);
        f("equippedWings", equippedWings);
        f("firstFadeInPopups", firstFadeInPopups);
        f("displayGuideQuest", displayGuideQuest);
    }
};

}  // namespace Kelvaran::Core
