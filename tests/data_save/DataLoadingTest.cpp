/*
 * Follows the loading after a sign-in: reading a table row, holding at the terms popup and
 * reconciling the save with the server's idle row. Each test signs a device in, starts a step on
 * the server manager and runs frames until a callback or a done flag reports the result. The full
 * loading is started only after LoadLocalData, so there is a local save to reconcile.
 */
#include "SaveTestGame.h"

#include "engine/core/Log.h"

namespace SaveTest {

using DataLoadingTest = SaveFixture;

TEST_F(DataLoadingTest, AMissingRowIsCreatedAndAFailingReadIsRetriedEverySecond) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1", false);
    std::optional<Platform::BackendAnswer> metadata;
    phone.Server().TableCheck(TableType::Metadata, [&](const Platform::BackendAnswer& a) { metadata = a; });
    ASSERT_TRUE(phone.FramesUntil([&] { return metadata.has_value(); }));
    // The answer passed on already holds the created row, so the caller need not read again.
    EXPECT_FALSE(metadata->Rows().empty());

    // Two failures put the attempts at about 0, 1 and 2 seconds. Nothing has arrived at 1.9
    // seconds, and the third attempt has answered by 2.2.
    admin->InjectFailure("GetMyData", ServiceDown(), 2);
    std::optional<Platform::BackendAnswer> again;
    phone.Server().TableCheck(TableType::Metadata, [&](const Platform::BackendAnswer& a) { again = a; });
    phone.Seconds(1.9);
    EXPECT_FALSE(again.has_value());
    phone.Seconds(0.3);
    ASSERT_TRUE(again.has_value());
    EXPECT_TRUE(again->IsSuccess());
}

TEST_F(DataLoadingTest, OldTermsHoldTheLoadingAtTheTermsPopup) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    bool asked = false;
    phone.Server().GetHooks().showAgreePopup = [&] { asked = true; };
    phone.Save().LoadLocalData();
    phone.Server().DataLoadingStart();
    EXPECT_TRUE(phone.FramesUntil([&] { return asked; }));
    // Further frames show that the loading really waits and was not merely unfinished when the
    // popup appeared.
    phone.Frames(30);
    EXPECT_FALSE(phone.Server().dataLoadingDone);
    EXPECT_FALSE(phone.Server().idleTableRowInDate.empty());
    // No frame runs between these two calls, so the loading goes on with both the version and the
    // flag set.
    phone.Server().SetPrivacyPolicy(ServerManager::kPrivacyPolicyVersion, true);
    phone.Server().SetIsPrivacyPolicyDone(true);
    EXPECT_TRUE(phone.FramesUntil([&] { return phone.Server().dataLoadingDone; }));

    // Exactly the current version: no popup.
    asked = false;
    phone.Server().DataLoadingStart();
    EXPECT_TRUE(phone.FramesUntil([&] { return phone.Server().dataLoadingDone; }));
    EXPECT_FALSE(asked);
}

TEST_F(DataLoadingTest, NoDownloadWritesNothingAndTheLoadingFinishesEvenWithoutReconcileColumns) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.Save().LoadLocalData();
    Engine::LogCapture log;
    phone.Server().DataLoadingStart();
    EXPECT_TRUE(phone.FramesUntil([&] { return phone.Server().dataLoadingDone; }));
    EXPECT_TRUE(log.Contains("isNeedDownload : False"));
    EXPECT_FALSE(log.Contains("Download From Server"));
    EXPECT_EQ(phone.Server().myLoginTime, "2026-12-26T09:00:00.000Z");
    EXPECT_EQ(phone.Server().myLastServerTime, phone.Server().myLoginTime);

    // An idle row without "ForceUpdate" and "ServerStack" still ends the reconcile.
    nlohmann::json rows = nlohmann::json::array({nlohmann::json::object()});
    // The answer succeeds and has one row, but that row is empty, which differs from having no row
    // at all.
    auto bare = Platform::BackendAnswer::Success("200", {{"rows", rows}, {"serverTime", "2026-12-26T09:00:00.000Z"}});
    // Cleared by hand, so that the check below proves this call set it.
    phone.Server().isServerStackChecked = false;
    phone.Save().SyncServerStatus(bare);
    EXPECT_TRUE(phone.Server().isServerStackChecked);
    // A counter that can't be read is no reason to download, so the local save stays.
    EXPECT_FALSE(phone.Server().isNeedDownload);
    EXPECT_TRUE(log.Contains("no readable ServerStack"));
}

}  // namespace SaveTest
