/*
 * Moves the player's settings between static fields in memory and a key-value store passed in by
 * the caller. Device settings sit under fixed keys, while account settings sit under keys that
 * begin with the account's own key and are held together in one struct. Loading fills in a default
 * for what the store lacks and for some flags writes it back. Saving writes whatever is in memory,
 * so the matching load has to come first.
 */
#include "game/common/GameConfiguration.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran {

GameConfiguration::AccountSettings GameConfiguration::account;

namespace {

using Core::LanguageType;

bool StoredFlag(const Engine::SettingsStore& store, std::string_view key, bool whenAbsent) {
    // Any stored number other than 1 counts as off; whenAbsent applies only when the key does not
    // exist.
    return store.HasKey(key) ? store.GetInt(key) == 1 : whenAbsent;
}

int32_t FlagValue(bool on) { return on ? 1 : 0; }

// A flag that is stored as its default when absent.
bool LoadFlagStoringDefault(Engine::SettingsStore& store, std::string_view key, bool defaultValue) {
    // Written before the read, so the GetInt below finds the key, and later loads keep the value
    // stored now even if defaultValue changes in code.
    if (!store.HasKey(key)) store.SetInt(key, FlagValue(defaultValue));
    return store.GetInt(key) == 1;
}

std::string LoadFilter(const Engine::SettingsStore& store, const std::string& key, std::string_view defaultValue) {
    if (!store.HasKey(key)) return std::string(defaultValue);
    std::string text = store.GetString(key);
    // The default's length sets how many digits are allowed: against a four-digit default, "0110"
    // passes, while "011" and "0120" are replaced. The bad text stays in the store until the next
    // save.
    bool valid = text.size() == defaultValue.size() && text.find_first_not_of("01") == std::string::npos;
    if (!valid) {
        Engine::Log::Warning(fmt::format("GameConfiguration: the stored filter \"{}\" under {} is not {} digits of 0 "
                                         "or 1; using the default",
                                         text, key, defaultValue.size()));
        return std::string(defaultValue);
    }
    return text;
}

}  // namespace

// The two parts are joined with no separator, so "p1" and "_x" give "p1_x". A change here would
// leave settings already stored out of reach under the old keys.
std::string GameConfiguration::AccountKey(std::string_view accountKey, std::string_view suffix) {
    std::string key;
    key.reserve(accountKey.size() + suffix.size());
    key.append(accountKey).append(suffix);
    return key;
}

LanguageType GameConfiguration::LanguageFromSystemLanguage(Engine::SystemLanguage systemLanguage) {
    using Engine::SystemLanguage;
    switch (systemLanguage) {
        // Chinese with no script given is taken as simplified.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageType::zhs;
        case SystemLanguage::ChineseTraditional: return LanguageType::zht;
        case SystemLanguage::French: return LanguageType::fr;
        case SystemLanguage::German: return LanguageType::de;
        case SystemLanguage::Japanese: return LanguageType::ja;
        case SystemLanguage::Korean: return LanguageType::ko;
        case SystemLanguage::Thai: return LanguageType::th;
        default: return LanguageType::en;
    }
}

void GameConfiguration::LoadLanguage(const Engine::SettingsStore& store, Engine::SystemLanguage systemLanguage) {
    if (store.HasKey(KEY_LANGUAGE_CODE)) {
        const int32_t stored = store.GetInt(KEY_LANGUAGE_CODE, -1);
        if (auto storedLanguage = Wrenfold::Tools::EnumFromInt<LanguageType>(stored)) {
            language = *storedLanguage;
            return;
        }
        Engine::Log::Warning(fmt::format("GameConfiguration: the stored {} is no language ({}); using the device's",
                                         KEY_LANGUAGE_CODE, store.GetString(KEY_LANGUAGE_CODE, std::to_string(stored))));
    }
    // Not written to the store, so the choice follows the device at each load until SetLanguage or
    // SaveDeviceSettings stores a language.
    language = LanguageFromSystemLanguage(systemLanguage);
}

// Changes memory and the store together, without waiting for SaveDeviceSettings.
void GameConfiguration::SetLanguage(Engine::SettingsStore& store, LanguageType newLanguage) {
    language = newLanguage;
    store.SetInt(KEY_LANGUAGE_CODE, Wrenfold::Tools::ToInt(newLanguage));
}

// The two flags read with StoredFlag keep their current value when absent; the other three flags
// store their default at once, which is why the store is not const. Language is left to
// LoadLanguage.
void GameConfiguration::LoadDeviceSettings(Engine::SettingsStore& store) {
    cameraShakeEnabled = StoredFlag(store, KEY_CAMERA_SHAKE_ENABLED, cameraShakeEnabled);
    popupTextEnabled = StoredFlag(store, KEY_POPUP_TEXT_ENABLED, popupTextEnabled);
    joystickTouchFollow = LoadFlagStoringDefault(store, KEY_JOYSTICK_TOUCH_FOLLOW_STATE, false);
    joystickCenterFixed = LoadFlagStoringDefault(store, KEY_JOYSTICK_CENTER_FIXED_STATE, false);
    autoPowerSave = LoadFlagStoringDefault(store, KEY_AUTO_POWER_SAVE, true);
    loginType = store.GetInt(KEY_LOGIN_TYPE, 0);
    bgmVolume = store.GetFloat(KEY_BGM_VOLUME, 0.0f);
    sfxVolume = store.GetFloat(KEY_SFX_VOLUME, 0.0f);
}

void GameConfiguration::SaveDeviceSettings(Engine::SettingsStore& store) {
    // LoadLanguage must have run first, or this replaces the stored choice with whatever language
    // is in memory.
    store.SetInt(KEY_LANGUAGE_CODE, Wrenfold::Tools::ToInt(language));
    store.SetInt(KEY_CAMERA_SHAKE_ENABLED, FlagValue(cameraShakeEnabled));
    store.SetInt(KEY_POPUP_TEXT_ENABLED, FlagValue(popupTextEnabled));
    store.SetInt(KEY_JOYSTICK_TOUCH_FOLLOW_STATE, FlagValue(joystickTouchFollow));
    store.SetInt(KEY_JOYSTICK_CENTER_FIXED_STATE, FlagValue(joystickCenterFixed));
    store.SetInt(KEY_AUTO_POWER_SAVE, FlagValue(autoPowerSave));
    store.SetInt(KEY_LOGIN_TYPE, loginType);
    store.SetFloat(KEY_BGM_VOLUME, bgmVolume);
    store.SetFloat(KEY_SFX_VOLUME, sfxVolume);
}

void GameConfiguration::LoadAccountSettings(Engine::SettingsStore& store, std::string_view accountKey) {
    // Absent keys take these fresh defaults, not the fields of account, so nothing carries over
    // from an account loaded earlier.
    const AccountSettings defaults;
    auto key = [&](std::string_view suffix) { return AccountKey(accountKey, suffix); };
    AccountSettings loaded;
    loaded.heroFilterSortLevelAscending =
        StoredFlag(store, key(SUFFIX_HERO_FILTER_SORT_LEVEL), defaults.heroFilterSortLevelAscending);
    loaded.heroFilterOwnedOnly = StoredFlag(store, key(SUFFIX_HERO_FILTER_OWNED_ONLY), defaults.heroFilterOwnedOnly);
    loaded.heroFilterElem = LoadFilter(store, key(SUFFIX_HERO_FILTER_ELEM), DEFAULT_HERO_FILTER_ELEM);
    loaded.heroFilterClass = LoadFilter(store, key(SUFFIX_HERO_FILTER_CLASS), DEFAULT_HERO_FILTER_CLASS);
    loaded.autoSkillEnabled = StoredFlag(store, key(SUFFIX_AUTO_SKILL_ENABLED), defaults.autoSkillEnabled);
    loaded.autoMoveEnabled = StoredFlag(store, key(SUFFIX_AUTO_MOVE_ENABLED), defaults.autoMoveEnabled);
    loaded.autoGrowth = StoredFlag(store, key(SUFFIX_AUTO_GROWTH), defaults.autoGrowth);
    loaded.soulWeaponIsContinue =
        StoredFlag(store, key(SUFFIX_SOUL_WEAPON_IS_CONTINUE), defaults.soulWeaponIsContinue);
    loaded.pushEnabled = LoadFlagStoringDefault(store, key(SUFFIX_PUSH_ENABLED), defaults.pushEnabled);
    // Until here the old settings stay in place; the whole struct is then replaced at once.
    account = std::move(loaded);
}

// accountKey must be the one account was loaded with; another key would copy these settings to
// that other account.
void GameConfiguration::SaveAccountSettings(Engine::SettingsStore& store, std::string_view accountKey) {
    auto key = [&](std::string_view suffix) { return AccountKey(accountKey, suffix); };
    store.SetInt(key(SUFFIX_HERO_FILTER_SORT_LEVEL), FlagValue(account.heroFilterSortLevelAscending));
    store.SetInt(key(SUFFIX_HERO_FILTER_OWNED_ONLY), FlagValue(account.heroFilterOwnedOnly));
    store.SetString(key(SUFFIX_HERO_FILTER_ELEM), account.heroFilterElem);
    store.SetString(key(SUFFIX_HERO_FILTER_CLASS), account.heroFilterClass);
    store.SetInt(key(SUFFIX_AUTO_SKILL_ENABLED), FlagValue(account.autoSkillEnabled));
    store.SetInt(key(SUFFIX_AUTO_MOVE_ENABLED), FlagValue(account.autoMoveEnabled));
    store.SetInt(key(SUFFIX_AUTO_GROWTH), FlagValue(account.autoGrowth));
    store.SetInt(key(SUFFIX_SOUL_WEAPON_IS_CONTINUE), FlagValue(account.soulWeaponIsContinue));
    store.SetInt(key(SUFFIX_PUSH_ENABLED), FlagValue(account.pushEnabled));
}

// Only the two tokens go; the login type and the other settings stay stored.
void GameConfiguration::DeleteSignInTokens(Engine::SettingsStore& store) {
    store.DeleteKey(KEY_ACCESS_TOKEN);
    store.DeleteKey(KEY_REFRESH_TOKEN);
}

// Changes memory only: stored values come back at the next load, unless a save writes these
// defaults over them first.
void GameConfiguration::ResetToDefaults() {
    language = LanguageType::ko;
    cameraShakeEnabled = true;
    popupTextEnabled = true;
    joystickTouchFollow = true;
    joystickCenterFixed = false;
    autoPowerSave = true;
    loginType = 0;
    bgmVolume = 0.0f;
    sfxVolume = 0.0f;
    account = AccountSettings{};
}

}  // namespace Kelvaran
