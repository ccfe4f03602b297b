/*
 * Opens the result of a cleared dungeon run and checks what the opening settles and how the player
 * moves on from there. Opening is not a mere display: it pays the reward, raises the level on a
 * first clear and spends the entry, so keys, ad entries, levels and the ad flag must be set
 * beforehand. What is left afterwards decides between key buttons, ad buttons, a timed exit and
 * the automatic next run. Ads, logs and offers are replaced by recorders in the fixture, and an ad
 * stays unanswered until the test calls its callback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/tools/BattleEvent.h"
#include "StageScreensScene.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

struct DungeonResultPopupTest : StageScreensScene {
    DungeonResultPopup& popup = DungeonResultPopup::Build(canvas->transform());
    DungeonSelectPopup& select = DungeonSelectPopup::Build(canvas->transform());
    DungeonManager& dungeons = DungeonManager::Instance();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    BattleManager& battle = BattleManager::Instance();

    // Ad logs and offers share this list, as "type/kind/extra" and "offer:source/step", so an
    // empty list proves that neither was sent.
    std::vector<std::string> calls;
    // Holds the callback of an ad in progress. The test plays the ad by calling it with true for
    // watched or false for not shown.
    std::function<void(bool)> pendingAd;
    bool adRemoved = false;

    void SetUp() override {
        // Comes after the members have added their own popups to the canvas, so that the shared
        // confirm and network popups stay on top and can be tapped.
        KeepSharedPopupsOnTop();
        popup.dungeonSelectPopup = &select;
        popup.confirmPopup = confirm;
        popup.networkCheckPopup = network;
        popup.SetServices({.playRewardedAd = [this](std::function<void(bool)> done) { pendingAd = std::move(done); },
                           .isAdRemoved = [this] { return adRemoved; },
                           .sendAdWatchedLog =
                               [this](std::string_view type, std::string_view kind, std::string_view extra) {
                                   calls.push_back(std::string(type) + "/" + std::string(kind) + "/" + std::string(extra));
                               }});
        dungeons.SetServices({.enrollConditionalProduct = [this](int32_t source, int32_t step) {
            calls.push_back("offer:" + std::to_string(source) + "/" + std::to_string(step));
        }});
        // A best stage this high keeps the question about hard levels out of the way; the test
        // that needs the question lowers it.
        player.SetBestStage(3000, false);
        // The battle manager's way back reopens the selection popup.
        battle.SetServices({.dungeonSelectPopup = [this] { return &select; }});
    }

    // An empty handle counts as not shown, so a part that was not built fails an expectation
    // instead of being dereferenced.
    bool Shown(const Engine::Handle<Engine::GameObject>& obj) const { return obj.Get() && obj->activeInHierarchy(); }
    template <class C>
    bool Shown(const Engine::Handle<C>& c) const { return c.Get() && c->gameObject().activeInHierarchy(); }
    ::testing::AssertionResult Tap(const std::string& name) {
        // Require looks the object up by name below this popup, and the lambda lets the helper
        // advance frames until the object can be tapped.
        return TestSupport::TapOnceShown(Engine::UIDriver::Require(popup.gameObject(), name), [this] { runtime.RunFrame(); });
    }
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

TEST_F(DungeonResultPopupTest, OpeningSettlesTheClearedRun) {
    struct Case {
        const char* name;
        DungeonType kind;
        // Levels count from zero while the case names count from one, so Vault 5 is level 4. The
        // rewards here fit 1000 + 20 * level: level 4 pays 1080 and level 6 pays 1120.
        int32_t level;
        int32_t levelsBefore;
        MonetaryType currency;
        int64_t reward;
        int64_t bonusStones;  // rune summon stones of the Tomb's first clear
        int32_t levelsAfter;
    };
    const std::vector<Case> cases = {
        {"first clear of Vault 5", DungeonType::Vault, 4, 4, MonetaryType::Diamond, 1080, 0, 5},
        {"replay of Vault 5", DungeonType::Vault, 4, 5, MonetaryType::Diamond, 1080, 0, 5},
        {"first clear of Tomb 7", DungeonType::Tomb, 6, 6, MonetaryType::RunePowder, 1120, 3, 7},
        {"replay of Tomb 4", DungeonType::Tomb, 3, 6, MonetaryType::RunePowder, 1060, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One slot per dungeon kind, indexed by the enum value. A clear raises the slot only when
        // the cleared level equals it: 4 with level 4 becomes 5, while 5 with level 4 stays 5.
        std::vector<int32_t> levels(7, 0);
        levels[static_cast<size_t>(c.kind)] = c.levelsBefore;
        dungeons.SetDungeonLevels(levels, false);
        dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
        // Balances are kept as copies and compared by difference, because the holdings carry over
        // from one case to the next.
        const mpz_class heldBefore = holdings.GetMonetary(c.currency);
        const mpz_class stonesBefore = holdings.GetMonetary(MonetaryType::RuneSummonStone);
        // Marks the run as started with a key, so the opening takes a key, 3 to 2, and leaves the
        // ad entries alone.
        select.SetIsAdStart(false);

        popup.OpenResultPopup(static_cast<int32_t>(c.kind), c.level);

        EXPECT_TRUE(popup.isOpen());
        EXPECT_EQ(holdings.GetMonetary(c.currency) - heldBefore, c.reward);
        EXPECT_EQ(holdings.GetMonetary(MonetaryType::RuneSummonStone) - stonesBefore, c.bonusStones);
        EXPECT_EQ(Shown(popup.bonusRewardIcon), c.bonusStones > 0);
        EXPECT_EQ(dungeons.dungeonLevels[static_cast<size_t>(c.kind)], c.levelsAfter);
        EXPECT_EQ(dungeons.dungeonRemainingCounts[static_cast<size_t>(c.kind)], 2);
        EXPECT_EQ(popup.feeText->text, "2 / 3");
        EXPECT_TRUE(Shown(popup.feeIcon));
        EXPECT_FALSE(Shown(popup.adIconObj));
        EXPECT_TRUE(Shown(popup.retryButton));
        EXPECT_FALSE(Shown(popup.retryButtonAdObj));
        EXPECT_FALSE(Shown(popup.retryButtonFeeWrapper));
        EXPECT_FALSE(Called("offer:4/0"));
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(DungeonResultPopupTest, TheLastAdEntryLeavesNoButtonsAndExitsByItself) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 0), false);
    dungeons.SetDungeonAdRemainingCounts({0, 1}, false);
    dungeons.SetDungeonLevels({0, 12}, false);
    // With the ad flag set, the opening spends the single ad entry instead of a key. That leaves
    // neither kind, which is why there is nothing to retry with and the exit timer starts.
    select.SetIsAdStart(true);

    popup.OpenResultPopup(1, 11);

    EXPECT_EQ(dungeons.dungeonAdRemainingCounts[1], 0);
    EXPECT_EQ(popup.feeText->text, "0 / 2");
    EXPECT_FALSE(Shown(popup.retryButton));
    EXPECT_FALSE(Shown(popup.nextLevelButton));
    EXPECT_TRUE(Shown(popup.adIconObj));
    EXPECT_TRUE(calls.empty()) << "no offer without an entry left";
    // 4.9 s and then 0.2 s more bracket an exit at five seconds.
    runtime.RunSeconds(4.9);
    EXPECT_TRUE(popup.isOpen());
    runtime.RunSeconds(0.2);
    EXPECT_EQ(battle.currentBattleType, BattleType::Stage);
    EXPECT_FALSE(popup.isOpen());
    // The way out returns to the stage battle and reopens the selection at the detail of the
    // dungeon just played, not at its list.
    EXPECT_TRUE(select.isOpen());
    EXPECT_TRUE(select.IsDetailShown());
    EXPECT_EQ(select.currentDungeonType, DungeonType::Vault);
}

TEST_F(DungeonResultPopupTest, ExitingEarlyCancelsTheTimedExit) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 0), false);
    dungeons.SetDungeonAdRemainingCounts({0, 1}, false);
    select.SetIsAdStart(true);
    popup.OpenResultPopup(1, 0);
    // Attached after the popup has opened, so it records just the battle starts caused by leaving.
    TestSupport::BattleEventRecorder battles;
    ASSERT_TRUE(Tap("ExitButton"));
    EXPECT_EQ(battle.currentBattleType, BattleType::Stage);
    const auto starts = [&] {
        return std::count_if(battles.events.begin(), battles.events.end(),
                             [](const auto& e) { return e.first == BattleEventType::InitBattle; });
    };
    EXPECT_EQ(starts(), 1);
    // Runs past the five seconds of the timed exit; a timer still alive would start the stage
    // battle a second time.
    runtime.RunSeconds(6.0);
    EXPECT_EQ(starts(), 1) << "the timed exit was cancelled";
}

TEST_F(DungeonResultPopupTest, HighLevelsEnrolAnOfferOnEveryClearWithEntriesLeft) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.SetDungeonLevels({0, 30}, false);
    // Each opening settles a clear of its own, even without a close in between. The keys go from 3
    // to 2 to 1, so both openings still leave an entry, and level 25 reports step 2 both times.
    popup.OpenResultPopup(1, 25);
    popup.OpenResultPopup(1, 25);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "offer:4/2"), 2);
    popup.OpenResultPopup(1, 9);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DungeonResultPopupTest, RetryWithAKeyStartsTheSameLevelAndSpendsNothingYet) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.SetDungeonLevels({0, 5}, false);
    popup.OpenResultPopup(1, 2);
    // Set to the opposite of what a key retry needs, so the check below proves that the button
    // itself resets the flag.
    select.SetIsAdStart(true);
    ASSERT_TRUE(Tap("RetryButton"));
    ASSERT_TRUE(RunUntil([&] { return !popup.isOpen(); }));
    EXPECT_FALSE(select.isAdStart);
    EXPECT_EQ(battle.currentBattleType, BattleType::Vault);
    EXPECT_EQ(battle.currentBattleDifficulty, 2);
    // Still the 2 left by the opening: starting the run takes no key, its clear will.
    EXPECT_EQ(dungeons.dungeonRemainingCounts[1], 2);
}

TEST_F(DungeonResultPopupTest, AdEntryNeedsAWatchedAd) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 0), false);
    dungeons.SetDungeonAdRemainingCounts(std::vector<int32_t>(7, 2), false);
    dungeons.SetDungeonLevels({0, 5}, false);
    select.SetIsAdStart(true);
    popup.OpenResultPopup(1, 4);  // the clear spends one ad entry
    // One ad entry is left of two and there are no keys, so both ways onward are offered in their
    // ad form.
    EXPECT_TRUE(Shown(popup.retryButtonAdObj));
    EXPECT_TRUE(Shown(popup.nextLevelButtonAdObj));

    ASSERT_TRUE(Tap("NextLevelButton"));
    ASSERT_TRUE(pendingAd);
    // std::exchange empties pendingAd before the callback runs, so the later check for a pending
    // ad can pass only on a new request.
    std::exchange(pendingAd, {})(false);
    EXPECT_TRUE(network->isOpen());
    EXPECT_TRUE(popup.isOpen());
    // The failed ad started no battle, so the type is still the one from before the popup opened.
    EXPECT_EQ(battle.currentBattleType, BattleType::Empty);

    network->ClosePopupWithNoSound();
    // Cleared so that the flag found set below must come from the watched ad.
    select.SetIsAdStart(false);
    ASSERT_TRUE(Tap("NextLevelButton"));
    ASSERT_TRUE(pendingAd);
    std::exchange(pendingAd, {})(true);
    EXPECT_TRUE(select.isAdStart);
    EXPECT_TRUE(Called("Dungeon/Vault/Enter"));
    ASSERT_TRUE(RunUntil([&] { return !popup.isOpen(); }));
    EXPECT_EQ(battle.currentBattleDifficulty, 5);
    EXPECT_EQ(dungeons.dungeonAdRemainingCounts[1], 1) << "the entry is spent by the next clear";
}

TEST_F(DungeonResultPopupTest, AutoDungeonGoesOnAfterThreeSeconds) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.SetDungeonLevels({0, 5}, false);
    dungeons.EnableAutoDungeon(true);
    // Level 5 equals the stored level, so this is a first clear and the series goes on with level
    // 6.
    popup.OpenResultPopup(1, 5);
    EXPECT_TRUE(popup.isAutoProgressRunning());
    EXPECT_FALSE(Shown(popup.buttonsWrapperObj));
    EXPECT_TRUE(Shown(popup.autoDungeonObj));
    runtime.RunSeconds(2.5);
    EXPECT_TRUE(popup.isOpen());
    // The bar fills over the three seconds, so after 2.5 s it should stand near 0.83.
    EXPECT_GT(popup.autoDungeonFillTransform->localScale.x, 0.7f);
    ASSERT_TRUE(RunUntil([&] { return !popup.isOpen(); }, 240));
    EXPECT_EQ(battle.currentBattleDifficulty, 6);
    EXPECT_TRUE(dungeons.isAutoDungeon) << "a re-entry keeps the series on";
}

TEST_F(DungeonResultPopupTest, AutoDungeonHoldsWhilePausedAndStopsOnTheButton) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.EnableAutoDungeon(true);
    popup.OpenResultPopup(1, 0);
    runtime.SetTimeScale(0.0f);
    // Five seconds would be more than enough to trigger the next run, but at time scale zero the
    // countdown must not advance.
    runtime.RunSeconds(5.0);
    EXPECT_TRUE(popup.isOpen());
    runtime.SetTimeScale(1.0f);
    ASSERT_TRUE(Tap("StopButton"));
    EXPECT_FALSE(dungeons.isAutoDungeon);
    EXPECT_FALSE(popup.isAutoProgressRunning());
    EXPECT_TRUE(Shown(popup.buttonsWrapperObj));
    // Longer than the whole countdown, so a stop that merely hid the bar would show itself here.
    runtime.RunSeconds(4.0);
    EXPECT_TRUE(popup.isOpen());
}

TEST_F(DungeonResultPopupTest, AutoDungeonWithAdEntriesOnlyNeedsAdRemoval) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 0), false);
    dungeons.SetDungeonAdRemainingCounts(std::vector<int32_t>(7, 2), false);
    dungeons.EnableAutoDungeon(true);
    for (const bool removed : {false, true}) {
        adRemoved = removed;
        // Filled up for each pass, because the opening spends one of the two; the remaining one is
        // what the series would continue with.
        dungeons.SetDungeonAdRemainingCounts(std::vector<int32_t>(7, 2), false);
        select.SetIsAdStart(true);
        popup.OpenResultPopup(1, 0);
        EXPECT_EQ(popup.isAutoProgressRunning(), removed);
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(DungeonResultPopupTest, AHardLevelAsksFirstUnlessTheStartWasConfirmed) {
    player.SetBestStage(60, false);  // Vault level 2 needs stage 70
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.SetDungeonLevels({0, 1}, false);
    dungeons.EnableAutoDungeon(true);
    // A start the player had already confirmed would let the series enter hard levels without
    // asking, so the mark is cleared first.
    select.EnableIsUserHardStarted(false);
    popup.OpenResultPopup(1, 1);
    // Just past the three-second countdown, which now ends in the question instead of a battle,
    // since level 2 wants stage 70 and the best is 60.
    runtime.RunSeconds(3.2);
    EXPECT_TRUE(confirm->isOpen());
    EXPECT_TRUE(popup.isOpen());
    ASSERT_TRUE(TestSupport::TapOnceShown(Engine::UIDriver::Require(confirm->gameObject(), "CloseButton"), [this] { runtime.RunFrame(); }));
    runtime.RunFrame();
    // Declining ends the automatic progress and hands the choice back to the player through the
    // ordinary buttons.
    EXPECT_TRUE(Shown(popup.buttonsWrapperObj));
    EXPECT_FALSE(Shown(popup.autoDungeonObj));

    // The next-level button asks too; its confirm marks the hard start.
    ASSERT_TRUE(Tap("NextLevelButton"));
    ASSERT_TRUE(confirm->isOpen());
    ASSERT_TRUE(TestSupport::TapOnceShown(Engine::UIDriver::Require(confirm->gameObject(), "ConfirmButton"), [this] { runtime.RunFrame(); }));
    runtime.RunFrame();
    EXPECT_TRUE(select.isUserHardStarted);
    ASSERT_TRUE(RunUntil([&] { return !popup.isOpen(); }));
    EXPECT_EQ(battle.currentBattleDifficulty, 2);
}

TEST_F(DungeonResultPopupTest, BackKeyAndBadInputLeaveThePopupAlone) {
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    popup.OpenResultPopup(2, 0);
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_TRUE(popup.isOpen());
    popup.ClosePopupWithNoSound();

    // A copy of the counts, so the comparison at the end would notice an entry spent by a refused
    // opening.
    const auto keys = dungeons.dungeonRemainingCounts;
    // Kinds run from 0 to 6, so 7 is the first value out of range; the second call has a valid
    // kind with a negative level. Both must be turned away before anything is settled.
    popup.OpenResultPopup(7, 0);
    popup.OpenResultPopup(1, -1);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(dungeons.dungeonRemainingCounts, keys);
}

// The expected values follow max(1, (level + 1) / 2) in whole numbers: level 3 gives 2, level 6
// gives 3, level 11 gives 6, and level 0 is lifted from 0 to 1.
TEST(DungeonFirstClearBonus, TombStonesAreHalfTheLevelRoundedUpAndAtLeastOne) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {6, 3}, {10, 5}, {11, 6}};
    for (const auto& [difficulty, stones] : cases) {
        const Reward bonus = DungeonSelectPopup::GetRuneSummonStoneFirstClearBonusReward(difficulty);
        EXPECT_EQ(bonus.rewardType, RewardType::RuneSummonStone);
        EXPECT_EQ(bonus.rewardCount, stones) << difficulty;
        EXPECT_TRUE(bonus.extraInfo.empty());
    }
}

TEST_F(DungeonResultPopupTest, TheClearOfADungeonBattleOpensTheResult) {
    // Connects the battle's end to the popup, so the result is opened here by the event and not by
    // a direct call.
    battle.SetServices({.openDungeonResult = [this](int32_t kind, int32_t level) { popup.OpenResultPopup(kind, level); }});
    dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
    dungeons.SetDungeonLevels({0, 0, 4}, false);
    battle.StartBattle(BattleType::Obelisk, 4, 0.0f);
    BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.dungeonType(), DungeonType::Obelisk);
    EXPECT_EQ(popup.difficulty(), 4);
    // Slot 2 is the Obelisk. Its stored level 4 equals the level just cleared, so it moves to 5
    // and one key is spent, as with a direct opening.
    EXPECT_EQ(dungeons.dungeonLevels[2], 5);
    EXPECT_EQ(dungeons.dungeonRemainingCounts[2], 2);
    popup.ClosePopupWithNoSound();

    battle.StartBattle(BattleType::Training, 1, 0.0f);  // other battles do not reach it
    BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
    EXPECT_FALSE(popup.isOpen());
}

}  // namespace
}  // namespace Kelvaran::Core
