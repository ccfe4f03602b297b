/*
 * Checks the dungeon selection popup: its rows with locks and badges, the detail of one dungeon,
 * and the footer that offers entering, sweeping or skipping by key or by ad. Entering only starts
 * a battle and leaves the entry to be spent by the clear, while a sweep or skip pays out and
 * spends it at once. The fixture routes confirmations, ads, logs and toasts to places a test can
 * read, and starts with three keys and two ad entries per kind. State changed directly in a
 * manager reaches the screen through reopening the popup or an explicit update call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/MonetaryType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/InfoPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "StageScreensScene.h"

namespace Kelvaran::Core {
namespace {

// Fetches expected texts through the same lookup the game uses, so the tests do not depend on the
// wording of a language.
std::string Text(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

struct DungeonSelectPopupTest : StageScreensScene {
    InfoPopup& info = InfoPopup::Build(canvas->transform());
    DungeonSelectPopup& popup = DungeonSelectPopup::Build(canvas->transform());
    KelvaranPopupManager& registry = canvas->AddComponent<KelvaranPopupManager>();
    DungeonManager& dungeons = DungeonManager::Instance();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    BattleManager& battle = BattleManager::Instance();

    // An ad stays open until the test calls this with its outcome; an empty function means that
    // none was requested.
    std::function<void(bool)> pendingAd;
    bool booster = false;
    std::string serverTime = "2024-05-01T00:30:00Z";  // 09:30 KST
    // Collects ad logs and offers together, so comparing the whole list also rules out an
    // unexpected offer.
    std::vector<std::string> calls;
    std::vector<DungeonClearLog> clears;

    void SetUp() override {
        // The badge on the main screen is built separately from the popup and has to exist before
        // a test reads popup.mainNotification.
        popup.BuildMainNotification(canvas->transform());
        KeepSharedPopupsOnTop();
        popup.SetServices({.playRewardedAd = [this](std::function<void(bool)> done) { pendingAd = std::move(done); },
                           .isBoosterOn = [this] { return booster; },
                           .sendDungeonClearLog = [this](const DungeonClearLog& log) { clears.push_back(log); },
                           .sendAdWatchedLog =
                               [this](std::string_view type, std::string_view kind, std::string_view extra) {
                                   calls.push_back(std::string(type) + "/" + std::string(kind) + "/" + std::string(extra));
                               },
                           .myLastServerTime = [this] { return serverTime; },
                           .basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; },
                           .confirmPopup = confirm,
                           .infoPopup = &info,
                           .networkCheckPopup = network});
        // Refusals raised by the dungeon manager go through the same toast as those of the popup,
        // so Toast() can read either.
        dungeons.SetServices({.showErrorToast = [this](std::string_view key) { ui->ShowToast(Text(key), ToastType::ERROR); },
                              .enrollConditionalProduct = [this](int32_t source, int32_t step) {
                                  calls.push_back("offer:" + std::to_string(source) + "/" + std::to_string(step));
                              }});
        // Above the 20 finished tutorials the dungeon button asks for; the test of that limit
        // lowers the count itself.
        GuideTutorialManager::Instance().currentBasicTutorialIdx = 30;
        battle.SetServices({.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; },
                            .dungeonSelectPopup = [this] { return &popup; }});
        dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
        dungeons.SetDungeonAdRemainingCounts(std::vector<int32_t>(7, 2), false);
    }

    ::testing::AssertionResult Tap(const std::string& name) {
        return TestSupport::TapOnceShown(Engine::UIDriver::Require(popup.gameObject(), name), [this] { runtime.RunFrame(); });
    }
    // Returns false when no question is open, so an assertion on it also checks that the question
    // was asked.
    bool Confirm() {
        if (!confirm->isOpen()) return false;
        return TestSupport::TapOnceShown(Engine::UIDriver::Require(confirm->gameObject(), "ConfirmButton"),
                                         [this] { runtime.RunFrame(); });
    }
    static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object.Get() && object->activeInHierarchy(); }
    template <class C>
    static bool Shown(const Engine::Handle<C>& c) {
        return c.Get() && c->gameObject().activeInHierarchy();
    }
    static bool Interactable(const Engine::Handle<Engine::Button>& button) { return button->interactable; }
    // Gives an empty string as long as there is no toast text object.
    std::string Toast() const { return ui->toastText ? ui->toastText->text : std::string(); }
    mpz_class Diamonds() const { return holdings.GetMonetary(MonetaryType::Diamond); }
    // Opens the popup at a kind's detail.
    void OpenDetail(DungeonType kind) {
        // The popup opens first and the detail second; the extra frame lets the interface settle
        // before a tap.
        popup.OpenPopupWithNoSound();
        popup.OpenDungeonDetail(kind);
        runtime.RunFrame();
    }
};

TEST_F(DungeonSelectPopupTest, RowsShowKeysLocksAndBadgesAndTheHudBadgeFollows) {
    player.SetBestStage(60, false);  // the Mine and the Vault are open
    // The Mine has ad entries but no keys, the Vault has neither, and the Obelisk has both but is
    // locked at best stage 60. Together they separate the reasons a badge may be missing.
    dungeons.SetDungeonRemainingCounts({0, 0, 3}, false);
    dungeons.SetDungeonAdRemainingCounts({2, 0, 2}, false);
    popup.OpenPopupWithNoSound();

    const DungeonSelectIndex& mine = *popup.GetDungeonSelectIndex(DungeonType::Mine);
    EXPECT_FALSE(mine.isLocked());
    EXPECT_FALSE(mine.isKeyBadgeShown());
    EXPECT_TRUE(mine.isAdBadgeShown());
    EXPECT_EQ(mine.feeCountText->text, "0 / 3");
    EXPECT_EQ(mine.feeCountText->color, COLOR_PRESET::KELVARAN_PASTEL_RED);
    EXPECT_EQ(mine.adCountText->text, "2 / 2");
    EXPECT_EQ(mine.adCountText->color, COLOR_PRESET::KELVARAN_WHITE);
    const DungeonSelectIndex& vault = *popup.GetDungeonSelectIndex(DungeonType::Vault);
    EXPECT_FALSE(vault.isKeyBadgeShown() || vault.isAdBadgeShown()) << "no keys and no ad entries: no badge";
    const DungeonSelectIndex& obelisk = *popup.GetDungeonSelectIndex(DungeonType::Obelisk);
    EXPECT_TRUE(obelisk.isLocked());
    EXPECT_FALSE(obelisk.isKeyBadgeShown()) << "locked rows show no badge";
    EXPECT_EQ(obelisk.lockedText->text, "100");
    // The Sanctuary is tied to a condition other than a stage number, so its lock shows a text
    // instead.
    EXPECT_EQ(popup.GetDungeonSelectIndex(DungeonType::Sanctuary)->lockedText->text, Text("UNLOCK_AFTER_CONDITION"));
    EXPECT_TRUE(popup.mainNotification->isOn());
    // The one badge in the list is the Mine's ad badge, so the main badge takes the ad form and
    // points at row 0.
    EXPECT_EQ(popup.mainNotification->notiType, NotificationType::Ad);
    EXPECT_EQ(popup.FindFirstNotiIndex(), 0);

    dungeons.EarnDungeonKey(DungeonType::Vault, 1, ChangeSourceType::Mail, true);
    popup.UpdateDungeonSelectIndex(DungeonType::Vault);  // as the registry does on the key event
    EXPECT_TRUE(popup.GetDungeonSelectIndex(DungeonType::Vault)->isKeyBadgeShown());
    // A key badge outranks an ad badge: the Mine in row 0 still has its ad entries, yet the main
    // badge turns normal and the first row to visit becomes the Vault in row 1.
    EXPECT_EQ(popup.mainNotification->notiType, NotificationType::Normal);
    EXPECT_EQ(popup.FindFirstNotiIndex(), 1);
    // 7 is one past the last dungeon kind and yields null, not a row.
    EXPECT_EQ(popup.GetDungeonSelectIndex(static_cast<DungeonType>(7)), nullptr);
}

TEST_F(DungeonSelectPopupTest, LockedRowsNameTheirCondition) {
    player.SetBestStage(60, false);
    popup.OpenPopupWithNoSound();
    popup.GetDungeonSelectIndex(DungeonType::Obelisk)->OnClickLockedObj();
    EXPECT_EQ(Toast(), KelvaranTools::GetLocalizedString("General", "NEED_STAGE", 100));
    popup.GetDungeonSelectIndex(DungeonType::Sanctuary)->OnClickLockedObj();
    EXPECT_EQ(Toast(), Text("UNLOCK_AFTER_CONDITION_INFO"));
}

TEST_F(DungeonSelectPopupTest, TheDetailOpensAtTheHighestLevelWithItsFacts) {
    player.SetBestStage(75, false);
    // The second slot is the Vault. Level 3 is its highest open level and has not been cleared
    // yet.
    dungeons.SetDungeonLevels({0, 3}, false);
    popup.OpenPopupWithNoSound();
    ASSERT_TRUE(Tap("DungeonSelectIndex_Vault"));
    ASSERT_TRUE(popup.IsDetailShown());
    EXPECT_FALSE(Shown(popup.basicRoomObj));
    EXPECT_TRUE(Shown(popup.footerObj));
    EXPECT_EQ(popup.currentDifficulty, 3);
    EXPECT_EQ(popup.currentBattleType, BattleType::Vault);
    // Levels are stored from zero and shown from one, so level 3 reads 4.
    EXPECT_EQ(popup.dungeonDifficultyText->text, "4");
    EXPECT_FALSE(Interactable(popup.difficultyRightButton));
    EXPECT_TRUE(Interactable(popup.difficultyLeftButton));
    // The hint appears when the best stage falls short: level 3 wants 80 and the best is 75. One
    // level lower wants 70, so the hint goes away.
    EXPECT_TRUE(Shown(popup.dungeonRecommendedStageObj));
    EXPECT_EQ(popup.dungeonRecommendedStageText->text, KelvaranTools::GetLocalizedString("General", "RECOMMENDED_STAGE", 80));
    // 1.06a is the short form of 1060, and the level below pays 1040.
    EXPECT_EQ(popup.dungeonRewardAmountText->text, "1.06a");
    EXPECT_TRUE(Shown(popup.dungeonTypeObjs[1]));
    EXPECT_FALSE(Shown(popup.dungeonTypeObjs[0]));
    EXPECT_EQ(popup.GetDungeonSelectIndex(DungeonType::Vault)->focusedImage->color, COLOR_PRESET::KELVARAN_COLOR_FIRE[0]);
    EXPECT_FALSE(Shown(popup.firstClearBonusObj)) << "only the Tomb has a first-clear bonus";

    ASSERT_TRUE(Tap("DifficultyLeftButton"));
    EXPECT_EQ(popup.currentDifficulty, 2);
    EXPECT_EQ(popup.dungeonRewardAmountText->text, "1.04a");
    EXPECT_FALSE(Shown(popup.dungeonRecommendedStageObj)) << "level 2 needs stage 70";
    // The level is set directly here, so the footer is updated by an explicit call before its
    // buttons are read.
    popup.SetDifficulty(DungeonType::Vault, 0);
    popup.UpdateFooter();
    EXPECT_FALSE(Interactable(popup.difficultyLeftButton));
    EXPECT_TRUE(Shown(popup.sweepButton));
    EXPECT_FALSE(Interactable(popup.sweepButton)) << "level 0 cannot be swept";

    // Tapping the focused row closes the detail; the back key closes the detail, then the popup.
    ASSERT_TRUE(Tap("DungeonSelectIndex_Vault"));
    EXPECT_FALSE(popup.IsDetailShown());
    popup.OpenDungeonDetail(DungeonType::Vault);
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_FALSE(popup.IsDetailShown());
    EXPECT_TRUE(popup.isOpen());
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(DungeonSelectPopupTest, TheFooterOffersSkipForEasyLevelsAndAdsOnceTheKeysAreUsedUp) {
    struct Case {
        const char* name;
        int32_t bestStage, keys, ads;
        // The fields ending in On say whether an ad button can be pressed and are compared only
        // when that button is shown.
        bool enter, adEnter, adEnterOn, sweep, skip, adSweep, adSweepOn, adSkip, adSkipOn;
    };
    // Vault level 3 open and selected: enemy level 80, a skip from best stage 90.
    const std::vector<Case> cases = {
        {"keys, hard level", 75, 3, 2, true, false, false, true, false, false, false, false, false},
        {"keys, easy level", 90, 3, 2, true, false, false, false, true, false, false, false, false},
        {"ads, hard level", 75, 0, 2, false, true, true, false, false, true, true, false, false},
        {"ads, easy level", 90, 0, 2, false, true, true, false, false, false, false, true, true},
        {"nothing left", 75, 0, 0, false, true, false, false, false, true, false, false, false},
    };
    // Best stage 90 is exactly 80 + 10 and turns the sweep into a skip, while 75 leaves the sweep.
    // Keys decide between the plain buttons and the ad ones, and with neither kind of entry the ad
    // buttons stay visible but cannot be pressed.
    dungeons.SetDungeonLevels({0, 3}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.SetBestStage(c.bestStage, false);
        dungeons.SetDungeonRemainingCounts({0, c.keys}, false);
        dungeons.SetDungeonAdRemainingCounts({0, c.ads}, false);
        OpenDetail(DungeonType::Vault);
        EXPECT_EQ(Shown(popup.enterButton), c.enter);
        EXPECT_EQ(Shown(popup.sweepButton), c.sweep);
        EXPECT_EQ(Shown(popup.skipButton), c.skip);
        EXPECT_EQ(Shown(popup.adEnterButton), c.adEnter);
        if (c.adEnter) {
            EXPECT_EQ(Interactable(popup.adEnterButton), c.adEnterOn);
        }
        EXPECT_EQ(Shown(popup.adSweepButton), c.adSweep);
        if (c.adSweep) {
            EXPECT_EQ(Interactable(popup.adSweepButton), c.adSweepOn);
        }
        EXPECT_EQ(Shown(popup.adSkipButton), c.adSkip);
        if (c.adSkip) {
            EXPECT_EQ(Interactable(popup.adSkipButton), c.adSkipOn);
        }
        EXPECT_EQ(popup.dungeonKeyText->text, std::to_string(c.keys) + " / 3");
        EXPECT_EQ(popup.dungeonKeyText->color, c.keys > 0 ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED);
        EXPECT_EQ(popup.adRemainingCountText->text, std::to_string(c.ads) + " / 2");
        // Closed so that the next case reads its counts and best stage through a fresh opening.
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(DungeonSelectPopupTest, TheResetTimeIsTheRestOfTheKstDay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2024-05-01T00:30:00Z", KelvaranTools::GetLocalizedString("General", "HOUR_AND_MINUTE", 14, 30)},  // 09:30 KST
        {"2024-05-01T14:10:00Z", Text("LESS_THAN_ONE_HOUR")},                                           // 23:10 KST
    };
    // The countdown says what it counts down to.
    for (const auto& [time, shown] : cases) {
        // The day ends at midnight KST, nine hours ahead of UTC. 00:30 UTC is 09:30 there and
        // leaves 14 h 30 min; 14:10 UTC is 23:10 and leaves 50 minutes, which gets the text for
        // less than an hour.
        serverTime = time;
        popup.OpenPopupWithNoSound();
        EXPECT_EQ(popup.remainingTimeText->text, KelvaranTools::GetLocalizedString("General", "DUNGEON_RESET_IN", shown)) << time;
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(DungeonSelectPopupTest, ASweepPaysTheHighestClearedLevelAndSpendsAKey) {
    player.SetBestStage(75, false);
    dungeons.SetDungeonLevels({0, 3}, false);
    OpenDetail(DungeonType::Vault);
    const mpz_class before = Diamonds();
    ASSERT_TRUE(Tap("SweepButton"));
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Diamonds() - before, 1040) << "the reward of level 2, the highest cleared";
    EXPECT_EQ(dungeons.dungeonRemainingCounts[1], 2);
    // A sweep repeats a level already cleared, so the open level stays where it is.
    EXPECT_EQ(dungeons.dungeonLevels[1], 3);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].clearType, KelvaranLogger::DungeonClearType::Sweep);
    // The log carries the selected level 3, not level 2 whose reward was paid.
    EXPECT_EQ(clears[0].difficulty, 3);
    EXPECT_EQ(clears[0].entryBefore, 3);
    EXPECT_EQ(clears[0].entryAfter, 2);
    EXPECT_TRUE(popup.isOpen()) << "a sweep leaves the detail open";

    // With the keys used up the ad sweep needs a watched ad; an ad not shown costs nothing.
    dungeons.SetDungeonRemainingCounts({0, 0}, false);
    // The counts were set in the manager directly, so the footer needs this call to change over to
    // the ad buttons.
    popup.UpdateFooter();
    ASSERT_TRUE(Tap("AdSweepButton"));
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(pendingAd);
    // Answering false stands for an ad that could not be shown: the network popup opens and the
    // two ad entries stay.
    std::exchange(pendingAd, {})(false);
    EXPECT_TRUE(network->isOpen());
    EXPECT_EQ(dungeons.dungeonAdRemainingCounts[1], 2);
    network->ClosePopupWithNoSound();
    ASSERT_TRUE(Tap("AdSweepButton"));
    ASSERT_TRUE(Confirm());
    std::exchange(pendingAd, {})(true);
    // Two sweeps of 1040 each; the failed attempt in between added nothing.
    EXPECT_EQ(Diamonds() - before, 2080);
    EXPECT_EQ(dungeons.dungeonAdRemainingCounts[1], 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Dungeon/Vault/Sweep"})) << "a sweep never enrols an offer";
    EXPECT_TRUE(clears.back().isAd);
}

TEST_F(DungeonSelectPopupTest, ASkipClearsTheNextLevelForFourFifthsOfItsReward) {
    struct Case {
        const char* name;
        DungeonType kind;
        int32_t level;
        bool booster;
        MonetaryType currency;
        int64_t paid;
        int64_t stones;
        const char* offer;
    };
    // The full reward is 1000 + 20 * level and a skip pays four fifths of it: Vault 3 gives 1060 *
    // 4 / 5 = 848, and the booster restores the whole 1060. The Tomb's first-clear stones are not
    // reduced, so level 5 gives 3. Skipping level 9 opens level 10 and reports offer step 1, while
    // level 8 reports none.
    const std::vector<Case> cases = {
        {"Vault 3", DungeonType::Vault, 3, false, MonetaryType::Diamond, 848, 0, nullptr},
        {"Vault 3 with the booster", DungeonType::Vault, 3, true, MonetaryType::Diamond, 1060, 0, nullptr},
        {"Tomb 5", DungeonType::Tomb, 5, false, MonetaryType::RunePowder, 880, 3, nullptr},
        {"Vault 9", DungeonType::Vault, 9, false, MonetaryType::Diamond, 944, 0, "offer:4/1"},
        {"Vault 8", DungeonType::Vault, 8, false, MonetaryType::Diamond, 928, 0, nullptr},
    };
    player.SetBestStage(3000, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per case, so an offer from an earlier skip cannot satisfy a later one.
        calls.clear();
        booster = c.booster;
        std::vector<int32_t> levels(7, 0);
        levels[static_cast<size_t>(c.kind)] = c.level;
        dungeons.SetDungeonLevels(levels, false);
        dungeons.SetDungeonRemainingCounts(std::vector<int32_t>(7, 3), false);
        OpenDetail(c.kind);
        const mpz_class before = holdings.GetMonetary(c.currency);
        const mpz_class stonesBefore = holdings.GetMonetary(MonetaryType::RuneSummonStone);
        ASSERT_TRUE(Shown(popup.skipButton));
        ASSERT_TRUE(Tap("SkipButton"));
        // The question names the terms that will apply, so the booster has a text of its own.
        EXPECT_EQ(confirm->infoText->text, Text(c.booster ? "DUNGEON_SKIP_INFO_BOOSTER" : "DUNGEON_SKIP_INFO"));
        ASSERT_TRUE(Confirm());
        EXPECT_EQ(holdings.GetMonetary(c.currency) - before, c.paid);
        EXPECT_EQ(holdings.GetMonetary(MonetaryType::RuneSummonStone) - stonesBefore, c.stones);
        EXPECT_EQ(dungeons.dungeonLevels[static_cast<size_t>(c.kind)], c.level + 1);
        EXPECT_EQ(popup.currentDifficulty, c.level + 1) << "the detail moves to the new highest level";
        // One more than the new level, which is itself one above the skipped one: after skipping
        // level 3 the detail stands at 4 and shows 5.
        EXPECT_EQ(popup.dungeonDifficultyText->text, std::to_string(c.level + 2));
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "offer:4/1") != calls.end(), c.offer != nullptr);
        EXPECT_EQ(clears.back().difficulty, c.level);
        popup.ClosePopupWithNoSound();
    }
}

TEST_F(DungeonSelectPopupTest, ASkipThatCannotBeMadeSpendsNothing) {
    player.SetBestStage(3000, false);
    dungeons.SetDungeonLevels({0, 3}, false);
    OpenDetail(DungeonType::Vault);
    ASSERT_TRUE(Tap("SkipButton"));
    // The best stage drops between the question and the answer: level 3 needs 80 + 10 for a skip
    // and has just 80 now. The condition is therefore checked again on confirming, before a key or
    // a level changes.
    player.SetBestStage(80, false);  // the level is no longer 10 stages below the best stage
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Toast(), Text("CANNOT_DUNGEON_SKIP"));
    EXPECT_EQ(dungeons.dungeonRemainingCounts[1], 3);
    EXPECT_EQ(dungeons.dungeonLevels[1], 3);
}

TEST_F(DungeonSelectPopupTest, AHardLevelAsksFirstAndAKeylessEntryIsRefused) {
    player.SetBestStage(75, false);
    dungeons.SetDungeonLevels({0, 3}, false);
    OpenDetail(DungeonType::Vault);
    ASSERT_TRUE(Tap("EnterButton"));
    EXPECT_EQ(confirm->infoText->text, Text("NOT_RECOMMENDED_DIFFICULTY"));
    ASSERT_TRUE(Confirm());
    // The battle starts some frames after the confirmation, so the test waits for it instead of
    // reading the state at once.
    ASSERT_TRUE(RunUntil([&] { return battle.currentBattleType == BattleType::Vault; }));
    EXPECT_TRUE(popup.isUserHardStarted);
    EXPECT_FALSE(popup.isAdStart);
    EXPECT_EQ(battle.currentBattleDifficulty, 3);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(dungeons.dungeonRemainingCounts[1], 3) << "an entry is spent only by its clear";
    EXPECT_FALSE(dungeons.isAutoDungeon);

    // An ad entry after the same question starts an ordinary run.
    RunUntil([&] { return !ui->isFading(); });
    dungeons.SetDungeonRemainingCounts({0, 0}, false);
    OpenDetail(DungeonType::Vault);
    ASSERT_TRUE(Tap("AdEnterButton"));
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(pendingAd);
    std::exchange(pendingAd, {})(true);
    ASSERT_TRUE(RunUntil([&] { return !popup.isOpen(); }));
    // The mark for a confirmed hard start belongs to key entries; the ad entry clears it although
    // the same question was answered.
    EXPECT_FALSE(popup.isUserHardStarted);
    EXPECT_TRUE(popup.isAdStart);
    EXPECT_EQ(calls, (std::vector<std::string>{"Dungeon/Vault/Enter"}));

    // Without a key the confirmed question ends in the key toast.
    RunUntil([&] { return !ui->isFading(); });
    // Puts the battle in a state that admits entries, so the refusal below comes from the missing
    // key and not from the battle status.
    battle.SetBattleStatus(BattleStatus::BattleIng);
    OpenDetail(DungeonType::Vault);
    // Called directly, because without keys the footer shows the ad button in place of the
    // ordinary enter button.
    popup.OnClickStartButton();
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(Toast(), Text("NOT_ENOUGH_DUNGEON_KEY"));
    EXPECT_TRUE(popup.isOpen());
}

TEST_F(DungeonSelectPopupTest, EntriesWaitWhileTheBattleEnds) {
    dungeons.SetDungeonLevels({0, 3}, false);
    // A high best stage avoids the question about hard levels, so the tap leads straight to the
    // check of the battle status.
    player.SetBestStage(3000, false);
    OpenDetail(DungeonType::Vault);
    battle.SetBattleStatus(BattleStatus::BattleEnded);
    ASSERT_TRUE(Tap("EnterButton"));
    EXPECT_EQ(Toast(), Text("CANNOT_ENTER_NOW"));
    dungeons.SetDungeonRemainingCounts({0, 0}, false);
    popup.UpdateFooter();
    // The status is checked before the ad is requested, which spares the player an ad that would
    // lead nowhere.
    ASSERT_TRUE(Tap("AdEnterButton"));
    EXPECT_FALSE(pendingAd) << "no ad is played for an entry that cannot start";
    EXPECT_TRUE(popup.isOpen());
}

TEST_F(DungeonSelectPopupTest, TheHudButtonOpensThePopupInAStageAndQuitsOtherBattles) {
    // 19 and 20 lie on either side of the number of finished tutorials that unlocks the button.
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 19;
    popup.OnClickDungeonSelectButton();
    EXPECT_EQ(Toast(), Text("CANNOT_USE_YET"));
    EXPECT_FALSE(popup.isOpen());
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 20;
    battle.currentBattleType = BattleType::Stage;
    popup.OnClickDungeonSelectButton();
    EXPECT_TRUE(popup.isOpen());
    popup.ClosePopupWithNoSound();
    // During a dungeon battle the same button serves as the way out, so the popup must stay
    // closed.
    battle.currentBattleType = BattleType::Vault;
    popup.OnClickDungeonSelectButton();
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(DungeonSelectPopupTest, TheTrainingStartsAfterItsQuestion) {
    battle.SetBattleStatus(BattleStatus::BattleIng);
    popup.OpenPopupWithNoSound();
    ASSERT_TRUE(Tap("StartTrainingButton"));
    EXPECT_EQ(confirm->infoText->text, Text("CONFIRM_START_TRAINING"));
    ASSERT_TRUE(Confirm());
    // The button is disabled as soon as the question is confirmed, which prevents a second start
    // while the first is still on its way.
    EXPECT_FALSE(popup.startTrainingButton->interactable);
    ASSERT_TRUE(RunUntil([&] { return battle.currentBattleType == BattleType::Training; }));
    EXPECT_FALSE(popup.isOpen());
    // Another battle has to begin before the training can be chosen again; a stage battle serves
    // as the example.
    battle.StartBattle(BattleType::Stage, 1, 0.0f);
    EXPECT_TRUE(popup.startTrainingButton->interactable) << "every battle but the training makes it available again";
}

TEST_F(DungeonSelectPopupTest, TheAdCountExplainsItself) {
    dungeons.SetDungeonLevels({0, 1}, false);
    OpenDetail(DungeonType::Vault);
    // The ad counter is itself a button, and tapping it opens the explanation in the info popup.
    ASSERT_TRUE(Tap("AdRemainingCount"));
    EXPECT_TRUE(info.isOpen());
}

}  // namespace
}  // namespace Kelvaran::Core
