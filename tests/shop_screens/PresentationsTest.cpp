/*
 * Checks timed offers, unlock presentations and farming chests by running simulated seconds and
 * looking at the screens between them. The fixture builds the three screens on the shared canvas
 * and counts calls of the upload link, which lets a test tell a save from a mere display. Offer
 * tests move serverTime by hand, since an offer's remaining hour is worked out from it, while
 * RunSeconds advances the countdowns and teasers.
 */
#include <string>
#include <vector>

#include "shop_screens/ShopScreensFixture.h"
#include "game/data/KelvaranAssetManager.h"
#include "engine/core/Time.h"
#include "game/common/ItemType.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/UnlockPopup.h"

namespace ShopScreensTest {
namespace {

// Extends the shop fixture with the three screens under test. The pointers refer to objects made
// by the Build calls, and the fixture does not delete them.
struct Presentations : ShopScreensFixture {
    ConditionalProductPopup* offers = nullptr;
    UnlockPopup* unlock = nullptr;
    FarmingManager* farming = nullptr;
    // Number of uploads requested through PurchaseManager's link since the fixture was made.
    int saves = 0;

    Presentations() {
        offers = &ConditionalProductPopup::Build(canvas->transform(), canvas->transform());
        registry->conditionalProductPopup = offers;
        unlock = &UnlockPopup::Build(canvas->transform());
        farming = &FarmingManager::Build(canvas->transform());
        // Replaces the upload with a counter, so a test can check whether a grant or a list change
        // asked for a save.
        PurchaseManager::Instance().links.syncAndUpload = [this] { ++saves; };
        runtime.RunFrame();
    }

    // Builds an offer from its UTC start time and status: -1 is new, 0 is seen, 1 is bought.
    // Source type 1 is the default; a test needing several distinct offers passes its own.
    static ConditionalProductInfo Offer(std::string start, int32_t status, int32_t source = 1) {
        ConditionalProductInfo info;
        info.startTime = std::move(start);
        info.status = status;
        info.sourceType = source;
        info.sourceStep = 1;
        return info;
    }
    // Gives the list positions behind the visible rows, not the row numbers. When an entry is
    // skipped the two differ: positions {0, 2} sit in rows 0 and 1.
    std::vector<int32_t> ShownPositions() const {
        std::vector<int32_t> positions;
        for (const auto& row : offers->conditionalProductIndices)
            if (row.Get()->isShown()) positions.push_back(row.Get()->conditionalProductPosition);
        return positions;
    }
    static bool HudShown() {
        return UIManager::Instance().isInterfaceShown[static_cast<size_t>(InterfaceWrapperType::ConditionalProduct)];
    }
    // A hero of that summon pool, or -1.
    static int32_t HeroOfPool(int32_t pool) {
        // Scans hero ids 1 to 80 and takes the lowest match, so the tests depend on pools and not
        // on fixed hero ids.
        for (int32_t hero = 1; hero <= 80; ++hero)
            if (KelvaranAssetManager::Instance().GetHeroPoolNumber(hero) == pool) return hero;
        return -1;
    }
    // Level 0 means the hero is not owned yet.
    static int32_t HeroLevel(int32_t hero) { return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, hero); }
};

// serverTime is 10:00 KST (01:00 UTC).
TEST_F(Presentations, LiveOffersAreListedWithTheirHourAndBadges) {
    ConditionalProductManager::Instance().SetConditionalProductInfoList(
        {Offer("2024-03-04T00:01:00.0000000Z", -1),   // 59 minutes ago, new
         Offer("2024-03-04T00:30:00.0000000Z", 1),    // bought
         Offer("2024-03-04T00:50:00.0000000Z", 0),    // seen
         Offer("2024-03-03T23:00:00.0000000Z", -1)},  // its hour is over
        false);
    offers->CheckAndShowConditionalProductButton(serverTime);
    // The bought offer at position 1 and the expired one at position 3 get no row.
    EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{0, 2}));
    // Row 0 is new and carries a badge; row 1 was seen and does not. One new offer is enough for
    // the main badge.
    EXPECT_TRUE(offers->conditionalProductIndices[0].Get()->notiObj.Get()->isOn());
    EXPECT_FALSE(offers->conditionalProductIndices[1].Get()->notiObj.Get()->isOn());
    EXPECT_TRUE(offers->mainNoti.Get()->isOn());
    EXPECT_TRUE(HudShown());
    // The main text follows the offer that ends first: started at 00:01, over at 01:01, so one
    // minute is left at 01:00. The other runs until 01:50 and shows 50:00.
    EXPECT_EQ(ScreensFixture::TextOf(offers->mainRemainingTimeText), "01:00");
    EXPECT_EQ(ScreensFixture::TextOf(offers->conditionalProductIndices[1].Get()->timeText), "50:00");
    RunSeconds(1.0);
    EXPECT_EQ(ScreensFixture::TextOf(offers->mainRemainingTimeText), "00:59");

    serverTime = "2024-03-04T01:01:00.0000000Z";
    RunSeconds(1.0);  // the newer server time ends the first offer's hour
    EXPECT_EQ(ShownPositions(), std::vector<int32_t>{2});
    EXPECT_FALSE(offers->mainNoti.Get()->isOn());
    // 01:50 minus the new server time 01:01 gives 49:00. The count starts afresh from the newer
    // time, so the seconds run earlier are not taken off again.
    EXPECT_EQ(ScreensFixture::TextOf(offers->mainRemainingTimeText), "49:00");
    EXPECT_EQ(ConditionalProductManager::Instance().conditionalProductInfoList.size(), 4u);  // the live one kept

    serverTime = "2024-03-04T01:51:00.0000000Z";
    RunSeconds(1.0);
    // At 01:51 the last hour is over too. Now the whole list is emptied and an upload requested,
    // the button goes away and the countdown stops.
    EXPECT_TRUE(ShownPositions().empty());
    EXPECT_TRUE(ConditionalProductManager::Instance().conditionalProductInfoList.empty());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(offers->isCountdownRunning());
    EXPECT_GE(saves, 1);
}

// Six live offers compete for four rows. They are listed in order of their start, so positions 0
// to 3 are the earliest, and the two latest get no row.
TEST_F(Presentations, TheEarliestOffersFillTheRowsAndNoLiveOfferKeepsTheListClosed) {
    std::vector<ConditionalProductInfo> list;
    // Start times run from 00:10 to 00:15 and source types from 1 to 6, so no two offers are
    // alike.
    for (int32_t minute = 10; minute < 16; ++minute)
        list.push_back(Offer("2024-03-04T00:" + std::to_string(minute) + ":00.0000000Z", -1, minute - 9));
    ConditionalProductManager::Instance().SetConditionalProductInfoList(list, false);
    offers->OpenPopup(true, true);
    EXPECT_TRUE(offers->isOpen());
    EXPECT_EQ(ShownPositions(), (std::vector<int32_t>{0, 1, 2, 3}));
    offers->ClosePopup(false);

    // The latest offer started at 00:15 and ended at 01:15, so at 02:00 none is live and the open
    // request leaves the window closed.
    serverTime = "2024-03-04T02:00:00.0000000Z";
    offers->OpenPopup(true, true);
    EXPECT_FALSE(offers->isOpen());
    EXPECT_FALSE(HudShown());

    // Tutorial index 21 keeps the button hidden even at 00:20, a time that lies within the hour of
    // each start time used above.
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 21;
    serverTime = "2024-03-04T00:20:00.0000000Z";
    offers->CheckAndShowConditionalProductButton(serverTime);
    EXPECT_FALSE(HudShown());
    offers->StopConditionalProductRemainingTimeRoutine();
    EXPECT_FALSE(offers->isCountdownRunning());
}

// A hero is granted when its own turn begins, not when the whole list is queued. Pool 5 gets a
// pool teaser before the hero teaser, pool 2 the hero teaser alone. Opened with true, the
// presentation runs to its end without a confirm.
TEST_F(Presentations, HeroesAreOwnedWhenPresentedWithTheirTeasersInRealTime) {
    const int32_t bigPool = HeroOfPool(5);
    const int32_t smallPool = HeroOfPool(2);
    ASSERT_GT(bigPool, 0);
    ASSERT_GT(smallPool, 0);
    Engine::Time::setTimeScale(0.0f);  // a stopped game clock does not hold the presentation
    unlock->OpenUnlockPopup({{UnlockType::Hero, bigPool, ""}, {UnlockType::Hero, smallPool, ""}}, true);
    EXPECT_FALSE(unlock->unlockDone);
    // The first hero is owned and saved as soon as the popup opens; the second still has level 0.
    EXPECT_EQ(HeroLevel(bigPool), 1);
    EXPECT_EQ(HeroLevel(smallPool), 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(ScreensFixture::Shown(unlock->newHeroPoolTeaserObj));
    // Just past the 0.75 seconds of the pool teaser.
    RunSeconds(0.8);
    EXPECT_FALSE(ScreensFixture::Shown(unlock->newHeroPoolTeaserObj));
    EXPECT_TRUE(ScreensFixture::Shown(unlock->newHeroTeaserObj));
    EXPECT_FALSE(ScreensFixture::Shown(unlock->confirmButtonObj));
    // Total time is now 5.3 seconds, just after the first hero's 5.25, so the second hero's turn
    // has begun.
    RunSeconds(4.5);  // 0.75 + 2.5 + 0.5 + 1.5 for the first hero
    EXPECT_EQ(HeroLevel(smallPool), 1);
    EXPECT_FALSE(ScreensFixture::Shown(unlock->newHeroPoolTeaserObj));  // pool 2: hero teaser only
    EXPECT_TRUE(ScreensFixture::Shown(unlock->newHeroTeaserObj));
    // Without the pool teaser the second hero takes 2.5 + 0.5 + 1.5 = 4.5 seconds, and ends at
    // 9.75 of the 9.9 run.
    RunSeconds(4.6);
    EXPECT_TRUE(unlock->unlockDone);
    EXPECT_FALSE(unlock->isOpen());
    // The time scale is global, so the normal speed is put back for later tests.
    Engine::Time::setTimeScale(1.0f);
}

// Replacing a waiting presentation must not lose heroes: those still queued are granted at once,
// without their teaser.
TEST_F(Presentations, ANewPresentationGrantsTheHeroesTheOldOneHadNotReached) {
    const int32_t first = HeroOfPool(2);
    const int32_t later = HeroOfPool(3);
    ASSERT_GT(later, 0);
    // With false, each unlock stops at a confirm button instead of moving on by itself.
    unlock->OpenUnlockPopup({{UnlockType::Hero, first, ""}, {UnlockType::Hero, later, ""}}, false);
    RunSeconds(3.5);
    EXPECT_TRUE(ScreensFixture::Shown(unlock->confirmButtonObj));
    EXPECT_FALSE(unlock->unlockDone);  // waits for the confirm
    unlock->OpenUnlockPopup(UnlockInfo{UnlockType::Property, 1, "SB_001"}, false);
    EXPECT_EQ(HeroLevel(later), 1);
    // The flag now speaks for the new presentation, which waits for its own confirm.
    EXPECT_FALSE(unlock->unlockDone);
    RunSeconds(1.0);
    ASSERT_TRUE(ScreensFixture::Shown(unlock->confirmButtonObj));
    Tap(*unlock->confirmButtonObj.Get());
    RunSeconds(0.1);
    EXPECT_TRUE(unlock->unlockDone);
    EXPECT_FALSE(unlock->isOpen());
}

// A press opens 500 chests or as many as are left: 1200 goes to 700, 200 and then 0, the last
// press taking just 200.
TEST_F(Presentations, FarmingChestsOpenFiveHundredAPress) {
    holdings->SetItem(ItemType::FarmingChest, 1200, false);
    // The count was set behind the screen's back, so the text is refreshed by hand here; the
    // presses below refresh it themselves.
    farming->UpdateFarmingChestCountText();
    EXPECT_EQ(ScreensFixture::TextOf(farming->farmingChestCountText), "999+");
    EXPECT_TRUE(farming->notification.Get()->isOn());
    for (int32_t left : {700, 200, 0}) {
        farming->OnClickOpenFarmingChestButton();
        EXPECT_EQ(holdings->GetItem(ItemType::FarmingChest), left);
        EXPECT_EQ(ScreensFixture::TextOf(farming->farmingChestCountText), std::to_string(left));
    }
    // At zero the button no longer reacts and the badge is off.
    EXPECT_FALSE(farming->farmingChestButton.Get()->interactable);
    EXPECT_FALSE(farming->notification.Get()->isOn());
    EXPECT_EQ(FarmingManager::CountText(999), "999");
    EXPECT_EQ(FarmingManager::CountText(1000), "999+");
}

// Draws 2000 chests and checks the limits of each reward type. The draws are random, so the test
// checks ranges and a wide lower bound, not exact results.
TEST_F(Presentations, EveryChestGivesOneRewardOfTheDropTable) {
    const std::vector<Reward> rewards = FarmingManager::GetFarmingChestList(2000);
    ASSERT_EQ(rewards.size(), 2000u);
    int collectibles = 0;
    for (const Reward& r : rewards) {
        switch (r.rewardType) {
            case RewardType::MemoryOfHero: EXPECT_EQ(r.rewardCount, 1); break;
            case RewardType::DungeonKey: EXPECT_EQ(r.extraInfo, "0"); break;  // no dungeon opened
            case RewardType::Gold: EXPECT_GE(r.rewardCount, 0); break;
            case RewardType::Diamond:
                // The table holds two separate diamond ranges, so an amount between them, such as
                // 50, is an error.
                EXPECT_TRUE((r.rewardCount >= 80 && r.rewardCount <= 120) || (r.rewardCount >= 10 && r.rewardCount <= 19));
                break;
            case RewardType::SkillBasic:
            case RewardType::SkillActive:
            case RewardType::EquipWeapon:
            case RewardType::EquipArmor:
                ++collectibles;
                EXPECT_EQ(r.rewardCount, 1);
                EXPECT_FALSE(r.extraInfo.empty());
                break;
            // A type outside the drop table fails with its full reward text.
            default: ADD_FAILURE() << r.GetFlattenedRewardString();
        }
    }
    // 96 % of 2000 is about 1920, so the bound of 1700 leaves ample room for chance.
    EXPECT_GT(collectibles, 1700);  // 96 % of the chests
}

// Presenting a hero that is already owned must not set it back to level 1. The teaser still plays,
// but no upload is requested, unlike for a hero that is new.
TEST_F(Presentations, AHeroOwnedBeforeItsPresentationKeepsItsLevelAndIsNotSavedAgain) {
    const int32_t hero = HeroOfPool(2);
    ASSERT_GT(hero, 0);
    KelvaranPropertyManager::Instance().SetPropertyLevel(PropertyType::Hero, hero, 5, true, false);
    unlock->OpenUnlockPopup(UnlockInfo{UnlockType::Hero, hero, ""}, true);
    EXPECT_EQ(HeroLevel(hero), 5);
    EXPECT_EQ(saves, 0);
    // Covers the 4.5 seconds of a hero teaser without a pool teaser.
    RunSeconds(5.0);
    EXPECT_TRUE(unlock->unlockDone);
    EXPECT_EQ(HeroLevel(hero), 5);
}

}  // namespace
}  // namespace ShopScreensTest
