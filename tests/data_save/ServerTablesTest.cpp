/*
 * Drives simulated devices through sign-in, battle entry and uploads, then checks which values
 * reach the server's table rows and which copy survives on the device. Setters on the shared
 * managers mark a table as changed; an upload that succeeds sends the marked tables and clears
 * their marks. The ServerStack counter, kept on the device and in the PlayerInfoIdle row, decides
 * at battle entry whether the server's copy is downloaded. The managers are singletons, so the
 * two-device test stops one device before it starts the other.
 */
#include "SaveTestGame.h"

#include "engine/core/Log.h"

namespace SaveTest {

using ServerTablesTest = SaveFixture;

// The parse result is dereferenced directly, so name must spell an enumerator of TableType.
TableType ParseTable(const char* name) { return *Wrenfold::Tools::ParseEnum<TableType>(name); }

TEST_F(ServerTablesTest, NothingIsSentBelowStageTwo) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    // Marks Shop, so there is something to send and only the stage gate can hold it back.
    KelvaranGemManager::Instance().SetGem(5, true);
    bool called = false;
    phone.Save().UploadToServer([&](bool) { called = true; });
    // Ten frames give a late callback time to show up. Below the gate the callback is not called
    // at all, not even with false, so callers can't wait for it.
    phone.Frames(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(phone.Save().IsTableMarked(TableType::Shop));
    EXPECT_EQ(phone.Save().ServerStack(), 0);
}

TEST_F(ServerTablesTest, FailedUploadKeepsItsMarksAndTheNextOneSendsThem) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    // Stage 2 opens the upload gate; the two setters after it mark Shop and PlayerInfoEtc.
    KelvaranPlayerManager::Instance().SetBestStage(2, true);
    KelvaranGemManager::Instance().SetGem(77, true);
    BattleManager::Instance().SetIsRepeatRetryBoss(true, true);
    ASSERT_TRUE(phone.Save().IsTableMarked(TableType::Shop));

    // The failure is injected once: the first upload meets it and the second goes through with no
    // further setup.
    admin->InjectFailure("TransactionWrite", ServiceDown(), 1);
    EXPECT_FALSE(phone.Upload());
    EXPECT_TRUE(phone.Save().IsTableMarked(TableType::Shop));
    EXPECT_TRUE(phone.Save().IsTableMarked(TableType::PlayerInfoEtc));
    EXPECT_FALSE(ServerRow(phone, "Shop").contains("Gem"));
    EXPECT_EQ(phone.Save().ServerStack(), 1) << "the counter rises with every upload past the stage gate";

    EXPECT_TRUE(phone.Upload());
    EXPECT_FALSE(phone.Save().IsTableMarked(TableType::Shop));
    // A cell is keyed by its kind, N for a number and S for a text, and holds its value as a
    // string in both cases.
    EXPECT_EQ(ServerRow(phone, "Shop")["Gem"]["N"], "77");
    EXPECT_EQ(ServerRow(phone, "PlayerInfoEtc")["IsRepeatRetryBoss"]["N"], "1");
    auto idle = ServerRow(phone, "PlayerInfoIdle");
    // The failed upload took the counter from 0 to 1 and the retry from 1 to 2, so the server
    // never saw 1.
    EXPECT_EQ(idle["ServerStack"]["S"], "2");
    EXPECT_EQ(idle["ForceUpdate"]["N"], "0");
    EXPECT_EQ(idle["BestStage"]["N"], "2");
    // The device's file must hold the same counter as the server, or the next sign-in would
    // compare a stale number.
    EXPECT_EQ(phone.ReadFileAgain()->Get<std::string>(phone.Server().myInDate + "_ServerStack", ""), "2");
}

TEST_F(ServerTablesTest, ColumnsAreSentInTheirCellKindsAndListTexts) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    KelvaranPlayerManager::Instance().SetBestStage(3, true);
    // The -1 and the trailing zeros show that the list text keeps signs and every slot.
    DungeonManager::Instance().SetDungeonLevels({3, 0, -1, 0, 0, 0, 0}, true);
    WeeklyQuestManager::Instance().SetQuestList({mpz_class(-1), mpz_class(-1)}, true);
    // Larger than 2,147,483,647, so a value squeezed through a signed 32-bit integer would not
    // come back intact.
    KelvaranPlayerManager::Instance().SetTotalPlayedSeconds(3'000'000'000);
    phone.Save().UploadToServerAllData();
    phone.Save().Store().WaitForWrites();  // the upload leaves once its file is on disk
    phone.Frames(2);
    auto progress = ServerRow(phone, "PlayerInfoProgress");
    EXPECT_EQ(progress["DungeonLevels"]["S"], "3/0/-1/0/0/0/0");
    EXPECT_EQ(progress["WeeklyQuestList"]["S"], "-1/-1");
    auto idle = ServerRow(phone, "PlayerInfoIdle");
    EXPECT_EQ(idle["TotalPlayedSeconds"]["N"], "3000000000");
    for (const char* table : {"Shop", "PlayerInfoProgress", "PlayerInfoEtc", "Metadata"})
        EXPECT_FALSE(phone.Save().IsTableMarked(ParseTable(table))) << table;
}

// Two devices on one account: each sign-in takes the server copy only when it is newer.
TEST_F(ServerTablesTest, ReconcileTakesTheNewerCopy) {
    Device& phone = NewDevice("phone");
    Device& tablet = NewDevice("tablet");

    phone.Start();
    const std::string account = phone.SignIn("player-1");
    phone.EnterBattle();
    KelvaranPlayerManager::Instance().SetBestStage(5, true);
    KelvaranGemManager::Instance().SetGem(10, true);
    phone.Save().UploadToServerAllData();
    // This upload is given no callback, so frames run until the row shows the gem; stopping the
    // phone comes after that.
    ASSERT_TRUE(phone.FramesUntil(
        [&] { return !ServerRow(phone, "Shop").empty() && ServerRow(phone, "Shop").contains("Gem"); }));
    phone.Stop();

    // A new device: its counter 0 is below the server's 1, so it downloads.
    tablet.Start();
    tablet.SignIn("player-1");
    tablet.EnterBattle();
    EXPECT_TRUE(tablet.Server().isNeedDownload);
    EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 5);
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 10);
    EXPECT_EQ(tablet.Save().ServerStack(), 1);
    // The tablet's upload raises the server's counter from 1 to 2, which leaves the phone, still
    // at 1, behind.
    KelvaranPlayerManager::Instance().SetBestStage(9, true);
    EXPECT_TRUE(tablet.Upload());
    tablet.Stop();

    // The phone's counter 1 is below the server's 2.
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    EXPECT_TRUE(phone.Server().isNeedDownload);
    EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 9);
    EXPECT_EQ(phone.Save().ServerStack(), 2);
    KelvaranGemManager::Instance().SetGem(99, true);  // saved on the device only
    // Writes the gem to the device's file without raising the counter, so both sides stay at 2 for
    // the next sign-in.
    phone.Save().SyncData();
    phone.Stop();

    // Equal counters: the device's copy stays.
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    EXPECT_FALSE(phone.Server().isNeedDownload);
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 99);
    phone.Stop();

    // An operator's forced update wins even over a device counter above the server's.
    ASSERT_TRUE(admin->SetForceUpdate(account, 1).ok);
    phone.Start();
    phone.SignIn("player-1");
    // The stored counter has to be loaded before it is raised: it goes from 2 to 3, and SyncData
    // puts the 3 on disk, above the server's 2, before battle entry compares them.
    phone.Save().LoadLocalData();
    phone.Save().IncreaseServerStack();
    phone.Save().SyncData();
    phone.EnterBattle();
    EXPECT_TRUE(phone.Server().isNeedDownload);
    EXPECT_FALSE(phone.Server().isForceUpdate);
    // The 99 was never uploaded, so the server still holds the phone's first value, 10.
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 10) << "the server copy replaced the device's";
    EXPECT_EQ(phone.Save().ServerStack(), 3) << "the device counter stays";
    EXPECT_TRUE(phone.Upload());
    auto idle = ServerRow(phone, "PlayerInfoIdle");
    // A finished upload writes ForceUpdate back to 0, and the counter goes on from the device's 3
    // to 4.
    EXPECT_EQ(idle["ForceUpdate"]["N"], "0");
    EXPECT_EQ(idle["ServerStack"]["S"], "4");
}

TEST_F(ServerTablesTest, ColumnMissingOrUnreadableKeepsTheDeviceValue) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.EnterBattle();
    KelvaranGemManager::Instance().SetGem(10, true);
    DungeonManager::Instance().SetDungeonLevels({4, 4, 4, 4, 4, 4, 4}, true);
    Engine::LogCapture log;
    // One unreadable cell beside a good one: the bad column is logged and skipped, and the rest of
    // the table is still applied.
    nlohmann::json shop = {{"Gem", {{"N", "not a number"}}}, {"IsAdRemoved", {{"N", "1"}}}};
    phone.Save().InitShopWithServerData(shop);
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 10);
    EXPECT_EQ(PurchaseManager::Instance().isAdRemoved, 1);
    EXPECT_TRUE(log.Contains("Error : Gem"));
    EXPECT_TRUE(log.Contains("Shop Downloaded!"));
    nlohmann::json progress = {{"DungeonLevels", {{"S", ""}}}, {"GuideQuestProgress", {{"N", "7"}}}};
    phone.Save().InitPlayerInfoProgressWithServerData(progress);
    EXPECT_EQ(DungeonManager::Instance().dungeonLevels, std::vector<int32_t>(7, 4))
        << "an empty list text keeps the value";
    EXPECT_EQ(GuideQuestManager::Instance().guideQuestProgress, 7);
    EXPECT_TRUE(log.Contains("Error : DungeonLevels"));
    // The two daily reward columns are absent here and are reported together in a single message.
    EXPECT_TRUE(log.Contains("Error : DailyRewardIndex & DailyRewardLastTime"));
    EXPECT_FALSE(log.Contains("Error : CollectionLevelRelic")) << "collection columns are read only when present";
}

}  // namespace SaveTest
