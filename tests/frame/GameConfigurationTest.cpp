/*
 * Checks how GameConfiguration moves the device, language and account settings between its static
 * fields and a SettingsStore that keeps them in a folder. A restart is played by letting one store
 * go out of scope and opening a second one on the same folder; where the static fields are reset
 * in between, a value can come back just from what was stored. Loading also writes some missing
 * keys, so several tests look at the store as well as at the fields.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "game/common/GameConfiguration.h"

namespace {

namespace fs = std::filesystem;
using Engine::SystemLanguage;
using Kelvaran::GameConfiguration;
using Kelvaran::Core::LanguageType;

// Gives each test default settings and a folder of its own. The settings are static, so they are
// reset before the test and again after it, or a changed language would reach the next test.
class GameConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        GameConfiguration::ResetToDefaults();
        // The variable moves the test data elsewhere; without it the system's temporary directory
        // is used.
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name separates the tests, the process id separates runs at the same time, so
        // neither finds the other's keys.
        folder = (base ? fs::path(base) : fs::temp_directory_path()) / "gameconfig" /
                 (std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run may have left under the same name; a folder that does not
        // exist is no error for remove_all.
        fs::remove_all(folder);
    }
    void TearDown() override {
        GameConfiguration::ResetToDefaults();
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }
    // Not created by SetUp, so a store opened on it starts without any stored keys.
    fs::path folder;
};

TEST_F(GameConfigurationTest, DefaultsBeforeAnythingIsStored) {
    EXPECT_EQ(GameConfiguration::language, LanguageType::ko);
    EXPECT_TRUE(GameConfiguration::cameraShakeEnabled);
    EXPECT_TRUE(GameConfiguration::popupTextEnabled);
    // Holds just until the device settings are loaded: with no stored key, loading turns this flag
    // off, as the next test shows.
    EXPECT_TRUE(GameConfiguration::joystickTouchFollow);
    EXPECT_FALSE(GameConfiguration::joystickCenterFixed);
}

TEST_F(GameConfigurationTest, FirstStartStoresTheJoystickStatesOffAndPowerSaveOn) {
    Engine::SettingsStore store(folder);
    GameConfiguration::LoadDeviceSettings(store);
    EXPECT_FALSE(GameConfiguration::joystickTouchFollow);
    EXPECT_FALSE(GameConfiguration::joystickCenterFixed);
    EXPECT_TRUE(GameConfiguration::autoPowerSave);
    // Reading with -1 as the fallback tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("JoystickTouchFollowState", -1), 0);
    EXPECT_EQ(store.GetInt("JoystickCenterFixedState", -1), 0);
    EXPECT_EQ(store.GetInt("AutoPowerSave", -1), 1);
    // Camera shake and floating texts keep their defaults and are not written.
    EXPECT_TRUE(GameConfiguration::cameraShakeEnabled);
    EXPECT_FALSE(store.HasKey("CameraShakeEnabled"));
    EXPECT_EQ(GameConfiguration::loginType, 0);
    EXPECT_EQ(GameConfiguration::bgmVolume, 0.0f);
}

TEST_F(GameConfigurationTest, StoredFlagsAreOnOnlyWhenOne) {
    Engine::SettingsStore store(folder);
    store.SetInt("CameraShakeEnabled", 0);
    // A 2 shows that a flag is on when it equals 1, not whenever it differs from zero.
    store.SetInt("PopupTextEnabled", 2);
    store.SetInt("JoystickTouchFollowState", 1);
    store.SetInt("AutoPowerSave", 0);
    store.SetFloat("BGMVolume", -20.0f);
    store.SetInt("LoginType", 2);
    GameConfiguration::LoadDeviceSettings(store);
    EXPECT_FALSE(GameConfiguration::cameraShakeEnabled);
    EXPECT_FALSE(GameConfiguration::popupTextEnabled);
    EXPECT_TRUE(GameConfiguration::joystickTouchFollow);
    EXPECT_FALSE(GameConfiguration::autoPowerSave);
    EXPECT_EQ(GameConfiguration::bgmVolume, -20.0f);
    EXPECT_EQ(GameConfiguration::loginType, 2);
}

TEST_F(GameConfigurationTest, LanguageComesFromTheStoreElseFromTheDevice) {
    {
        // The braces end the first store before a second one is opened on the same folder. No Save
        // is called here, so the language must have reached the folder by the time the store is
        // destroyed.
        Engine::SettingsStore store(folder);
        GameConfiguration::LoadLanguage(store, SystemLanguage::ChineseTraditional);
        EXPECT_EQ(GameConfiguration::language, LanguageType::zht);
        // Choosing the language and storing it are tested as two steps: SetLanguage is the one
        // whose stored code, 4 for zht, is read back.
        GameConfiguration::SetLanguage(store, GameConfiguration::language);
        EXPECT_EQ(store.GetInt("LanguageCode"), 4);
    }
    // After a restart the stored language wins over the device's.
    Engine::SettingsStore store(folder);
    GameConfiguration::LoadLanguage(store, SystemLanguage::German);
    EXPECT_EQ(GameConfiguration::language, LanguageType::zht);

    Engine::LogCapture log;
    // 12 belongs to no language, so loading logs this and falls back to the device's German
    // instead of keeping zht.
    store.SetInt("LanguageCode", 12);
    GameConfiguration::LoadLanguage(store, SystemLanguage::German);
    EXPECT_EQ(GameConfiguration::language, LanguageType::de);
    EXPECT_TRUE(log.Contains("no language"));
}

TEST_F(GameConfigurationTest, DeviceLanguageMapping) {
    // Chinese without a script counts as simplified, and an unknown device language becomes
    // English.
    const std::pair<SystemLanguage, LanguageType> cases[] = {
        {SystemLanguage::Chinese, LanguageType::zhs},  {SystemLanguage::ChineseSimplified, LanguageType::zhs},
        {SystemLanguage::ChineseTraditional, LanguageType::zht}, {SystemLanguage::French, LanguageType::fr},
        {SystemLanguage::German, LanguageType::de},    {SystemLanguage::Japanese, LanguageType::ja},
        {SystemLanguage::Korean, LanguageType::ko},    {SystemLanguage::Thai, LanguageType::th},
        {SystemLanguage::English, LanguageType::en},   {SystemLanguage::Unknown, LanguageType::en},
    };
    for (auto [device, expected] : cases) EXPECT_EQ(GameConfiguration::LanguageFromSystemLanguage(device), expected);
}

TEST_F(GameConfigurationTest, AccountSettingsLiveBehindTheAccountKeyAndSurviveARestart) {
    // The key goes in front of each setting's name with an underscore. This one holds colons and
    // dots, so the store must keep such names intact.
    const std::string account = "2024-05-01T10:00:00.000Z";
    {
        Engine::SettingsStore store(folder);
        GameConfiguration::LoadAccountSettings(store, account);
        EXPECT_TRUE(GameConfiguration::account.autoMoveEnabled);
        EXPECT_FALSE(GameConfiguration::account.pushEnabled);
        EXPECT_EQ(store.GetInt(account + "_PushEnabled", -1), 0);  // stored as off when absent
        EXPECT_EQ(GameConfiguration::account.heroFilterElem, "10000000000");
        EXPECT_EQ(GameConfiguration::account.heroFilterClass, "100000000");

        GameConfiguration::account.heroFilterSortLevelAscending = true;
        GameConfiguration::account.heroFilterElem = "00100000000";
        GameConfiguration::account.autoSkillEnabled = true;
        GameConfiguration::account.autoGrowth = true;
        GameConfiguration::account.soulWeaponIsContinue = true;
        GameConfiguration::SaveAccountSettings(store, account);
        EXPECT_EQ(store.GetInt(account + "_AutoSkillEnabled"), 1);
        EXPECT_EQ(store.GetString(account + "_HeroFilterElem"), "00100000000");
        // Asks for the save explicitly, so a failure to write shows here and not as a wrong value
        // after the restart.
        EXPECT_TRUE(store.Save());
    }
    // Without this the static fields would still hold the values set above, and the checks below
    // would pass even if nothing had been stored.
    GameConfiguration::ResetToDefaults();
    Engine::SettingsStore store(folder);
    // Loading an account without stored settings must give the defaults and nothing of the first
    // account's; the first account's values then return from the store.
    GameConfiguration::LoadAccountSettings(store, "another-account");
    EXPECT_FALSE(GameConfiguration::account.autoSkillEnabled);
    GameConfiguration::LoadAccountSettings(store, account);
    EXPECT_TRUE(GameConfiguration::account.heroFilterSortLevelAscending);
    EXPECT_TRUE(GameConfiguration::account.autoSkillEnabled);
    EXPECT_TRUE(GameConfiguration::account.autoGrowth);
    EXPECT_TRUE(GameConfiguration::account.soulWeaponIsContinue);
    EXPECT_EQ(GameConfiguration::account.heroFilterElem, "00100000000");
}

TEST_F(GameConfigurationTest, ADamagedFilterTextFallsBackToTheDefault) {
    Engine::SettingsStore store(folder);
    // Has an x in it and is shorter than the default text, so it cannot be used as a filter. The
    // whole text is replaced by the default, and the log names the damaged key.
    store.SetString("acc_HeroFilterClass", "1x0");
    Engine::LogCapture log;
    GameConfiguration::LoadAccountSettings(store, "acc");
    EXPECT_EQ(GameConfiguration::account.heroFilterClass, "100000000");
    EXPECT_TRUE(log.Contains("acc_HeroFilterClass"));
}

TEST_F(GameConfigurationTest, DeviceSettingsRoundTripAndLogoutForgetsTokens) {
    {
        Engine::SettingsStore store(folder);
        // The fields are set directly, without the setter for the language, so SaveDeviceSettings
        // must write the language along with the rest.
        GameConfiguration::language = LanguageType::th;
        GameConfiguration::cameraShakeEnabled = false;
        GameConfiguration::joystickCenterFixed = true;
        GameConfiguration::sfxVolume = -35.5f;
        GameConfiguration::loginType = 1;
        GameConfiguration::SaveDeviceSettings(store);
        store.SetString("access_token", "access-1234");
        store.SetString("refresh_token", "refresh-5678");
    }
    GameConfiguration::ResetToDefaults();
    Engine::SettingsStore store(folder);
    // The device says English, so Thai can come just from the store. The language returns through
    // LoadLanguage, the other values through LoadDeviceSettings.
    GameConfiguration::LoadLanguage(store, SystemLanguage::English);
    GameConfiguration::LoadDeviceSettings(store);
    EXPECT_EQ(GameConfiguration::language, LanguageType::th);
    EXPECT_FALSE(GameConfiguration::cameraShakeEnabled);
    EXPECT_TRUE(GameConfiguration::joystickCenterFixed);
    // An exact comparison is fine here, since -35.5 has an exact binary form as a float.
    EXPECT_EQ(GameConfiguration::sfxVolume, -35.5f);
    EXPECT_EQ(GameConfiguration::loginType, 1);

    // Afterwards the keys themselves must be gone; an empty text left under them would still count
    // as stored.
    GameConfiguration::DeleteSignInTokens(store);
    EXPECT_FALSE(store.HasKey("access_token"));
    EXPECT_FALSE(store.HasKey("refresh_token"));
}

}  // namespace
