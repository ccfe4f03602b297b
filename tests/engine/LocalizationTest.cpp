/*
 * Checks how localization tables are loaded and looked up by table, key and selected locale, and
 * which paths the resource reader accepts. These services keep process-wide state, so the fixture
 * clears the tables, points the resource root at a folder named by process id, and undoes both
 * after each test. Tables arrive as JSON files placed by Write or directly as text, and problems
 * are read back from a LogCapture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

namespace fs = std::filesystem;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Localization::Clear();
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        root = (base ? fs::path(base) : fs::temp_directory_path()) / ("resources-" + std::to_string(::getpid()));
        // Files left by an earlier process with the same id would change the table count and the
        // file list, so the folder is emptied first.
        fs::remove_all(root);
        fs::create_directories(root / "Kelvaran/Localization");
        Engine::Resources::SetRoot(root);
    }
    void TearDown() override {
        Engine::Resources::ResetRoot();
        Engine::Localization::Clear();
        fs::remove_all(root);
        Engine::Log::SetConsoleEnabled(true);
    }
    // Writes the bytes as given. The folder part of the path must already exist, since ofstream
    // creates none and would fail silently.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(LocalizationTest, LooksUpTheSelectedLocale) {
    Write("Kelvaran/Localization/Localization.json",
          R"({"HOUR_ONLY": {"en": "{0}h", "ko": "{0}시간"}, "STAGE": {"en": "Stage"}})");
    Write("Kelvaran/Localization/Mail.json", R"({"MAIL_1": {"en": "Hello"}})");
    Write("Kelvaran/Localization/readme.txt", "not a table");
    // Two .json files give 2; the text file beside them is not counted.
    EXPECT_EQ(Engine::Localization::LoadAllTables(), 2);
    EXPECT_TRUE(Engine::Localization::IsTableLoaded("Mail"));

    Engine::Localization::SetLocales({"en", "ko"});
    // Indexes count from 0 in the order given to SetLocales: 1 is "ko", and 2, tried at the end,
    // is out of range and refused.
    ASSERT_TRUE(Engine::Localization::SelectLocaleIndex(1));
    EXPECT_EQ(Engine::Localization::SelectedLocale(), "ko");
    EXPECT_EQ(Engine::Localization::Lookup("Localization", "HOUR_ONLY"), "{0}시간");
    Engine::Localization::SelectLocale("en");
    EXPECT_EQ(Engine::Localization::Lookup("Mail", "MAIL_1"), "Hello");

    Engine::Localization::SetEntry("Localization", "STAGE", "en", "Floor");
    EXPECT_EQ(Engine::Localization::Lookup("Localization", "STAGE"), "Floor");
    EXPECT_FALSE(Engine::Localization::SelectLocaleIndex(2));
}

TEST_F(LocalizationTest, MissingTextIsEmptyAndLoggedOncePerKey) {
    Engine::LogCapture log;
    Engine::Localization::SelectLocale("en");
    EXPECT_EQ(Engine::Localization::Lookup("Localization", "STAGE"), "");  // before any table is loaded
    ASSERT_TRUE(Engine::Localization::LoadTableFromText("Localization", R"({"STAGE": {"ko": "스테이지"}})"));
    // Three rounds repeat the same two failures. One line for each shows that repeats stay silent,
    // and that an absent key and a key without the selected locale are logged separately.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Engine::Localization::Lookup("Localization", "NOPE"), "");
        EXPECT_EQ(Engine::Localization::Lookup("Localization", "STAGE"), "");  // no "en" text
    }
    EXPECT_EQ(log.CountContaining("\"NOPE\""), 1u);
    EXPECT_EQ(log.CountContaining("no text for locale \"en\""), 1u);
    EXPECT_EQ(log.CountContaining("is not loaded"), 1u);
}

TEST_F(LocalizationTest, DamagedTablesAreReported) {
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Localization::LoadTableFromText("Broken", "{\"A\": "));
    EXPECT_FALSE(Engine::Localization::IsTableLoaded("Broken"));
    EXPECT_FALSE(Engine::Localization::LoadTable("Absent"));
    // Damage stays local to an entry: "A" is not an object and the "en" text of "B" is not a
    // string, so both are logged, yet the table loads and the "ko" text still works.
    ASSERT_TRUE(Engine::Localization::LoadTableFromText("Part", R"({"A": "flat", "B": {"en": 5, "ko": "b"}})"));
    Engine::Localization::SelectLocale("ko");
    EXPECT_EQ(Engine::Localization::Lookup("Part", "B"), "b");
    EXPECT_TRUE(log.Contains("entry \"A\""));
    EXPECT_TRUE(log.Contains("text \"en\" of entry \"B\""));
}

TEST_F(LocalizationTest, ResourcePathsStayInsideTheRoot) {
    Write("Kelvaran/Localization/x.json", "{}");
    Engine::LogCapture log;
    EXPECT_EQ(Engine::Resources::LoadText("Kelvaran/Localization/x.json"), "{}");
    // The refused paths climb out directly, start at the filesystem root, or climb out after a
    // valid folder: Kelvaran/../../x.json ends one level above the root.
    EXPECT_FALSE(Engine::Resources::LoadText("../x.json").has_value());
    EXPECT_FALSE(Engine::Resources::LoadText("/etc/passwd").has_value());
    EXPECT_FALSE(Engine::Resources::Exists("Kelvaran/../../x.json"));
    EXPECT_TRUE(log.Contains("refused"));
    // Listed paths are relative to the root, in the form LoadText takes.
    EXPECT_EQ(Engine::Resources::ListFiles("Kelvaran/Localization"),
              (std::vector<std::string>{"Kelvaran/Localization/x.json"}));
}

}  // namespace
