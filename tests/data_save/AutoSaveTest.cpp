#include "SaveTestGame.h"

#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"

namespace SaveTest {

namespace {

struct LogoutWatch : Wrenfold::Tools::WFEventListener<GeneralEvent> {
    LogoutWatch() { Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this); }
    ~LogoutWatch() override { Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(this); }
    void OnWFEvent(const GeneralEvent& e) override { seen.emplace_back(Wrenfold::Tools::EnumName(e.generalEventType)); }
    size_t Count(std::string_view name) const { return std::count(seen.begin(), seen.end(), name); }
    std::vector<std::string> seen;
};

}  // namespace

class AutoSaveTest : public SaveFixture {
protected:
    Device& InBattle() {
        Device& phone = NewDevice("phone");
        phone.Start();
        phone.SignIn("player-1");
        phone.EnterBattle();
        KelvaranPlayerManager::Instance().SetBestStage(2, true);
        return phone;
    }
};

TEST_F(AutoSaveTest, EveryTenMinutesTheFileIsWrittenAndTheTablesUploaded) {
    Device& phone = InBattle();
    EXPECT_TRUE(phone.Save().isAutoSaving);
    KelvaranGemManager::Instance().SetGem(12, true);
    phone.Seconds(599);
    EXPECT_FALSE(ServerRow(phone, "Shop").contains("Gem"));
    phone.Seconds(2);
    EXPECT_EQ(phone.Save().SessionTime(), 600);
    EXPECT_EQ(ServerRow(phone, "Shop")["Gem"]["N"], "12");
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(phone.Server().myInDate + "_Gem", 0), 12);

    // An upload of the player's own 30 seconds before the next tick: the tick writes the file only.
    phone.Seconds(569);
    KelvaranGemManager::Instance().SetGem(14, true);
    EXPECT_TRUE(phone.Upload());
    EXPECT_EQ(ServerRow(phone, "PlayerInfoIdle")["ServerStack"]["S"], "2");
    KelvaranGemManager::Instance().SetGem(15, true);
    phone.Seconds(40);
    EXPECT_EQ(phone.Save().SessionTime(), 1200);
    EXPECT_EQ(ServerRow(phone, "PlayerInfoIdle")["ServerStack"]["S"], "2") << "uploads are 60 s apart at least";
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(phone.Server().myInDate + "_Gem", 0), 15);

    phone.Save().StopAutoSave();
    EXPECT_FALSE(phone.Save().isAutoSaving);
    KelvaranGemManager::Instance().SetGem(13, true);
    phone.Seconds(601);
    EXPECT_EQ(ServerRow(phone, "Shop")["Gem"]["N"], "14") << "no tick after the auto-save stopped";
}

TEST_F(AutoSaveTest, ThirdFailedTickInARowForcesALogoutAndASuccessResetsTheCount) {
    Device& phone = InBattle();
    std::vector<std::string> popups;
    phone.Save().GetHooks().showNetworkCheck = [&] { popups.push_back("network"); };
    LogoutWatch watch;

    admin->InjectFailure("GetServerTime", ServiceDown(), 2);
    phone.Seconds(1201);
    EXPECT_EQ(phone.Save().BadCount(), 2);
    phone.Seconds(600);  // a success in between
    EXPECT_EQ(phone.Save().BadCount(), 0);
    EXPECT_FALSE(phone.Server().myInDate.empty());

    admin->InjectFailure("GetServerTime", ServiceDown(), 3);
    phone.Seconds(1200);
    EXPECT_EQ(watch.Count("Logout"), 0u);
    EXPECT_FALSE(phone.Server().myInDate.empty());
    phone.Seconds(601);
    EXPECT_EQ(watch.Count("CloseAllPopup"), 1u);
    EXPECT_EQ(watch.Count("Logout"), 1u);
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_TRUE(phone.Server().myInDate.empty());
    EXPECT_FALSE(phone.Save().isAutoSaving);
    EXPECT_FALSE(phone.Settings().HasKey("access_token"));
}

TEST_F(AutoSaveTest, FocusLossPauseAndQuitSaveOnlyWhileAutoSaving) {
    Device& phone = NewDevice("phone");
    phone.Start();
    const std::string account = phone.SignIn("player-1");
    phone.Save().LoadLocalData();
    KelvaranPlayerManager::Instance().SetLastFeverStage(7, true);
    phone.Runtime().SendApplicationFocus(false);
    phone.Frames(1);
    EXPECT_FALSE(phone.ReadFileAgain()->HasKey(account + "_LastFeverStage")) << "the title screen writes nothing";

    phone.EnterBattle();
    KelvaranPlayerManager::Instance().SetBestStage(3, true);
    phone.Runtime().SendApplicationFocus(false);
    phone.Frames(1);
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), 7);

    KelvaranGemManager::Instance().SetGem(21, true);
    LogoutWatch watch;
    phone.Runtime().SendApplicationPause(true);
    phone.Frames(2);
    EXPECT_EQ(ServerRow(phone, "Shop")["Gem"]["N"], "21");
    phone.Runtime().SendApplicationPause(false);
    phone.Frames(1);
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"ApplicationPaused", "ApplicationResumed"}));

    KelvaranGemManager::Instance().SetGem(22, true);
    phone.Runtime().Quit();
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_Gem", 0), 22);
}

}  // namespace SaveTest
