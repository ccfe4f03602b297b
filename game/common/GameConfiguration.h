#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/SettingsStore.h"
#include "game/tools/LanguageType.h"

namespace Kelvaran {

// The player's settings with their defaults, and how they are kept in the engine's settings store.
// Device-wide settings sit under fixed keys; per-account settings under the account key
// (ServerManager.myInDate) followed by a suffix. A stored flag means "on" only when it is 1.
struct GameConfiguration {
    // Device-wide keys.
    static constexpr std::string_view KEY_LANGUAGE_CODE = "LanguageCode";
    static constexpr std::string_view KEY_LOGIN_TYPE = "LoginType";
    static constexpr std::string_view KEY_CAMERA_SHAKE_ENABLED = "CameraShakeEnabled";
    static constexpr std::string_view KEY_POPUP_TEXT_ENABLED = "PopupTextEnabled";
    static constexpr std::string_view KEY_JOYSTICK_TOUCH_FOLLOW_STATE = "JoystickTouchFollowState";
    static constexpr std::string_view KEY_JOYSTICK_CENTER_FIXED_STATE = "JoystickCenterFixedState";
    static constexpr std::string_view KEY_AUTO_POWER_SAVE = "AutoPowerSave";
    static constexpr std::string_view KEY_BGM_VOLUME = "BGMVolume";
    static constexpr std::string_view KEY_SFX_VOLUME = "SFXVolume";
    // The stored sign-in tokens, deleted at logout (never logged: the log redacts their values).
    static constexpr std::string_view KEY_ACCESS_TOKEN = "access_token";
    static constexpr std::string_view KEY_REFRESH_TOKEN = "refresh_token";

    // Per-account key suffixes.
    static constexpr std::string_view SUFFIX_HERO_FILTER_SORT_LEVEL = "_HeroFilterSortLevel";
    static constexpr std::string_view SUFFIX_HERO_FILTER_OWNED_ONLY = "_HeroFilterOwnedOnly";
    static constexpr std::string_view SUFFIX_HERO_FILTER_ELEM = "_HeroFilterElem";
    static constexpr std::string_view SUFFIX_HERO_FILTER_CLASS = "_HeroFilterClass";
    static constexpr std::string_view SUFFIX_AUTO_SKILL_ENABLED = "_AutoSkillEnabled";
    static constexpr std::string_view SUFFIX_AUTO_MOVE_ENABLED = "_AutoMoveEnabled";
    static constexpr std::string_view SUFFIX_AUTO_GROWTH = "_AutoGrowth";
    static constexpr std::string_view SUFFIX_SOUL_WEAPON_IS_CONTINUE = "_SoulWeaponIsContinue";
    static constexpr std::string_view SUFFIX_PUSH_ENABLED = "_PushEnabled";

    // Hero filters: one "1"/"0" per filter position, position 0 being "all" (All + 10 elements,
    // All + 8 classes); the default selects "all" only.
    static constexpr std::string_view DEFAULT_HERO_FILTER_ELEM = "10000000000";
    static constexpr std::string_view DEFAULT_HERO_FILTER_CLASS = "100000000";

    // Device-wide settings.
    static inline Core::LanguageType language = Core::LanguageType::ko;
    static inline bool cameraShakeEnabled = true;
    static inline bool popupTextEnabled = true;
    static inline bool joystickTouchFollow = true;
    static inline bool joystickCenterFixed = false;
    static inline bool autoPowerSave = true;
    static inline int32_t loginType = 0;   // None 0, Guest 1, Google 2, Apple 3
    static inline float bgmVolume = 0.0f;  // decibels, -80 silent, 0 full
    static inline float sfxVolume = 0.0f;

    // The signed-in account's settings.
    struct AccountSettings {
        bool heroFilterSortLevelAscending = false;
        bool heroFilterOwnedOnly = false;
        std::string heroFilterElem{DEFAULT_HERO_FILTER_ELEM};
        std::string heroFilterClass{DEFAULT_HERO_FILTER_CLASS};
        bool autoSkillEnabled = false;
        bool autoMoveEnabled = true;
        bool autoGrowth = false;
        bool soulWeaponIsContinue = false;
        bool pushEnabled = false;
    };
    static AccountSettings account;

    // "<accountKey><suffix>".
    static std::string AccountKey(std::string_view accountKey, std::string_view suffix);

    // Chinese and simplified Chinese -> zhs, traditional Chinese -> zht, French, German, Japanese,
    // Korean and Thai their own, anything else en.
    static Core::LanguageType LanguageFromSystemLanguage(Engine::SystemLanguage systemLanguage);

    // The language from "LanguageCode" when it holds a language number, else from the device's
    // language (a stored value that is no language is logged and ignored).
    static void LoadLanguage(const Engine::SettingsStore& store, Engine::SystemLanguage systemLanguage);
    // Sets the language and stores it under "LanguageCode".
    static void SetLanguage(Engine::SettingsStore& store, Core::LanguageType newLanguage);

    // The other device-wide settings: camera shake and floating texts only when stored; the joystick
    // states off and the automatic power save on when nothing is stored, and then stored so (the
    // first start writes 0, 0 and 1); the sign-in kind (0 when absent); the volumes (0 dB when absent).
    static void LoadDeviceSettings(Engine::SettingsStore& store);
    static void SaveDeviceSettings(Engine::SettingsStore& store);

    // The account's settings under the account key; the defaults for what is not stored. Push
    // messages are stored as off when nothing is stored. A damaged filter text is logged and reset.
    static void LoadAccountSettings(Engine::SettingsStore& store, std::string_view accountKey);
    static void SaveAccountSettings(Engine::SettingsStore& store, std::string_view accountKey);

    // Logout: forgets the stored sign-in tokens.
    static void DeleteSignInTokens(Engine::SettingsStore& store);

    // Every setting back to its default (tests, logout of the account settings).
    static void ResetToDefaults();
};

}  // namespace Kelvaran
