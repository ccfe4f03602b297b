#include <fmt/format.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LiveScenario.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/LiveServices.h"
#include "game/live/RankingPopup.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/FileTokenStore.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Ranking : public LiveScenario {
protected:
    // Another player's phone on the same backend: its own device, sign-in and rows.
    struct OtherPhone {
        std::unique_ptr<Platform::FileTokenStore> tokens;
        std::unique_ptr<Platform::BackendClient> client;
    };
    // One call of the phone's client, answered at its next poll.
    static Platform::BackendAnswer Call(Platform::BackendClient& client,
                                        const std::function<void(Platform::BackendClient::Callback)>& start) {
        std::optional<Platform::BackendAnswer> answer;
        start([&answer](const Platform::BackendAnswer& delivered) { answer = delivered; });
        client.Poll();
        return answer.value_or(Platform::BackendAnswer());
    }
    // A player who signs in as a guest on a phone of their own, takes a nickname, creates the idle
    // row and reports a best stage to the ranking, as the game on that phone does.
    void OtherPlayerReports(const std::string& nickname, const std::string& rankingUuid, int32_t bestStage) {
        OtherPhone& phone = phones.emplace_back();
        phone.tokens = std::make_unique<Platform::FileTokenStore>(folder / (nickname + ".tokens"), nullptr);
        phone.client = std::make_unique<Platform::BackendClient>(session->backend(), *phone.tokens,
                                                                 Platform::BackendClientOptions{.deviceId = "phone-" + nickname});
        Platform::BackendClient& client = *phone.client;
        ASSERT_TRUE(Call(client, [&](auto done) { client.Initialize(done); }).IsSuccess());
        ASSERT_TRUE(Call(client, [&](auto done) { client.GuestLogin(done); }).IsSuccess());
        ASSERT_TRUE(Call(client, [&](auto done) { client.UpdateNickname(nickname, done); }).IsSuccess());
        ASSERT_TRUE(Call(client, [&](auto done) { client.Insert("PlayerInfoIdle", {}, done); }).IsSuccess());
        const Platform::BackendAnswer row = Call(client, [&](auto done) { client.GetMyData("PlayerInfoIdle", {}, 1, done); });
        ASSERT_TRUE(row.IsSuccess()) << row.Describe();
        const std::string rowKey = row.Rows().at(0)["inDate"]["S"];
        Platform::BackendParams score;
        score.Add("BestStage", static_cast<int64_t>(bestStage)).Add("BestStageUpdatedStamp", "1|0|2026-01-01T00:00:00Z");
        const Platform::BackendAnswer written =
            Call(client, [&](auto done) { client.UpdateRankingScore(rankingUuid, "PlayerInfoIdle", rowKey, score, done); });
        ASSERT_TRUE(written.IsSuccess()) << written.Describe();
    }

    RankingPopup& Popup() { return *Popups().rankingPopup.Get(); }
    // The side icon's tap, the fetches behind the loading overlay.
    void OpenRanking() {
        TapSideIcon("RankingButton");
        ASSERT_TRUE(WaitUntilOpen(Popup()));
    }

    std::vector<OtherPhone> phones;
};

// A new player's best stage goes to the novice ranking of its first day, as a clear writes it; the
// ranking screen lists the player first, on the podium, and shows the player's own rank.
TEST_F(Ranking, TheBestStageIsWrittenAndThePlayersRankShown) {
    StartPlaying();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    player.SetBestStage(42, true);
    player.UpdateRightRankingTable();
    Play(1.0);

    OpenRanking();
    EXPECT_EQ(Popup().currentRankingType, RankingType::StageNovice);
    EXPECT_EQ(Popup().currentRankingIndex, 1);
    RankingListIndex& first = *Popup()._rankingListIndices[0].Get();
    ASSERT_TRUE(first.gameObject().activeInHierarchy());
    EXPECT_EQ(first.scoreText.Get()->text, "42");
    EXPECT_TRUE(first.rankingMedalImage.Get()->gameObject().activeSelf());
    EXPECT_EQ(first.rankingMedalImage.Get()->spriteName, "RankerMedal_1");
    EXPECT_FALSE(Popup()._rankingListIndices[1].Get()->gameObject().activeSelf());
    EXPECT_TRUE(Popup().rankerSlotObjs[0].Get()->activeSelf());
    EXPECT_FALSE(Popup().rankerSlotObjs[1].Get()->activeSelf());

    // The player's own row follows with its own answer.
    RankingListIndex& mine = *Popup().myRankingListIndex.Get();
    ASSERT_TRUE(PlayUntil([&mine] { return mine.gameObject().activeInHierarchy(); }, 5.0));
    EXPECT_EQ(mine.rankText.Get()->text, "1");
    EXPECT_EQ(mine.scoreText.Get()->text, "42");

    // The reward table of the novice ranking opens from its button.
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "RewardInfoButton"));
    ASSERT_TRUE(WaitWhileLoading());
    ASSERT_TRUE(Popup().rewardInfoPopupObj.Get()->activeSelf());
    EXPECT_TRUE(Popup()._rankingRewardListIndices[0].Get()->gameObject().activeSelf());
}

// Sixty other players of the first novice day, thirty above the player's stage and thirty below: the
// top 50 is longer than the list's viewport, so the player's own place (31) and the last row are
// reached by dragging the list, and each is then drawn inside it; the player's row below the list
// tells the same rank.
TEST_F(Ranking, TheTopFiftyIsDraggedToThePlayersPlaceAndItsEnd) {
    StartPlaying();
    const std::string novice = RankingPopup::GetRankingUUID(RankingType::StageNovice, 1);
    for (int32_t i = 0; i < 30; ++i) OtherPlayerReports(fmt::format("Ahead{:02}", i), novice, 100 - i);
    for (int32_t i = 0; i < 30; ++i) OtherPlayerReports(fmt::format("Behind{:02}", i), novice, 41 - i);
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    player.SetBestStage(42, true);
    player.UpdateRightRankingTable();
    Play(1.0);

    OpenRanking();
    ASSERT_EQ(Popup().currentRankingIndex, 1);
    Engine::ScrollRect& list = *Popup().listScrollRect.Get();
    RankingListIndex& top = *Popup()._rankingListIndices.front().Get();
    RankingListIndex& mine = *Popup()._rankingListIndices[30].Get();
    RankingListIndex& end = *Popup()._rankingListIndices.back().Get();
    EXPECT_TRUE(InView(list, top.gameObject()));
    EXPECT_EQ(top.nameText.Get()->text, "Ahead00");
    EXPECT_FALSE(InView(list, mine.gameObject())) << "the player's place lies below the viewport";

    ASSERT_TRUE(DragIntoView(mine.gameObject()));
    EXPECT_TRUE(InView(list, mine.gameObject()));
    EXPECT_FALSE(InView(list, top.gameObject()));
    EXPECT_EQ(mine.rankText.Get()->text, "31");
    EXPECT_EQ(mine.scoreText.Get()->text, "42");
    EXPECT_EQ(mine.gamerInDate, LiveServices::Current().myInDate());
    EXPECT_EQ(Popup()._rankingListIndices[29].Get()->nameText.Get()->text, "Ahead29");
    EXPECT_EQ(Popup()._rankingListIndices[31].Get()->nameText.Get()->text, "Behind00");

    ASSERT_TRUE(DragIntoView(end.gameObject()));
    EXPECT_TRUE(InView(list, end.gameObject()));
    EXPECT_EQ(end.rankText.Get()->text, "50");
    EXPECT_EQ(end.nameText.Get()->text, "Behind18");

    // The player's own row, under the list, from its own answer.
    RankingListIndex& own = *Popup().myRankingListIndex.Get();
    ASSERT_TRUE(own.gameObject().activeInHierarchy());
    EXPECT_EQ(own.rankText.Get()->text, "31");
    EXPECT_EQ(own.scoreText.Get()->text, "42");
    EXPECT_EQ(own.nameText.Get()->text, LiveServices::Current().myNickName());
}

}  // namespace
}  // namespace Scenario
