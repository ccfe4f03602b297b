#include "LiveScenario.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/RankingPopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Ranking : public LiveScenario {
protected:
    RankingPopup& Popup() { return *Popups().rankingPopup.Get(); }
    void OpenRanking() {
        Popup().OnClickRankingButton();
        ASSERT_TRUE(PlayUntil([this] { return Popup().isOpen() && !UIManager::Instance().isLoadingShown(); }, 10.0));
    }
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

}  // namespace
}  // namespace Scenario
