#include "VeteranScenario.h"

#include <chrono>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/BackendListText.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/holdings/GrowthEntry.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/XPopupButton.h"
#include "platform/EncryptedFileStore.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendOperation.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

class Quitting : public VeteranScenario {
protected:
    static GrowthPopup& Growth() { return static_cast<GrowthPopup&>(*XPopupButton::services.popup(XPopupType::Growth)); }
    static std::string GrowthLevels() {
        return BackendListText::ListToBackendListString(KelvaranGrowthManager::Instance().growthLevelList);
    }

    // A player past the tutorials, with gold to spend, buys what the first stat's buy-max button pays
    // for on the growth screen: a change that only the save file holds until the next upload.
    void BuyGrowthOnTheGrowthScreen() {
        ASSERT_NO_FATAL_FAILURE(StartAsVeteran());
        KelvaranPlayerManager::Instance().SetBestStage(20, true);  // uploads begin past stage 2
        KelvaranPropertyManager::Instance().SetMonetary(MonetaryType::Gold, mpz_class("1000000000000"), true);
        ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
        ASSERT_TRUE(PlayUntil([] { return Growth().isOpen(); }, 3.0));
        Play(0.5);
        const int32_t before = KelvaranGrowthManager::Instance().GetGrowthLevel(1);
        ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Growth().growthEntries.at(1)->gameObject(), "BuyMaxButton")));
        ASSERT_GT(KelvaranGrowthManager::Instance().GetGrowthLevel(1), before) << "the tap bought nothing";
    }

    // A column of the account's row of a player table as the backend keeps it.
    static std::string BackendCell(Platform::BackendClient& client, const std::string& table, const std::string& column) {
        std::string cell;
        client.GetMyData(table, {}, 1, [&](const Platform::BackendAnswer& answer) {
            EXPECT_TRUE(answer.IsSuccess()) << answer.GetMessage();
            const nlohmann::json rows = answer.IsSuccess() ? answer.Rows() : nlohmann::json::array();
            if (rows.empty() || !rows[0].contains(column)) return;
            const nlohmann::json& value = rows[0][column];
            cell = value.contains("S") ? value["S"].get<std::string>() : value["N"].get<std::string>();
        });
        client.Poll();
        return cell;
    }
    // The same, read once the game is closed, by a client of the same device with its stored sign-in:
    // nothing of the game's run is left that could still send it.
    std::string BackendCellAfterQuit(const std::string& table, const std::string& column) {
        std::string error;
        auto device = GameSession::Open({folder, 1, {}, false, ServerClock(), nullptr}, error);
        EXPECT_TRUE(device) << error;
        if (!device) return {};
        device->client().Initialize({});
        device->client().TokenLogin({});
        return BackendCell(device->client(), table, column);
    }
    std::string SavedCounter(const std::string& account) const {
        Platform::EncryptedFileStoreOptions options;
        options.folder = folder;
        const Platform::EncryptedFileStore saved(options);
        EXPECT_EQ(saved.OpenResult().status, Platform::SaveOpenStatus::Opened) << saved.OpenResult().message;
        return saved.Get<std::string>(account + "_ServerStack", std::string());
    }
};

// Gold growth leaves its upload to the auto-save ten minutes on; a player who quits straight after
// buying has the purchase on the backend all the same, and the backend's counter is the file's.
TEST_F(Quitting, TheGrowthBoughtJustBeforeQuittingIsOnTheBackend) {
    ASSERT_NO_FATAL_FAILURE(BuyGrowthOnTheGrowthScreen());
    const std::string bought = GrowthLevels();
    const std::string account = ServerManager::Instance().myInDate;
    ASSERT_NE(BackendCell(session->client(), "PlayerInfoLevels", "GrowthLevel"), bought) << "sent before the quit already";
    Quit();
    EXPECT_EQ(BackendCellAfterQuit("PlayerInfoLevels", "GrowthLevel"), bought);
    EXPECT_EQ(BackendCellAfterQuit("PlayerInfoIdle", "ServerStack"), SavedCounter(account));
}

// A backend that does not answer holds the quit no longer than its wait: the program ends, the save
// file keeps the purchase and its counter stays ahead of the server's, so the next start keeps the
// device's copy and sends it whole.
TEST_F(Quitting, ABackendThatDoesNotAnswerDoesNotHoldTheQuit) {
    ASSERT_NO_FATAL_FAILURE(BuyGrowthOnTheGrowthScreen());
    const std::string bought = GrowthLevels();
    const int32_t level = KelvaranGrowthManager::Instance().GetGrowthLevel(1);
    Platform::BackendAdmin admin(session->backend());
    ASSERT_TRUE(admin.InjectFailure(Platform::BackendOperation::TransactionWrite, Platform::InjectedFailure::TimedOut(), 1).ok);
    Quit();
    EXPECT_NE(BackendCellAfterQuit("PlayerInfoLevels", "GrowthLevel"), bought);

    OpenInBattle();
    EXPECT_EQ(KelvaranGrowthManager::Instance().GetGrowthLevel(1), level) << "the server's older copy replaced the file";
    // What never arrived is sent with the next upload, here the next quit's, though nothing changed since.
    const std::string account = ServerManager::Instance().myInDate;
    Quit();
    EXPECT_EQ(BackendCellAfterQuit("PlayerInfoLevels", "GrowthLevel"), bought);
    EXPECT_EQ(BackendCellAfterQuit("PlayerInfoIdle", "ServerStack"), SavedCounter(account));
}

// Quitting schedules the offline-reward reminder twelve minutes ahead only for a player who allowed
// push messages on the settings page, and only one.
TEST_F(Quitting, TheOfflineRewardReminderIsScheduledOnlyWithPushMessagesAllowed) {
    struct Case {
        const char* name;
        bool allowPush;
        size_t reminders;
    };
    // One device, in this order: a new account starts with push messages off.
    const Case cases[] = {{"push not allowed", false, 0}, {"push allowed", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartAsVeteran());
        if (c.allowPush) {
            OpenMenu();
            ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Settings)));
            SettingsPopupManager& settings = SettingsPopupManager::Instance();
            ASSERT_TRUE(settings.isSettingsPopupOpen());
            ASSERT_TRUE(Tap(Engine::UIDriver::Require(settings.gameObject(), "PushButton")));
            ASSERT_TRUE(settings.IsPushEnabled());
            CloseEveryScreen();
        }
        const Platform::LocalNotifications& device = session->notifications();
        ASSERT_TRUE(device.scheduled().empty());
        const auto quitAt = std::chrono::system_clock::now();
        runtime().Quit();
        ASSERT_EQ(device.scheduled().size(), c.reminders);
        for (const Platform::ScheduledNotification& reminder : device.scheduled()) {
            EXPECT_EQ(reminder.channelId, "offlineReward");
            const auto ahead = std::chrono::duration_cast<std::chrono::seconds>(reminder.fireTime - quitAt).count();
            EXPECT_GE(ahead, 719);
            EXPECT_LE(ahead, 721);
        }
        session.reset();
    }
}

}  // namespace
}  // namespace Scenario
