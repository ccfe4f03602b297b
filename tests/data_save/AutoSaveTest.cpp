#include "SaveTestGame.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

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
    phone.Save().Store().WaitForWrites();  // the tick's upload leaves once its file is on disk
    phone.Frames(1);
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
    // Its upload leaves once its file is on disk, which a loaded machine may make last many frames; its
    // answer must not land among the failures that follow.
    phone.Save().Store().WaitForWrites();
    phone.Frames(1);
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

// A stage clear passes up to five save points in one frame: the file is written once, when the
// frame ends, and holds every value the frame changed. An upload in that frame hands the file over
// in their place.
TEST_F(AutoSaveTest, TheSavePointsOfOneFrameWriteTheFileOnceWithEveryValue) {
    auto writes = std::make_shared<int>(0);
    Device& phone = NewDevice("phone");
    phone.Start([writes] { return ++*writes > 0; });
    const std::string account = phone.SignIn("player-1");
    phone.EnterBattle();
    auto& player = KelvaranPlayerManager::Instance();
    auto& save = phone.Save();
    phone.Frames(1);

    *writes = 0;
    phone.Runtime().QueueInput([&] {
        player.SetBestStage(20, true);
        save.SyncDataAtFrameEnd();
        player.SetLatestStage(19, true);
        save.SyncDataAtFrameEnd();
        KelvaranGemManager::Instance().SetGem(31, true);
        save.SyncDataAtFrameEnd();
        EXPECT_EQ(*writes, 0) << "nothing is written before the frame ends";
    });
    phone.Frames(1);
    phone.Save().Store().WaitForWrites();  // the frame's end hands the file to the writer thread
    EXPECT_EQ(*writes, 1);
    const auto file = phone.ReadFileAgain();
    EXPECT_EQ(file->Get<int32_t>(account + "_BestStage", 0), 20);
    EXPECT_EQ(file->Get<int32_t>(account + "_LatestStage", 0), 19);
    EXPECT_EQ(file->Get<int32_t>(account + "_Gem", 0), 31);

    *writes = 0;
    phone.Runtime().QueueInput([&] {
        player.SetBestStage(21, true);
        save.SyncDataAtFrameEnd();
        save.UploadToServer();
    });
    phone.Frames(1);
    phone.Save().Store().WaitForWrites();
    EXPECT_EQ(*writes, 1) << "nothing changed after the upload, so the frame's end writes nothing more";
    EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_BestStage", 0), 21);
}

// The game goes on while an upload's save file is written, but the upload leaves only once that
// file is on disk: a device that dies meanwhile keeps a file whose counter is the server's, so
// the next sign-in keeps the file rather than taking the server's copy over it.
TEST_F(AutoSaveTest, AnUploadLeavesOnlyOnceItsSaveFileIsOnDisk) {
    auto held = std::make_shared<std::atomic<bool>>(false);
    auto holding = std::make_shared<std::atomic<bool>>(false);
    Device& phone = NewDevice("phone");
    phone.Start([held, holding] {
        while (*held) {
            *holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    });
    const std::string account = phone.SignIn("player-1");
    phone.EnterBattle();
    phone.Save().StopAutoSave();
    KelvaranPlayerManager::Instance().SetBestStage(2, true);
    ASSERT_TRUE(phone.Upload());

    *held = true;
    KelvaranGemManager::Instance().SetGem(40, true);
    std::optional<bool> answered;
    phone.Save().UploadToServer([&](bool ok) { answered = ok; });
    ASSERT_TRUE(phone.FramesUntil([&] { return holding->load(); }, 100'000'000)) << "the writer is under way";
    phone.Frames(300);
    EXPECT_FALSE(answered.has_value());
    EXPECT_EQ(ServerRow(phone, "PlayerInfoIdle")["ServerStack"]["S"], "1") << "nothing left before the file";
    EXPECT_EQ(phone.ReadFileAgain()->Get<std::string>(account + "_ServerStack", ""), "1")
        << "had the device died now, its file and the server would agree";

    *held = false;
    EXPECT_TRUE(phone.FramesUntil([&] { return answered.has_value(); }, 1'000'000));
    EXPECT_TRUE(answered.value_or(false));
    EXPECT_EQ(ServerRow(phone, "PlayerInfoIdle")["ServerStack"]["S"], "2");
    EXPECT_EQ(ServerRow(phone, "Shop")["Gem"]["N"], "40") << "the upload sends what the file was handed";
    const auto file = phone.ReadFileAgain();
    EXPECT_EQ(file->Get<std::string>(account + "_ServerStack", ""), "2");
    EXPECT_EQ(file->Get<int32_t>(account + "_Gem", 0), 40);
}

// A save point whose frame never ends (the app quits, the process ends) is written all the same.
TEST_F(AutoSaveTest, ASavePointIsWrittenWhenTheAppEndsBeforeItsFrameDoes) {
    struct Case {
        const char* name;
        std::function<void(Device&)> end;
    };
    const Case cases[] = {
        {"quit", [](Device& phone) { phone.Runtime().Quit(); }},
        {"process end", [](Device& phone) { phone.Stop(); }},
    };
    for (const Case& c : cases) {
        Device& phone = NewDevice(c.name);
        phone.Start();
        const std::string account = phone.SignIn(std::string("player-") + c.name);
        phone.EnterBattle();
        phone.Save().StopAutoSave();  // the quit's own save runs only while auto-saving
        KelvaranPlayerManager::Instance().SetLastFeverStage(12, true);
        phone.Save().SyncDataAtFrameEnd();
        c.end(phone);
        EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), 12) << c.name;
    }
}

// The frame's end hands a save point to the writer thread; the moments after which the app may be
// stopped wait for it, however slowly the device writes.
TEST_F(AutoSaveTest, FocusLossPauseAndQuitWaitForTheSavePointBeingWritten) {
    struct Case {
        const char* name;
        std::function<void(Device&)> leave;
    };
    const Case cases[] = {
        {"focus loss", [](Device& phone) { phone.Runtime().SendApplicationFocus(false); }},
        {"pause", [](Device& phone) { phone.Runtime().SendApplicationPause(true); }},
        {"quit", [](Device& phone) { phone.Runtime().Quit(); }},
    };
    for (const Case& c : cases) {
        auto slow = std::make_shared<std::atomic<bool>>(false);
        Device& phone = NewDevice(c.name);
        phone.Start([slow] {
            if (*slow) std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return true;
        });
        const std::string account = phone.SignIn(std::string("player-") + c.name);
        phone.EnterBattle();
        phone.Save().StopAutoSave();  // these moments write nothing of their own then
        KelvaranPlayerManager::Instance().SetLastFeverStage(12, true);
        phone.Save().SyncDataAtFrameEnd();
        *slow = true;
        phone.Frames(1);
        c.leave(phone);
        phone.Frames(1);  // the runtime passes focus and pause on in its next frame
        EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), 12) << c.name;
    }
}

// A save point's write that fails is logged by a later frame, or by the next wait, and the next
// save writes the file again.
TEST_F(AutoSaveTest, ASavePointsFailedWriteIsLoggedAndWrittenAgain) {
    auto fail = std::make_shared<std::atomic<bool>>(false);
    Device& phone = NewDevice("phone");
    phone.Start([fail] { return !*fail; });
    const std::string account = phone.SignIn("player-1");
    phone.EnterBattle();
    phone.Save().StopAutoSave();
    const char* unwritten = "SyncData: the save file was not written";
    for (bool byAFrame : {true, false}) {
        Engine::LogCapture log;
        *fail = true;
        KelvaranPlayerManager::Instance().SetLastFeverStage(byAFrame ? 13 : 14, true);
        phone.Save().SyncDataAtFrameEnd();
        phone.Frames(1);
        if (byAFrame) {
            // The writer takes a moment; the frames after it log its failure.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!log.Contains(unwritten) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                phone.Frames(1);
            }
        } else {
            phone.Runtime().SendApplicationFocus(false);
            phone.Frames(1);
        }
        EXPECT_EQ(log.CountContaining(unwritten), 1u) << (byAFrame ? "by a frame" : "by the wait");
        EXPECT_TRUE(log.Contains("the write was interrupted"));
        EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), byAFrame ? 0 : 13);

        *fail = false;
        phone.Save().SyncDataAtFrameEnd();
        phone.Frames(1);
        phone.Save().Store().WaitForWrites();
        EXPECT_EQ(log.CountContaining(unwritten), 1u);
        EXPECT_EQ(phone.ReadFileAgain()->Get<int32_t>(account + "_LastFeverStage", 0), byAFrame ? 13 : 14);
    }
}

}  // namespace SaveTest
