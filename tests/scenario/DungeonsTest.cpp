#include "DungeonScenario.h"

#include <chrono>
#include <string>

#include "engine/core/SpriteRenderer.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ServerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/GroundManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/EnumNames.h"
#include "game/ui/NetworkCheckPopup.h"
#include "platform/backend/BackendAdmin.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Dungeons : public DungeonScenario {
protected:
    static BattleManager& Battle() { return BattleManager::Instance(); }
    static DungeonManager& Kinds() { return DungeonManager::Instance(); }
    static DungeonSelectPopup& Select() { return *KelvaranPopupManager::Instance().dungeonSelectPopup; }
    static DungeonResultPopup& Result() { return *KelvaranPopupManager::Instance().dungeonResultPopup; }
    static Engine::GameObject& SelectWidget(const std::string& name) { return Engine::UIDriver::Require(Select().gameObject(), name); }
    static mpz_class Held(RewardType currency) { return KelvaranPropertyManager::Instance().GetMonetary(static_cast<MonetaryType>(
                                                        static_cast<int32_t>(currency) - static_cast<int32_t>(RewardType::Gold))); }
    static size_t Index(DungeonType kind) { return static_cast<size_t>(Wrenfold::Tools::ToInt(kind)); }
    static std::string RowName(DungeonType kind) { return "DungeonSelectIndex_" + std::string(Wrenfold::Tools::EnumName(kind)); }
    // The stage battle runs and no fade is under way.
    bool InStageWaves() const {
        const UIManager& ui = UIManager::Instance();
        return Battle().currentBattleType == BattleType::Stage && Battle().currentBattleStatus == BattleStatus::BattleIng &&
               !ui.isFading() && !ui.isInGameFading();
    }
    static ConditionalProductManager& Offers() { return ConditionalProductManager::Instance(); }
    static ConditionalProductPopup& OfferList() { return *KelvaranPopupManager::Instance().conditionalProductPopup.Get(); }
    static std::string LastServerTime() { return ServerManager::Instance().myLastServerTime; }
    // Something of the widget is drawn now.
    bool Drawn(const Engine::GameObject& widget) {
        for (const Engine::DrawnGraphic& drawn : Engine::CanvasDrawList::Collect(runtime(), {1080, 1920})) {
            const Engine::GameObject& object = drawn.graphic->gameObject();
            if (&object == &widget || object.transform().IsChildOf(widget.transform())) return true;
        }
        return false;
    }
    // A tap on the HUD dungeon button.
    void OpenDungeonList() {
        ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(UIManager::Instance().gameObject(), "DungeonButton")));
        Frame();
    }
};

// Every dungeon kind the player has reached is entered with a key from its row and footer, fought
// and won; the result pays the level's reward in the kind's currency, spends the key and opens the
// next level. The Sanctuary stays locked with its condition.
TEST_F(Dungeons, EachKindIsEnteredWithAKeyFoughtAndPaid) {
    StartAsVeteran(310, 600);
    ASSERT_TRUE(PlayUntil([this] { return InStageWaves(); }, 15.0));
    for (int32_t k = 0; k < DungeonManager::kDungeonCount - 1; ++k) {
        const auto kind = static_cast<DungeonType>(k);
        SCOPED_TRACE(std::string(Wrenfold::Tools::EnumName(kind)));
        const RewardType currency = DungeonManager::DUNGEON_REWARD_TYPES[Index(kind)];
        ASSERT_EQ(Kinds().dungeonRemainingCounts[Index(kind)], 3) << "the first daily routine gave three keys";
        if (!Select().isOpen()) OpenDungeonList();
        ASSERT_TRUE(Select().isOpen());
        // The player drags the kind's row into view.
        ASSERT_TRUE(DragIntoView(SelectWidget(RowName(kind))));
        ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(kind))));
        ASSERT_TRUE(Select().IsDetailShown());
        const mpz_class reward = Kinds().GetCurrentDungeonReward(kind, 0);
        const mpz_class before = Held(currency);
        ASSERT_TRUE(TapWhenShown(SelectWidget("EnterButton")));
        ASSERT_TRUE(PlayUntil([&] { return Battle().currentBattleType == DungeonManager::GetBattleType(kind); }, 5.0));
        EXPECT_FALSE(Select().isOpen());
        for (const auto& tile : GroundManager::Instance().groundObjArray)
            EXPECT_EQ(tile->GetComponent<Engine::SpriteRenderer>()->sprite, "Ground" + std::string(Wrenfold::Tools::EnumName(kind)))
                << "the floor of the kind";
        ASSERT_TRUE(PlayUntil([] { return Result().isOpen(); }, 40.0)) << "the run was not won";
        EXPECT_TRUE(BattleNarrated(std::string(Wrenfold::Tools::EnumName(kind)) + " 1: cleared in ")) << "the narrator saw the win";
        // The mine's own kills pay gold as well.
        if (kind == DungeonType::Mine) {
            EXPECT_GE(Held(currency) - before, reward);
        } else {
            EXPECT_EQ(Held(currency) - before, reward);
        }
        EXPECT_EQ(Kinds().dungeonRemainingCounts[Index(kind)], 2);
        EXPECT_EQ(Kinds().dungeonLevels[Index(kind)], 1);
        EXPECT_EQ(Result().feeText->text, "2 / 3");
        ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(Result().gameObject(), "ExitButton")));
        ASSERT_TRUE(PlayUntil([this] { return InStageWaves(); }, 10.0));
        EXPECT_TRUE(Select().isOpen()) << "the way back reopens the list at this kind";
        EXPECT_EQ(Select().currentDungeonType, kind);
        CloseEveryScreen();
    }
    OpenDungeonList();
    Engine::GameObject& sanctuary = SelectWidget(RowName(DungeonType::Sanctuary));
    EXPECT_TRUE(Select().GetDungeonSelectIndex(DungeonType::Sanctuary)->isLocked());
    ASSERT_TRUE(DragIntoView(sanctuary));
    ASSERT_TRUE(TapWhenShown(*Engine::UIDriver::Find(sanctuary, "Locked")));
    EXPECT_FALSE(Select().IsDetailShown());
}

// The list opens eased to the first kind a key enters, else to the first with an ad entry left,
// else at its top, whichever end it was left at.
TEST_F(Dungeons, TheListOpensAtTheFirstKindWithAnEntryLeft) {
    StartAsVeteran(310, 600);
    const std::vector<int32_t> none(static_cast<size_t>(DungeonManager::kDungeonCount), 0);
    std::vector<int32_t> forTheTomb = none;
    forTheTomb[Index(DungeonType::Tomb)] = 2;
    struct Case {
        const char* left;
        std::vector<int32_t> keys, ads;
        DungeonType inView, outOfView;
    };
    const Case cases[] = {
        {"a key for the tomb", forTheTomb, none, DungeonType::Tomb, DungeonType::Mine},
        {"nothing", none, none, DungeonType::Mine, DungeonType::Sanctuary},
        {"an ad entry for the tomb", none, forTheTomb, DungeonType::Tomb, DungeonType::Mine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Kinds().SetDungeonRemainingCounts(c.keys, true);
        Kinds().SetDungeonAdRemainingCounts(c.ads, true);
        OpenDungeonList();
        ASSERT_TRUE(Select().isOpen());
        const Engine::ScrollRect& list = *Select().dungeonSelectIndicesScrollRect.Get();
        Engine::GameObject& shown = SelectWidget(RowName(c.inView));
        EXPECT_TRUE(PlayUntil([&] { return InView(list, shown); }, 3.0)) << "the list did not ease to the row";
        EXPECT_FALSE(InView(list, SelectWidget(RowName(c.outOfView))));
        CloseEveryScreen();
    }
}

// Each row's title and fee icons show the kind they stand for, with no "0" written over them.
TEST_F(Dungeons, TheRowIconsShowTheirKindsWithoutAnAmount) {
    StartAsVeteran(310, 600);
    ASSERT_TRUE(PlayUntil([this] { return InStageWaves(); }, 15.0));
    OpenDungeonList();
    for (int32_t k = 0; k < DungeonManager::kDungeonCount; ++k) {
        const auto kind = static_cast<DungeonType>(k);
        SCOPED_TRACE(std::string(Wrenfold::Tools::EnumName(kind)));
        Engine::GameObject& row = SelectWidget(RowName(kind));
        if (!row.activeInHierarchy()) continue;  // a kind not yet offered has no row
        for (const char* name : {"TitleRewardIcon", "FeeRewardIcon"}) {
            RewardIcon* icon = Engine::UIDriver::Require(row, name).GetComponent<RewardIcon>();
            ASSERT_TRUE(icon);
            EXPECT_FALSE(icon->rewardIconImage.empty()) << name;
            EXPECT_FALSE(icon->rewardAmountLabel.Get()->gameObject().activeSelf()) << name;
            EXPECT_FALSE(icon->rewardAmountBand.Get()->activeSelf()) << name;
        }
    }
}

// The Vault entered while the stage boss's run-out is under way: the run-out stops with the stage
// battle, so the Vault's fight still starts, is won and ends with its result.
TEST_F(Dungeons, TheVaultEnteredDuringTheStageBossRunOutStillFightsAndEnds) {
    StartAsVeteran(60, 600);
    ASSERT_TRUE(PlayUntil([this] { return InStageWaves(); }, 15.0));
    OpenDungeonList();
    ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(DungeonType::Vault))));
    ASSERT_TRUE(Select().IsDetailShown());
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    ASSERT_TRUE(PlayUntil([&level] { return level.isStageBossTried && level.isPlayerBossAwayDoing; }, 120.0))
        << "the stage boss came while the list was open";
    ASSERT_TRUE(TapWhenShown(SelectWidget("EnterButton")));
    ASSERT_TRUE(PlayUntil([this] { return Battle().currentBattleType == BattleType::Vault; }, 5.0));
    EXPECT_TRUE(PlayUntil([] { return BattleWatch::Instance().IsRunning(); }, 15.0)) << "the Vault's countdown started";
    ASSERT_TRUE(PlayUntil([] { return Result().isOpen(); }, 40.0)) << "the Vault's run ended";
    EXPECT_EQ(Kinds().dungeonLevels[Index(DungeonType::Vault)], 1);
}

// A sweep pays the highest cleared level at once and a skip clears the next one for four fifths of
// its reward; each spends one key and fights nothing.
TEST_F(Dungeons, ASweepAndASkipPayWithoutAFight) {
    StartAsVeteran(200, 10);
    Kinds().SetDungeonLevels({0, 3}, true);  // Vault levels 1 to 3 cleared
    OpenDungeonList();
    ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(DungeonType::Vault))));
    ASSERT_EQ(Select().currentDifficulty, 3);
    // Level 3 (enemy level 80) lies 10 stages below 200: the skip replaces the sweep.
    Engine::GameObject& skip = SelectWidget("SkipButton");
    ASSERT_TRUE(skip.activeInHierarchy()) << "enemy level " << KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Vault, 3)
                                          << " keys " << Kinds().dungeonRemainingCounts[1] << " level " << Kinds().dungeonLevels[1];
    EXPECT_FALSE(SelectWidget("SweepButton").activeInHierarchy());
    const mpz_class diamonds = Held(RewardType::Diamond);
    ASSERT_TRUE(TapWhenShown(skip));
    ASSERT_TRUE(ConfirmQuestion());
    EXPECT_EQ(Held(RewardType::Diamond) - diamonds, 848);
    EXPECT_EQ(Kinds().dungeonLevels[1], 4);
    EXPECT_EQ(Kinds().dungeonRemainingCounts[1], 2);
    EXPECT_EQ(Select().currentDifficulty, 4);
    CloseEveryScreen();  // the rewards popup and the list
    OpenDungeonList();
    ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(DungeonType::Vault))));

    // Back to level 2 with the arrow: the sweep pays the highest cleared level, 3.
    ASSERT_TRUE(TapWhenShown(SelectWidget("DifficultyLeftButton")));
    Engine::GameObject& sweep = SelectWidget("SweepButton");
    ASSERT_TRUE(sweep.activeInHierarchy());
    const mpz_class beforeSweep = Held(RewardType::Diamond);
    ASSERT_TRUE(TapWhenShown(sweep));
    ASSERT_TRUE(ConfirmQuestion());
    EXPECT_EQ(Held(RewardType::Diamond) - beforeSweep, 1060);
    EXPECT_EQ(Kinds().dungeonLevels[1], 4);
    EXPECT_EQ(Kinds().dungeonRemainingCounts[1], 1);
    EXPECT_EQ(Battle().currentBattleType, BattleType::Stage) << "no fight";
}

// Clearing stage 24 makes stage 25 the best: a stage offer enrols at a server time fetched for it,
// not the one last fetched (a failed fetch asks to try again), and its list opens with it rather
// than at the next battle's start.
TEST_F(Dungeons, TheClearOfStage24EnrolsAStageOfferAtAFreshServerTimeAndOpensItsList) {
    SetServerClock("2025-03-10T05:00:00.000Z");
    StartAsVeteran(24, 60);
    const std::string fetchedBefore = LastServerTime();
    AdvanceServerClock(std::chrono::minutes(7));
    Platform::BackendAdmin(session->backend())
        .InjectFailure("GetServerTime", Platform::InjectedFailure::WithStatus("503", "ServiceUnavailable", "down"), 1);
    NetworkCheckPopup& check = *KelvaranPopupManager::Instance().networkCheckPopup.Get();
    ASSERT_TRUE(PlayUntil([&check] { return check.isOpen(); }, 180.0)) << "stage 24 was not cleared, or the fetch did not fail";
    EXPECT_EQ(KelvaranPlayerManager::Instance().bestStage, 25);
    EXPECT_TRUE(Offers().conditionalProductInfoList.empty()) << "nothing enrols without a server time";
    ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(check.gameObject(), "ConfirmButton")));
    ASSERT_TRUE(PlayUntil([] { return !Offers().conditionalProductInfoList.empty(); }, 5.0)) << "the retry enrolled nothing";
    const ConditionalProductInfo& offer = Offers().conditionalProductInfoList.back();
    EXPECT_EQ(offer.sourceType, 1);
    EXPECT_EQ(offer.sourceStep, 1);
    EXPECT_NE(offer.startTime, fetchedBefore);
    EXPECT_EQ(offer.startTime, LastServerTime());
    EXPECT_TRUE(OfferList().isOpen()) << "the list opens as the offer enrols";
}

// A skip of level 9 clears level 10, which enrols the kind's offer at a freshly fetched server time.
TEST_F(Dungeons, ASkipIntoLevelTenEnrolsTheKindsOfferAtAFreshServerTime) {
    SetServerClock("2025-03-10T05:00:00.000Z");
    StartAsVeteran(400, 10);
    Kinds().SetDungeonLevels({0, 9}, true);  // Vault levels 1 to 9 cleared
    OpenDungeonList();
    ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(DungeonType::Vault))));
    ASSERT_EQ(Select().currentDifficulty, 9);
    const std::string fetchedBefore = LastServerTime();
    AdvanceServerClock(std::chrono::minutes(7));
    ASSERT_TRUE(TapWhenShown(SelectWidget("SkipButton")));
    ASSERT_TRUE(ConfirmQuestion());
    ASSERT_TRUE(PlayUntil([] { return !Offers().conditionalProductInfoList.empty(); }, 5.0)) << "no offer enrolled";
    const ConditionalProductInfo& offer = Offers().conditionalProductInfoList.back();
    EXPECT_EQ(offer.sourceType, Wrenfold::Tools::ToInt(DungeonType::Vault) + 3);
    EXPECT_EQ(offer.sourceStep, 1);
    EXPECT_NE(offer.startTime, fetchedBefore);
    EXPECT_EQ(offer.startTime, LastServerTime());
    EXPECT_TRUE(OfferList().isOpen());
}

// A won run at level 11 enrols the kind's offer, whose list opens over the results. The offer's
// scene entered from there covers the results: while it plays they are neither drawn nor tapped,
// its own dialogue and choices are, and "later" gives the results back as they were.
TEST_F(Dungeons, AnOfferEnteredOverTheResultsCoversThemAndGivesThemBack) {
    StartAsVeteran(400, 600);
    Kinds().SetDungeonLevels({0, 10}, true);  // Vault levels 1 to 10 cleared
    ASSERT_TRUE(PlayUntil([this] { return InStageWaves(); }, 15.0));
    OpenDungeonList();
    ASSERT_TRUE(TapWhenShown(SelectWidget(RowName(DungeonType::Vault))));
    ASSERT_EQ(Select().currentDifficulty, 10);
    ASSERT_TRUE(TapWhenShown(SelectWidget("EnterButton")));
    ASSERT_TRUE(PlayUntil([] { return Result().isOpen(); }, 40.0)) << "the run was not won";
    ASSERT_TRUE(PlayUntil([] { return OfferList().isOpen(); }, 5.0)) << "the win opened no offer list";
    Engine::GameObject& exit = Engine::UIDriver::Require(Result().gameObject(), "ExitButton");
    ASSERT_TRUE(TapWhenShown(Engine::UIDriver::Require(OfferList().gameObject(), "EnterButton")));
    ASSERT_TRUE(Offers().isScenarioPlaying);

    Engine::GameObject& dialogue = Offers().dialogueBoxButton.Get()->gameObject();
    ASSERT_TRUE(PlayUntil([&dialogue] { return Engine::UIDriver::IsTappable(dialogue); }, 3.0)) << Engine::UIDriver::LastRefusal();
    EXPECT_TRUE(Result().isOpen()) << "the results stay open under the scene";
    EXPECT_FALSE(Drawn(Result().gameObject())) << "the results are drawn over the scene";
    EXPECT_FALSE(Engine::UIDriver::IsTappable(exit));
    ASSERT_TRUE(TapWhenShown(Offers().skipButton.Get()->gameObject()));
    CPSelectionPopup& choices = *Offers().conditionalPopup.Get();
    ASSERT_TRUE(PlayUntil([&choices] { return choices.isShown(); }, 3.0)) << "the skip did not reach the choices";
    EXPECT_FALSE(Drawn(Result().gameObject()));
    ASSERT_TRUE(TapWhenShown(choices.laterButton.Get()->gameObject()));

    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_TRUE(Result().isOpen());
    EXPECT_TRUE(Drawn(Result().gameObject()));
    EXPECT_TRUE(TapWhenShown(exit)) << Engine::UIDriver::LastRefusal();
}

}  // namespace
}  // namespace Scenario
