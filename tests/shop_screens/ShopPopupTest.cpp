/*
 * Exercises the shop popup: ad rows and their countdowns, purchase counts per period, level bars,
 * tabs, badges and the layout of what is on screen. Tests change the managers first and then call
 * the shop's update method for the part concerned, because the values are read when that method
 * runs. Time-dependent checks combine RunSeconds, for running countdowns and the pause between
 * server time fetches, with serverTime, the clock that ad terms are measured against. Layout
 * checks compare world rectangles, so they see the final place of an element after its parents'
 * position and scale.
 */
#include <string>
#include <utility>
#include <vector>

#include "shop_screens/ShopScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/ItemType.h"
#include "game/shop/ShopListIndexAd.h"

namespace ShopScreensTest {
namespace {

using Shop = ShopScreensFixture;

// Follows one ad row through its whole cycle: free to take, waiting out its term, corrected by a
// newer server time, and free again.
TEST_F(Shop, AWatchedAdCountsDownItsTermInRealSecondsAndFollowsNewServerTimes) {
    auto& row = RowOf<ShopListIndexAd>("SPA_000");
    ASSERT_EQ(row.termMinutes, 30);
    shop->OpenPopup(true);
    shop->OnClickTabButton(ShopCategory::Special);
    shop->StartAllSpecialAdButtonRoutines();
    EXPECT_TRUE(row.isPurchasable());
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), General("GET"));

    Tap(row.purchaseButton.Get()->gameObject());
    RunSeconds(0.5);  // the ad loads, plays and pays
    EXPECT_EQ(AdsShown(), 1);
    EXPECT_EQ(AdManager::Instance().adWatched, 1);
    EXPECT_EQ(Count(PurchaseSectionType::SpecialAd, 0), 1);
    // The server time, not the device clock, is recorded as the start of the waiting term.
    EXPECT_EQ(PurchaseManager::Instance().specialAdLastTimes[0], serverTime);
    EXPECT_FALSE(row.isPurchasable());
    // The full 30 minutes show at first; each simulated second then takes one off, giving 29:59
    // and, two seconds later, 29:57.
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), "30:00");
    RunSeconds(1.0);
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), "29:59");
    RunSeconds(2.0);
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), "29:57");

    serverTime = "2024-03-04T01:29:58.0000000Z";  // a fetch moved the server time on
    RunSeconds(1.0);
    // The term ends at 01:30:00, two seconds after the new server time. The count is taken from
    // that time again, not continued from 29:57.
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), "00:02");
    RunSeconds(3.0);
    EXPECT_TRUE(row.isPurchasable());
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), General("GET"));
    // The routine does not outlast its term; it has ended on its own by now.
    RunSeconds(2.0);
    EXPECT_FALSE(shop->isSpecialAdButtonRoutineRunning(0));

    shop->StartAllSpecialAdButtonRoutines();
    shop->StopAllSpecialAdButtonRoutines();
    // Stopping must reach every slot, also those whose ad is ready and whose routine has just been
    // started.
    for (int32_t slot = 0; slot < 6; ++slot) EXPECT_FALSE(shop->isSpecialAdButtonRoutineRunning(slot));
}

// Closing an ad early counts as shown but not as watched: no purchase, no start time, and no
// request for the server time. The in-flight flag must still be cleared.
TEST_F(Shop, AnAdWithoutRewardRecordsNothing) {
    auto& row = RowOf<ShopListIndexAd>("SPA_003");
    shop->OpenPopup(true);
    shop->OnClickTabButton(ShopCategory::Special);
    // Opening the shop can fetch the time itself, so the counter starts again here and covers the
    // ad alone.
    serverTimeFetches = 0;
    shop->StartAllSpecialAdButtonRoutines();
    SetAdsEnd(Platform::AdShowOutcome::CloseEarly);
    Tap(row.purchaseButton.Get()->gameObject());
    RunSeconds(0.5);
    EXPECT_EQ(AdsShown(), 1);
    EXPECT_FALSE(AdManager::Instance().isAdInFlight());
    EXPECT_EQ(Count(PurchaseSectionType::SpecialAd, 3), 0);
    // InvalidTime marks a slot whose ad has no recorded start.
    EXPECT_EQ(PurchaseManager::Instance().specialAdLastTimes[3], "InvalidTime");
    EXPECT_EQ(serverTimeFetches, 0);
}

// Sets one purchase in a slot of each section, resets one period and expects zeros for that period
// alone. Special ads belong to the daily period; the Once and Normal slots survive each of the
// three resets.
TEST_F(Shop, PeriodResetsZeroOnlyTheirPeriod) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    struct Slot {
        PurchaseSectionType section;
        int32_t idx;
        PurchasePeriodType period;
    };
    const Slot slots[] = {{PurchaseSectionType::PeriodicDaily, 1, PurchasePeriodType::Daily},
                          {PurchaseSectionType::SpecialAd, 0, PurchasePeriodType::Daily},
                          {PurchaseSectionType::PeriodicWeekly, 1, PurchasePeriodType::Weekly},
                          {PurchaseSectionType::PeriodicMonthly, 1, PurchasePeriodType::Monthly},
                          {PurchaseSectionType::Package, 0, PurchasePeriodType::Once},
                          {PurchaseSectionType::Monetary, 1, PurchasePeriodType::Normal}};
    for (PurchasePeriodType reset : {PurchasePeriodType::Daily, PurchasePeriodType::Weekly, PurchasePeriodType::Monthly}) {
        // The counts are filled again in each round, since the previous reset has already cleared
        // some of them.
        for (const Slot& s : slots) purchases.SetShopPurchasedCount(s.section, s.idx, 1, false);
        shop->ResetShopRemainingCount(reset, false);
        for (const Slot& s : slots)
            EXPECT_EQ(Count(s.section, s.idx), s.period == reset ? 0 : 1)
                << Wrenfold::Tools::EnumName(reset) << " " << Wrenfold::Tools::EnumName(s.section);
    }
    // Drops the events of the rounds above, so the counts below belong to a single reset.
    journal.events.clear();
    shop->ResetShopRemainingCount(PurchasePeriodType::Weekly, true);
    EXPECT_GE(journal.Count(DataEventType::ModifyShopMonetaryPurchasedCountList), 1u);
    EXPECT_GE(journal.Count(DataEventType::ModifyShopPeriodicWeeklyPurchasedCountList), 2u);
    journal.events.clear();
    // Once is not a resettable period: even with the flag that made the weekly reset write events,
    // nothing is journaled.
    shop->ResetShopRemainingCount(PurchasePeriodType::Once, true);
    EXPECT_TRUE(journal.events.empty());
}

// A bar shows progress since the start of the current level, not the running total. The first
// level takes 5 ads, so 7 ads read as 2 / 5 with the fill at 0.4.
TEST_F(Shop, LevelBarsShowTheStepWithinTheLevel) {
    struct Case {
        int32_t ads;
        std::string count;
        float fill;
    };
    // 4999 is one short of the top: the last level starts at 4750 and takes 250, which gives 249 /
    // 250.
    const Case cases[] = {{7, "2 / 5", 0.4f}, {0, "0 / 5", 0.0f}, {4999, "249 / 250", 249.0f / 250.0f}};
    for (const Case& c : cases) {
        AdManager::Instance().SetAdWatched(c.ads, false);
        shop->UpdateAdLevel();
        EXPECT_EQ(ScreensFixture::TextOf(shop->adLevelCountText), c.count);
        EXPECT_FLOAT_EQ(shop->adLevelFillImage.Get()->transform().localScale.x, c.fill);
    }
    AdManager::Instance().SetAdWatched(5000, false);
    shop->UpdateAdLevel();
    // At 5000 there is no next step to count towards, so a text replaces the fraction and the bar
    // is full.
    EXPECT_EQ(ScreensFixture::TextOf(shop->adLevelCountText), General("MAX_LEVEL"));
    EXPECT_FLOAT_EQ(shop->adLevelFillImage.Get()->transform().localScale.x, 1.0f);

    holdings->SetItem(ItemType::HonorMedal, 150, false);
    shop->UpdateHonorLevel();
    // 100 of the 150 medals were used up by earlier steps, which leaves 50 towards the next 200.
    EXPECT_EQ(ScreensFixture::TextOf(shop->honorLevelCountText), "50 / 200");

    // On the screen each gauge fills from its left end, and the two bars lie side by side.
    AdManager::Instance().SetAdWatched(7, false);
    shop->UpdateAdLevel();
    for (Engine::Image* fill : {shop->adLevelFillImage.Get(), shop->honorLevelFillImage.Get()}) {
        const Engine::Rect gauge = Engine::RectTransform::Of(fill->transform().parent()->gameObject()).WorldRect();
        const Engine::Rect filled = Engine::RectTransform::Of(fill->gameObject()).WorldRect();
        // The fill is a horizontal scale, so its left edge stays put only if it scales about that
        // edge; scaled about the middle, a fill of 0.4 would begin well inside the gauge.
        EXPECT_NEAR(filled.x, gauge.x, 0.5f);
        EXPECT_NEAR(filled.width, gauge.width * fill->transform().localScale.x, 0.5f);
    }
    const Engine::Rect ads = Engine::RectTransform::Of(shop->adLevelText.Get()->transform().parent()->gameObject()).WorldRect();
    const Engine::Rect honor = Engine::RectTransform::Of(shop->honorLevelText.Get()->transform().parent()->gameObject()).WorldRect();
    // The parents of the two level texts are the bars themselves, and the ad bar must end before
    // the honor bar begins.
    EXPECT_LT(ads.x + ads.width, honor.x);
}

// The gems held read as gems wherever they are counted (the shop, the gem packs): the gem's
// picture stands beside the count, which follows the holding.
TEST_F(Shop, TheHeldGemsShowTheGemPictureBesideTheirCount) {
    KelvaranGemManager::Instance().SetGem(1234, false);
    // Walks up the parents from a text and tells whether it belongs to the given screen; past the
    // topmost transform the pointer is null and the answer is false.
    auto inside = [](Engine::Transform* at, const Engine::GameObject& root) {
        for (; at; at = at->parent())
            if (&at->gameObject() == &root) return true;
        return false;
    };
    for (const Engine::GameObject* screen : {&shop->gameObject(), &gemPopup->gameObject()}) {
        Engine::Text* count = nullptr;
        // The gem manager keeps the count texts of several screens in one list, so each is matched
        // to its screen by its parents. Handles that no longer lead to a text are passed over.
        for (const auto& handle : KelvaranGemManager::Instance().gemAmountTexts)
            if (handle.Get() && inside(&handle.Get()->transform(), *screen)) count = handle.Get();
        ASSERT_NE(count, nullptr) << screen->name();
        EXPECT_EQ(count->text, "1234") << screen->name();
        // The picture and the count share a parent, so the icon is searched for there and not in
        // the whole screen, where another gem could match.
        Engine::Transform* counter = count->transform().parent();
        ASSERT_NE(counter, nullptr);
        Engine::Transform* icon = counter->Find("GemIcon");
        ASSERT_NE(icon, nullptr) << screen->name();
        const Engine::Image* picture = icon->gameObject().GetComponent<Engine::Image>();
        ASSERT_NE(picture, nullptr) << screen->name();
        // The expected sprite comes from the reward icon lookup, which ties the counter to the
        // picture used for gem rewards.
        EXPECT_EQ(picture->spriteName, RewardIcon::GetRewardIconName(Reward(RewardType::Gem, 0))) << screen->name();
        const Engine::Rect iconBox = Engine::RectTransform::Of(icon->gameObject()).WorldRect();
        // The icon's right edge may touch the count's left edge but not pass it.
        EXPECT_LE(iconBox.x + iconBox.width, Engine::RectTransform::Of(count->gameObject()).WorldRect().x)
            << screen->name() << ": the count lies over the gem";
    }
}

// Every button of a summon row (the draws, the free draw, the odds and the way to that kind's
// screen) lies inside its row, none over another.
TEST_F(Shop, TheButtonsOfASummonRowLieSideBySide) {
    Engine::Transform& summons = shop->tabContentRects[0].Get()->transform();
    size_t rows = 0;
    for (Engine::Transform* row : summons.children()) {
        // The tab can hold other children as well; summon rows are recognised by the end of their
        // name.
        if (!row->gameObject().name().ends_with("Summon")) continue;
        ++rows;
        const Engine::Rect box = Engine::RectTransform::Of(row->gameObject()).WorldRect();
        std::vector<std::pair<std::string, Engine::Rect>> buttons;
        // Looks at direct children alone, so a button nested deeper in the row is not part of this
        // check.
        for (Engine::Transform* child : row->children())
            if (child->gameObject().GetComponent<Engine::Button>())
                buttons.emplace_back(child->gameObject().name(), Engine::RectTransform::Of(child->gameObject()).WorldRect());
        EXPECT_GE(buttons.size(), 3u) << row->gameObject().name();
        for (size_t a = 0; a < buttons.size(); ++a) {
            const Engine::Rect& r = buttons[a].second;
            // Edges may coincide with the row's edges, as the comparisons allow equality.
            EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width && r.y + r.height <= box.y + box.height)
                << buttons[a].first << " sticks out of " << row->gameObject().name();
            // Starting at a + 1 compares each pair once and no button with itself.
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                const Engine::Rect& o = buttons[b].second;
                // Two boxes are apart as soon as one lies fully to the left, right, below or above
                // the other; touching edges count as apart.
                const bool apart = r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
                EXPECT_TRUE(apart) << buttons[a].first << " lies over " << buttons[b].first << " in " << row->gameObject().name();
            }
        }
    }
    // Without this count the test would pass even if no name matched and the loop checked nothing.
    EXPECT_EQ(rows, 6u);
}

// Covers what an open request depends on: the remembered tab, the age of the last server time
// fetch and whether that fetch succeeds. Reset clears the remembered tab, so the first open lands
// on the summons.
TEST_F(Shop, TheFirstOpenAfterSignInShowsSummonsAndLaterOpensTheLastTab) {
    shop->Reset();
    shop->OpenPopup(false);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->currentFocusedTabType, ShopCategory::Summon);
    EXPECT_FLOAT_EQ(shop->lastScrollPosition, 1.0f);
    EXPECT_EQ(serverTimeFetches, 1);
    EXPECT_FLOAT_EQ(KelvaranAudioManager::Instance().mixer.GetFloat(KelvaranAudioManager::SFX_VOLUME).value_or(0), -80.0f);
    shop->OnClickTabButton(ShopCategory::Periodic);
    EXPECT_TRUE(shop->tabContentRects[2].Get()->activeSelf());
    EXPECT_FALSE(shop->tabContentRects[0].Get()->activeSelf());
    shop->ClosePopup(true);
    // A close with true leaves the sound routine running; the next open must cancel it, or it
    // could act on an open shop.
    EXPECT_TRUE(KelvaranAudioManager::Instance().isCloseShopRoutineRunning());

    shop->OpenPopup(false);  // within ten seconds: no new fetch
    EXPECT_EQ(serverTimeFetches, 1);
    EXPECT_EQ(shop->currentFocusedTabType, ShopCategory::Periodic);
    EXPECT_FALSE(KelvaranAudioManager::Instance().isCloseShopRoutineRunning());
    shop->ClosePopup(false);
    // Past the ten seconds during which a fetched time is reused, so the next open asks again.
    RunSeconds(10.5);
    shop->OpenSummonTab(SummonType::Relic);
    EXPECT_EQ(serverTimeFetches, 2);
    EXPECT_EQ(shop->currentFocusedTabType, ShopCategory::Summon);
    // Opening for a given summon type overrides the remembered Periodic tab and scrolls to that
    // type's place, 0.4 for relics.
    EXPECT_FLOAT_EQ(shop->lastScrollPosition, 0.4f);
    shop->ClosePopup(false);

    // The wait matters here too: within ten seconds no fetch would be needed and its failure would
    // go unnoticed. When the fetch fails the shop stays closed and the network window opens in its
    // place.
    serverTimeOk = false;
    RunSeconds(10.5);
    shop->OpenPopup(false);
    EXPECT_FALSE(shop->isOpen());
    EXPECT_TRUE(network->isOpen());
}

// Removes reasons for a badge one after another and then adds one back. A Normal badge outranks an
// Ad badge, so the Ad type shows only once nothing else can be taken.
TEST_F(Shop, TabBadgesAndTheMainBadgeFollowWhatCanBeTaken) {
    shop->UpdateShopListIndices(ShopCategory::Periodic);
    EXPECT_TRUE(shop->tabNotifications[2].Get()->isOn());  // free diamonds
    EXPECT_EQ(shop->mainNotification.Get()->notiType, NotificationType::Normal);
    EXPECT_TRUE(shop->mainNotification.Get()->isOn());

    // Marks the free daily diamonds as taken, the reason for the badge on the periodic tab.
    PurchaseManager::Instance().SetShopPurchasedCount(PurchaseSectionType::PeriodicDaily, 0, 1, false);
    shop->UpdateShopListIndices(ShopCategory::Periodic);
    shop->UpdateShopListIndices(ShopCategory::Special);
    EXPECT_FALSE(shop->tabNotifications[2].Get()->isOn());
    shop->StartAllSpecialAdButtonRoutines();
    shop->UpdateTabNotification(ShopCategory::Special);
    ASSERT_TRUE(shop->tabNotifications[1].Get()->isOn());
    EXPECT_EQ(shop->tabNotifications[1].Get()->notiType, NotificationType::Ad);  // only ads to watch
    // Free summons would keep the main badge at Normal, so they are set to zero for every summon
    // type.
    SummonManager::Instance().SetFreeSummonRemainedList(std::vector<int32_t>(7, 0), false);
    shop->UpdateTabNotification(ShopCategory::Summon);
    EXPECT_EQ(shop->mainNotification.Get()->notiType, NotificationType::Ad);

    // Two boxes held are something to take without an ad, which lifts both the special tab and the
    // main badge back to Normal.
    holdings->SetItem(ItemType::HonorBox1, 2, false);
    shop->UpdateShopListIndices(ShopCategory::Special);
    EXPECT_EQ(shop->tabNotifications[1].Get()->notiType, NotificationType::Normal);
    EXPECT_EQ(shop->mainNotification.Get()->notiType, NotificationType::Normal);
}

// The grade row is one object that is refilled with the current grade, so the same reference is
// checked before and after the purchases.
TEST_F(Shop, ThePackageTabOffersTheCurrentGradeOrSaysNothingIsLeft) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    SummonManager& summons = SummonManager::Instance();
    std::vector<int32_t> counts = SummonManager::GetNewSummonCountList();
    // A count high enough that the summon level does not hold back the first grade.
    counts[static_cast<size_t>(SummonType::Hero)] = 100000;
    summons.SetSummonCountList(counts, false);
    shop->UpdateShopListIndices(ShopCategory::Package);
    ShopListIndex& grade = *shop->gradePackageShopListIndex.Get();
    EXPECT_TRUE(grade.isShown());
    EXPECT_EQ(grade.productId, "PKG_001");

    for (int32_t g = 1; g <= 6; ++g) purchases.SetShopPurchasedCount(PurchaseSectionType::Package, g, 1, false);
    // These packs are bought through the section and index of their own row, as they need not
    // share the section of the grades. An id without a row is skipped.
    for (const std::string id : {"kelvaran.pack.adfree", "kelvaran.pack.booster", "kelvaran.pack.soul"})
        if (ShopListIndex* row = shop->FindRow(id)) purchases.SetShopPurchasedCount(row->product.purchaseSectionType, row->product.productIdx, 1, false);
    shop->UpdateShopListIndices(ShopCategory::Package);
    EXPECT_FALSE(grade.isShown());
    const bool othersLeft = std::any_of(shop->shopListIndicesDic[8].begin(), shop->shopListIndicesDic[8].end(),
                                        [](const auto& row) { return row.Get() && row.Get()->isShown(); });
    // The notice must be the exact opposite of any row being visible, so the check holds whether
    // or not other packages are still on offer.
    EXPECT_EQ(ScreensFixture::Shown(shop->packageNoItemToPurchaseObj), !othersLeft);
}

}  // namespace
}  // namespace ShopScreensTest
