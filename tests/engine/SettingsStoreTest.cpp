/*
 * Checks what a SettingsStore keeps across a restart, which reads fall back to defaults, and what
 * happens with damaged files, failed saves and stored tokens. A restart is acted out by closing
 * one store and opening another on the same folder. Closing also writes unsaved changes, so the
 * inner blocks decide when a file is final. Each test works in its own folder, and WriteFile puts
 * a raw settings.json there before a store is opened.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        fs::path root = base ? fs::path(base) : fs::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name keeps tests apart and the process id keeps parallel runs apart. A
        // parameterized test's name contains a slash, as in IsKeptAsideAndDefaultsAreUsed/Binary,
        // so the path can gain a level, which create_directories also makes.
        folder = root / "settings" / (std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }
    // The stream closes when the function returns, so a store opened next reads the complete text.
    void WriteFile(const std::string& text) {
        std::ofstream out(folder / "settings.json", std::ios::binary);
        out << text;
    }
    fs::path folder;
};

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    {
        Engine::SettingsStore store(folder);
        store.SetInt("LanguageCode", 4);
        store.SetFloat("BGMVolume", -12.5f);
        store.SetFloat("SFXVolume", 0.1f);
        store.SetString("1700000000_HeroFilterElem", "10000000000");
        EXPECT_TRUE(store.Save());
    }
    Engine::SettingsStore reopened(folder);
    EXPECT_EQ(reopened.GetInt("LanguageCode"), 4);
    EXPECT_EQ(reopened.GetFloat("BGMVolume"), -12.5f);
    EXPECT_EQ(reopened.GetFloat("SFXVolume"), 0.1f);  // the float comes back bit for bit
    EXPECT_EQ(reopened.GetString("1700000000_HeroFilterElem"), "10000000000");
    EXPECT_FALSE(reopened.DamagedCopy().has_value());
    // A save goes through this temp file, which must be gone after a successful one.
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
}

TEST_F(SettingsStoreTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    { Engine::SettingsStore(folder).SetInt("AutoPowerSave", 1); }
    // The temporary store above is destroyed at the end of its statement without a call to Save,
    // so its destructor did the writing.
    EXPECT_EQ(Engine::SettingsStore(folder).GetInt("AutoPowerSave"), 1);
}

TEST_F(SettingsStoreTest, KeysAndKindsAndDefaults) {
    Engine::SettingsStore store(folder);
    EXPECT_FALSE(store.HasKey("CameraShakeEnabled"));
    EXPECT_EQ(store.GetInt("CameraShakeEnabled", 7), 7);
    // A stored 0 still counts as present; only a missing key or a wrong kind gives the default.
    store.SetInt("CameraShakeEnabled", 0);
    EXPECT_TRUE(store.HasKey("CameraShakeEnabled"));
    // A read of the wrong kind answers the default, like an absent key.
    EXPECT_EQ(store.GetFloat("CameraShakeEnabled", 2.0f), 2.0f);
    EXPECT_EQ(store.GetString("CameraShakeEnabled", "x"), "x");
    // Setting a key again may change its kind, after which the int read no longer matches.
    store.SetString("CameraShakeEnabled", "text now");
    EXPECT_EQ(store.GetInt("CameraShakeEnabled", -1), -1);

    store.SetInt("a", 1);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    store.DeleteKey("never there");
    store.SetInt("b", 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("CameraShakeEnabled"));
}

TEST_F(SettingsStoreTest, RefusesNonFiniteFloats) {
    Engine::LogCapture log;
    Engine::SettingsStore store(folder);
    store.SetFloat("BGMVolume", -3.0f);
    // JSON has no form for infinity. The call is refused, the earlier -3 stays, and the log names
    // the key.
    store.SetFloat("BGMVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("BGMVolume"), -3.0f);
    EXPECT_TRUE(log.Contains("BGMVolume"));
}

struct DamagedCase {
    const char* name;
    const char* content;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedSettingsTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, IsKeptAsideAndDefaultsAreUsed) {
    WriteFile(GetParam().content);
    Engine::LogCapture log;
    {
        Engine::SettingsStore store(folder);
        EXPECT_FALSE(store.HasKey("LanguageCode"));
        EXPECT_EQ(store.GetInt("LanguageCode", 1), 1);
        ASSERT_TRUE(store.DamagedCopy().has_value());
        EXPECT_EQ(*store.DamagedCopy(), folder / "settings.json.damaged-1");
        // The store stays usable after damage: the new value goes into a fresh settings.json while
        // the bad file remains under its numbered name.
        store.SetInt("LanguageCode", 2);
        EXPECT_TRUE(store.Save());
    }
    ASSERT_EQ(log.CountContaining("damaged"), 1u);
    EXPECT_TRUE(log.Contains("settings.json.damaged-1"));

    // The damaged bytes are still there, untouched.
    std::ifstream kept(folder / "settings.json.damaged-1", std::ios::binary);
    std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    // The comparison reads content up to its terminating zero, so a case added to the list cannot
    // contain a zero byte.
    EXPECT_EQ(keptText, GetParam().content);
    EXPECT_EQ(Engine::SettingsStore(folder).GetInt("LanguageCode"), 2);
}

// One unusable entry is enough to set the whole file aside: 99999999999 is valid JSON but exceeds
// the int limit of 2147483647. GoogleTest allows only letters, digits and underscores in the names
// returned by the lambda.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest,
                         ::testing::Values(DamagedCase{"Truncated", "{\"LanguageCode\": 4, \"BGMVol"},
                                           DamagedCase{"NotAnObject", "[1, 2, 3]"},
                                           DamagedCase{"Binary", "\x01\x02\xff\xfe"},
                                           DamagedCase{"UnknownKind", "{\"LanguageCode\": [4]}"},
                                           DamagedCase{"IntOutOfRange", "{\"LanguageCode\": 99999999999}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, SecondDamagedFileGetsTheNextFreeName) {
    WriteFile("garbage");
    { Engine::SettingsStore store(folder); }
    WriteFile("more garbage");
    Engine::SettingsStore store(folder);
    ASSERT_TRUE(store.DamagedCopy().has_value());
    // The number 1 is taken by the first bad file, so the second gets 2 instead of overwriting it.
    EXPECT_EQ(*store.DamagedCopy(), folder / "settings.json.damaged-2");
    EXPECT_TRUE(fs::exists(folder / "settings.json.damaged-1"));
}

TEST_F(SettingsStoreTest, AFailedSaveLeavesThePreviousFile) {
    {
        Engine::SettingsStore store(folder);
        store.SetInt("LoginType", 1);
        ASSERT_TRUE(store.Save());
    }
    // A folder where the temp file would go makes the write fail.
    fs::create_directories(folder / "settings.json.tmp");
    Engine::LogCapture log;
    {
        Engine::SettingsStore store(folder);
        // The new value lives only in memory, since the save cannot create its temp file and
        // settings.json keeps 1.
        store.SetInt("LoginType", 3);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains("could not save"));
    }
    // This has to wait until the store above is gone. Its destructor writes unsaved changes, so
    // with the obstacle removed earlier, 3 could reach the file and the check for 1 would fail.
    fs::remove_all(folder / "settings.json.tmp");
    EXPECT_EQ(Engine::SettingsStore(folder).GetInt("LoginType"), 1);
}

TEST_F(SettingsStoreTest, StoredTokensNeverReachTheLog) {
    Engine::LogCapture log;
    {
        Engine::SettingsStore store(folder);
        store.SetString("access_token", "tok-A1B2C3D4E5");
        store.Save();
    }
    // Empties the process-wide list, so the masking checked below can come only from opening the
    // store again.
    Engine::Log::ClearSecrets();
    // Loading registers them again.
    Engine::SettingsStore store(folder);
    Engine::Log::Info("signing in with tok-A1B2C3D4E5 now");
    // back() on an empty list is undefined, so the test stops here if nothing was captured.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "signing in with *** now");
}

}  // namespace
