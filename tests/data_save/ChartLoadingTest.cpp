/*
 * Checks which charts a chart load picks, how it downloads and applies them, and when it takes
 * them from local storage instead. The first test calls the version-marker rule directly. The
 * others write chart files into the test's folder, sign a device in, start a load and run frames
 * until the server manager reports an outcome. Texts end up in the localization tables and gold
 * values in the asset manager's list, and the chart's id is remembered in the save. The tables and
 * the game configuration are shared by the whole process, so the fixture resets them after each
 * test.
 */
#include "SaveTestGame.h"

#include <fstream>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/data/BackEndChartRules.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/GameConfiguration.h"

namespace SaveTest {

// One part higher than its counterpart in 1.2.3 is enough, whatever the other parts say: 1.1.9 is
// chosen because 9 is above 3, although 1 is below 2. 1.0.0 has no higher part and is not chosen.
// "Force" counts even with spaces around it, while a part that is no number, or a fourth part,
// gets nothing chosen here.
TEST(BackEndChartRulesTest, VersionMarkerIsComparedPartByPart) {
    struct Case {
        const char* marker;
        bool chosen;
    };
    for (const auto& c : std::vector<Case>{{"1.2.4", true},
                                           {"1.3.0", true},
                                           {"2.0.0", true},
                                           {"1.1.9", true},
                                           {"0.9.9", true},
                                           {"1.2.3", false},
                                           {"1.0.0", false},
                                           {"1.2", false},
                                           {"1.x.3", false},
                                           {"  Force ", true},
                                           {"1.2.3.9", false}})
        EXPECT_EQ(BackEndChartRules::IsChartChosen("Mail", c.marker, "1.2.3"), c.chosen) << c.marker;
}

class ChartLoadingTest : public SaveFixture {
protected:
    // Writing the same name again replaces the file. The version becomes the end of the chart's
    // id, as in "1741-EnemyGold-1", so a higher version is how a test publishes a new file.
    void WriteChart(const std::string& name, int version, const std::string& marker, nlohmann::json rows) {
        nlohmann::json chart = {{"version", version}, {"chartExplain", marker}, {"rows", std::move(rows)}};
        // The stream is a temporary, closed at the end of this statement, so the chart is complete
        // on disk before a load can read it.
        std::ofstream(folder / "charts" / "1741" / (name + ".json")) << chart.dump();
    }

    bool Load(Device& phone) {
        phone.Server().ChartLoadingStart({}, false, false);
        return phone.FramesUntil([&] { return phone.Server().chartLoadingDone; });
    }

    void TearDown() override {
        Engine::Localization::Clear();
        Kelvaran::GameConfiguration::ResetToDefaults();
        SaveFixture::TearDown();
    }
};

TEST_F(ChartLoadingTest, ChosenChartsAreDownloadedOnceAppliedAndReplacedFilesForgotten) {
    Kelvaran::GameConfiguration::language = LanguageType::en;
    ASSERT_TRUE(Engine::Localization::LoadTableFromText("Localization", R"({"HELLO": {"en": "Hello"}})"));
    ASSERT_TRUE(Engine::Localization::LoadTableFromText("General", R"({})"));
    Engine::Localization::SetLocales({"en", "ko"});
    Engine::Localization::SelectLocale("en");
    WriteChart("Localization_en", 1, "Force", {{{"Key", "HELLO"}, {"en", "Hi there"}}});
    WriteChart("Localization_ko", 1, "Force", {{{"Key", "HELLO"}, {"ko", "안녕"}}});
    nlohmann::json gold = nlohmann::json::array();
    for (int i = 0; i < 401; ++i) gold.push_back({{"VALUE", std::to_string(100 + i)}});
    WriteChart("EnemyGold", 1, " Force ", gold);
    WriteChart("Mail", 1, "1.0.0", nlohmann::json::array());

    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    KelvaranAssetManager::Instance();
    Engine::LogCapture log;
    ASSERT_TRUE(Load(phone));
    EXPECT_EQ(Engine::Localization::Lookup("Localization", "HELLO"), "Hi there");
    EXPECT_EQ(Engine::Localization::Lookup("General", "HELLO"), "Hi there");
    EXPECT_FALSE(log.Contains("chartName : Localization_ko")) << "only the current language's chart";
    EXPECT_FALSE(log.Contains("Mail: Download")) << "a marker this version does not need";
    const auto& goldList = KelvaranAssetManager::Instance().enemyGoldList();
    // The 401 rows run from 100 to 500 and the list puts a "0" in front of them, which makes 402
    // entries.
    ASSERT_EQ(goldList.size(), 402u);
    EXPECT_EQ(goldList.front(), "0");
    EXPECT_EQ(goldList.back(), "500");
    EXPECT_EQ(phone.Save().GetLocalBackEndChartId(BackEndChartType::EnemyGold), "1741-EnemyGold-1");

    // Drops the first load's messages; otherwise its downloads would fail the check that the
    // second load fetched nothing.
    log.Clear();
    ASSERT_TRUE(Load(phone));
    EXPECT_TRUE(log.Contains("=> Load from local!"));
    EXPECT_FALSE(log.Contains("Download from server!"));

    WriteChart("EnemyGold", 2, "Force", {{{"VALUE", "7"}}});
    ASSERT_TRUE(Load(phone));
    EXPECT_EQ(phone.Save().GetLocalBackEndChartId(BackEndChartType::EnemyGold), "1741-EnemyGold-2");
    EXPECT_EQ(phone.Client().GetLocalChartData("1741-EnemyGold-1"), "") << "the replaced download is forgotten";
    // One row plus the leading "0" makes 2, so the new chart replaces the old 402 entries rather
    // than adding to them.
    EXPECT_EQ(KelvaranAssetManager::Instance().enemyGoldList().size(), 2u);
}

TEST_F(ChartLoadingTest, AFailedListOrDownloadOffersARetryInsteadOfWaitingForever) {
    WriteChart("EnemyPower", 1, "Force", {{{"VALUE", "5"}}});
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    std::function<void()> retry;
    phone.Server().GetHooks().showNetworkCheck = [&](std::function<void()> onConfirm) { retry = std::move(onConfirm); };
    // Rounds use versions 2 and 3. The first round's retry downloads version 2, so the second
    // needs an id not yet held locally for GetChartContents to be called and fail.
    int version = 1;
    for (const char* operation : {"GetChartList", "GetChartContents"}) {
        SCOPED_TRACE(operation);
        WriteChart("EnemyPower", ++version, "Force", {{{"VALUE", "5"}}});  // a new file to download
        // Forgets the first round's callback, which would end the second round's wait at once.
        retry = nullptr;
        admin->InjectFailure(operation, Platform::InjectedFailure::WithStatus("404", "NotFoundException", "gone"), 1);
        phone.Server().ChartLoadingStart({}, false, false);
        ASSERT_TRUE(phone.FramesUntil([&] { return retry != nullptr; }));
        // The first round left this flag true, so in the second round the check also shows that it
        // was cleared.
        EXPECT_FALSE(phone.Server().chartLoadingDone);
        retry();
        EXPECT_TRUE(phone.FramesUntil([&] { return phone.Server().chartLoadingDone; }));
    }
}

}  // namespace SaveTest
