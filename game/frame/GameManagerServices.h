#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/common/GameConfiguration.h"
#include "game/tools/LanguageType.h"

namespace Kelvaran::Core {

// What the game manager asks of managers that are built after it. Each owner sets its entries
// when it is created; an entry left empty is skipped (a flag answers off, a text the empty text,
// an amount 0, a font none: the texts keep theirs).
struct GameManagerServices {
    // KelvaranLogger.SendThirdPartyLog: the analytics events of the start-up.
    std::function<void(const std::string& eventName)> sendThirdPartyLog;
    // The settings popup's joystick setters (they store the state back at once).
    std::function<void(bool)> setJoystickTouchFollowState;
    std::function<void(bool)> setJoystickCenterFixedState;
    // PowerSaveManager.SetAutoPowerSave.
    std::function<void(bool)> setAutoPowerSave;
    // ServerManager.myInDate: the signed-in account's key.
    std::function<std::string()> accountKey;
    // SettingsPopupManager.IsPushEnabled; without it the account setting "_PushEnabled" decides.
    std::function<bool()> isPushEnabled;

    // The start-up: CombatLayers.ApplyCollisionMatrix on the scene's physics world, and the game
    // data (KelvaranAssetManager.InitializeOnMainScene, unless the scene builder read it already).
    std::function<void()> applyCollisionMatrix;
    std::function<void()> loadGameData;
    // The words combat floats over characters, read again in the selected language
    // (KelvaranBuffingSystem.stunnedText, ImpactOnTouch.superArmorString and dodgeString).
    std::function<void()> updateCombatTexts;
    // KelvaranFileManager.LoadFontAsset, answering the name of the font then current.
    std::function<std::optional<std::string>(LanguageType)> loadFontAsset;

    // Where the account's settings apply: the hero list's sort and filters (CharacterSelectPopup),
    // the battle's automatic move and skills (BattleManager.EnableAutoMove, EnableAutoSkill), the
    // latter only once the tutorial taught them (GuideTutorialManager.IsAutoSkillUnlocked).
    std::function<void(const GameConfiguration::AccountSettings&)> applyHeroFilters;
    std::function<void(bool)> enableAutoMove;
    std::function<void(bool)> enableAutoSkill;
    std::function<bool()> isAutoSkillUnlocked;

    // OfflineRewardPopup.CalculateGoldAmount: the gold of that many offline minutes.
    std::function<mpz_class(int32_t mins)> offlineGoldAmount;

    template <class F>
    void VisitLinks(F&& f) const {
        f("sendThirdPartyLog", sendThirdPartyLog);
        f("setJoystickTouchFollowState", setJoystickTouchFollowState);
        f("setJoystickCenterFixedState", setJoystickCenterFixedState);
        f("setAutoPowerSave", setAutoPowerSave);
        f("accountKey", accountKey);
        f("isPushEnabled", isPushEnabled);
        f("applyCollisionMatrix", applyCollisionMatrix);
        f("loadGameData", loadGameData);
        f("updateCombatTexts", updateCombatTexts);
        f("loadFontAsset", loadFontAsset);
        f("applyHeroFilters", applyHeroFilters);
        f("enableAutoMove", enableAutoMove);
        f("enableAutoSkill", enableAutoSkill);
        f("isAutoSkillUnlocked", isAutoSkillUnlocked);
        f("offlineGoldAmount", offlineGoldAmount);
    }
};

}  // namespace Kelvaran::Core
