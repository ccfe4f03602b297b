/*
 * Drives the shop managers through their Instance() singletons and checks two results side by
 * side: the state they hold afterwards and the data events that reached the journal. The fixture
 * gives each test a runtime, a journal and known product counts. Work that a manager delegates
 * goes through its services, which the tests replace with lambdas that count calls or return
 * chosen answers. Setters take a final flag; passing false prepares state without adding to the
 * journal, so later event counts cover only the calls under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/DataEventJournal.h"
#include "engine/core/Runtime.h"
#include "game/common/CORE_CONFIG.h"
#include "engine/ui/Canvas.h"
#include "game/shop/AdManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/data/Product.h"
#include "game/live/RoutineEventManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/MonetaryDataEvent.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

namespace {

// GoogleTest builds a new fixture object for each test, so the journal starts empty every time.
// Members are constructed in declaration order and destroyed in reverse, so the runtime exists
// before the journal and outlasts it.
struct ShopTest : ::testing::Test {
    void SetUp() override {
        // One entry per purchase section, indexed by the section number. The tests below rely on
        // these sizes: slot 7 holds 4, which makes index 3 the last valid Monetary product, and
        // slot 8 gives Package 10.
        CORE_CONFIG::PRODUCT_COUNTS = {5, 3, 2, 2, 2, 2, 2, 4, 10, 6};
    }
    // The counts are static state that outlives the fixture object, so they are reset here rather
    // than carried into the next test.
    void TearDown() override { CORE_CONFIG::ResetFilledCounts(); }
    Engine::Runtime runtime;
    DataEventJournal journal;
};

TEST_F(ShopTest, PurchaseCountListsArePaddedAndRaise52PlusSection) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    for (int32_t section = 0; section < 10; ++section) {
        // A one-entry list is shorter than all ten configured counts, so each section has to be
        // padded: section 0 grows from 1 to 5 entries, section 8 from 1 to 10.
        purchases.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(section), {1}, true);
        EXPECT_EQ(purchases.shopPurchasedCountList[static_cast<size_t>(section)].size(),
                  static_cast<size_t>(CORE_CONFIG::PRODUCT_COUNTS[static_cast<size_t>(section)]));
        // The event number is the section number plus 52, so section 0 raises 52 and section 9
        // raises 61. Reordering either enum breaks this arithmetic.
        EXPECT_EQ(static_cast<int32_t>(journal.events.back().dataEventType), 52 + section);
    }
    EXPECT_EQ(PurchaseManager::GetShopPurchasedCountEventType(PurchaseSectionType::Product), DataEventType::ModifyShopProductPurchasedCountList);
    EXPECT_EQ(PurchaseManager::GetShopPurchasedCountEventType(PurchaseSectionType::Gem), DataEventType::ModifyShopGemPurchasedCountList);
    // Sections run from 0 to 9, so 12 matches none of them and falls back to the event type of
    // Product.
    EXPECT_EQ(PurchaseManager::GetShopPurchasedCountEventType(static_cast<PurchaseSectionType>(12)), DataEventType::ModifyShopProductPurchasedCountList);
    purchases.SetShopPurchasedCountList(PurchaseSectionType::Package, std::vector<int32_t>(12, 0), false);  // longer lists stay
    EXPECT_EQ(purchases.shopPurchasedCountList[8].size(), 12u);

    // Drops the events raised by the loop above, so the counts below see only the increases.
    journal.events.clear();
    // Index 3 was filled by padding, since the list passed in held only index 0. It therefore
    // starts at 0, and two increases make 2 with one event each.
    purchases.IncreaseShopPurchasedCount(PurchaseSectionType::Monetary, 3);
    purchases.IncreaseShopPurchasedCount(PurchaseSectionType::Monetary, 3);
    EXPECT_EQ(purchases.GetShopPurchasedCount(PurchaseSectionType::Monetary, 3), 2);
    EXPECT_EQ(journal.Count(DataEventType::ModifyShopMonetaryPurchasedCountList), 2u);
    // Monetary has 4 entries, so index 4 lies one past the end. The increase neither grows the
    // list nor raises an event, and the same holds for a section number of 10. That is why the
    // journal total stays at 2.
    purchases.IncreaseShopPurchasedCount(PurchaseSectionType::Monetary, 4);   // beyond the list
    purchases.IncreaseShopPurchasedCount(static_cast<PurchaseSectionType>(10), 0);  // no such section
    EXPECT_EQ(purchases.GetShopPurchasedCount(static_cast<PurchaseSectionType>(10), 0), 0);
    EXPECT_EQ(journal.events.size(), 2u);
}

// A period reset picks products by their own period type, not by the section they are sold in. The
// daily package proves the difference: its section is Package, yet it is cleared along with the
// product of the daily section.
TEST_F(ShopTest, PeriodResetsFollowTheProductTable) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    for (int32_t section = 0; section < 10; ++section) {
        // Every count starts at 4, so a 0 read later can come only from the reset, and a 4 shows
        // that an entry was left alone.
        purchases.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(section), std::vector<int32_t>(10, 4), false);
    }
    auto product = [](const char* id, PurchasePeriodType period) {
        Product p;
        p.productID = id;
        // The section and index come from the text of the ID: FTD_001 gives PeriodicDaily 1 and
        // PKG_003 gives Package 3. The result is dereferenced without a check, so this helper
        // accepts only IDs that parse.
        auto slot = Product::ParseProductId(id);
        p.purchaseSectionType = slot->section;
        p.productIdx = slot->index;
        p.purchasePeriodType = period;
        return p;
    };
    std::map<std::string, Product> table;
    for (Product p : {product("FTD_001", PurchasePeriodType::Daily), product("PKG_003", PurchasePeriodType::Daily),
                      product("FTW_001", PurchasePeriodType::Weekly), product("PRD_002", PurchasePeriodType::Normal)}) {
        table[p.productID] = p;
    }
    // Two daily products are in the table, each in a different section, so the result is 2 and
    // each of those sections raises one event.
    EXPECT_EQ(purchases.ResetPurchasedCountsOfPeriod(PurchasePeriodType::Daily, table), 2);
    EXPECT_EQ(purchases.GetShopPurchasedCount(PurchaseSectionType::PeriodicDaily, 1), 0);
    EXPECT_EQ(purchases.GetShopPurchasedCount(PurchaseSectionType::Package, 3), 0);  // sold outside the shop rows
    EXPECT_EQ(purchases.GetShopPurchasedCount(PurchaseSectionType::PeriodicWeekly, 1), 4);
    EXPECT_EQ(journal.Count(DataEventType::ModifyShopPeriodicDailyPurchasedCountList), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyShopPackagePurchasedCountList), 1u);
    // A total of 2 also shows that the weekly and normal products raised nothing, which covers
    // PRD_002, whose count is not read here.
    EXPECT_EQ(journal.events.size(), 2u);
}

// Unpacking replaces each pack by its contents in place, keeping the order of the input and
// leaving equal rewards unmerged. Plain rewards pass through, and the comparison with the expected
// list is sensitive to order.
TEST_F(ShopTest, PackRewardsAreUnpackedBeforeGranting) {
    // Ten gold per minute keeps the sum easy to follow: 2 packs of 180 minutes make 360 minutes,
    // which is 3600 gold. The amount is an mpz_class, so gold is not bound to a machine integer's
    // range.
    PurchaseManager::Instance().services.calculateGoldAmount = [](int32_t minutes) -> mpz_class { return mpz_class(minutes) * 10; };
    PurchaseManager::Instance().services.routineEventRankingReward = RoutineEventManager::GetRoutineEventRankingReward;
    // The third argument selects what is inside a pack. Honor box "1" with an amount of 2 yields
    // its three rewards twice over, while box "9" adds nothing to the expected list.
    const std::vector<Reward> packs{Reward(RewardType::GoldPack, 2, "3"), Reward(RewardType::HonorBox, 2, "1"),
                                    Reward(RewardType::Routine, 1, "7"), Reward(RewardType::Diamond, 5),
                                    Reward(RewardType::HonorBox, 1, "9")};
    const auto plain = PurchaseManager::ConvertRewardsToUnpackedRewards(packs);
    const std::vector<Reward> expected{
        Reward(RewardType::Gold, 3600),                                      // 2 x 180 minutes of gold
        Reward(RewardType::Diamond, 100), Reward(RewardType::Gold, 200), Reward(RewardType::HeroCrystal, 50),
        Reward(RewardType::Diamond, 100), Reward(RewardType::Gold, 200), Reward(RewardType::HeroCrystal, 50),
        Reward(RewardType::DarkMemory, 2), Reward(RewardType::Diamond, 30000),  // event ranking tier 7
        Reward(RewardType::Diamond, 5)};
    EXPECT_EQ(plain, expected);
    EXPECT_EQ(PurchaseManager::GetHonorBoxRewards(3).back(), Reward(RewardType::MemoryOfHero, 1));
    // A broken extra text pays nothing rather than guessing.
    EXPECT_TRUE(PurchaseManager::ConvertRewardsToUnpackedRewards({Reward(RewardType::HonorBox, 1, "x")}).empty());
    PurchaseManager::Instance().services.calculateGoldAmount = {};
    PurchaseManager::Instance().services.routineEventRankingReward = {};

    // The values sit on the edges of the brackets. Upper bounds are inclusive: 1000 is still
    // bracket 1 and 1001 is already 2, just as 5000 is 3 and 5001 is 4.
    EXPECT_EQ(PurchaseManager::GetPurchaseParameterBracket(0), 0);
    EXPECT_EQ(PurchaseManager::GetPurchaseParameterBracket(1000), 1);
    EXPECT_EQ(PurchaseManager::GetPurchaseParameterBracket(1001), 2);
    EXPECT_EQ(PurchaseManager::GetPurchaseParameterBracket(5000), 3);
    EXPECT_EQ(PurchaseManager::GetPurchaseParameterBracket(5001), 4);
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    // The purchase parameter only rises to the bracket of the amount paid. Starting from 5, a
    // payment of 9000 changes nothing; starting from 1, a payment of 1500 falls in bracket 2 and
    // lifts the parameter to 2.
    offers.SetConditionalProductParameter(5, false);
    PurchaseManager::CheckAndModifyPurchaseParameter(9000);
    EXPECT_EQ(offers.conditionalProductParameter, 5);  // never lowered
    offers.SetConditionalProductParameter(1, false);
    PurchaseManager::CheckAndModifyPurchaseParameter(1500);
    EXPECT_EQ(offers.conditionalProductParameter, 2);
}

TEST_F(ShopTest, PurchaseFlagsAndTheirEvents) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    float multiplier = 0;
    // The multiplier starts at 0, a value the booster does not send, so reading 1.0 or 1.5
    // afterwards proves that the service was called.
    purchases.services.setFarmingChestLootMultiplier = [&](float m) { multiplier = m; };

    purchases.SetBoosterOnStatus(0, false);
    EXPECT_EQ(multiplier, 1.0f);
    purchases.BoosterOn();
    EXPECT_EQ(multiplier, 1.5f);
    purchases.RemoveAd();
    EXPECT_EQ(purchases.isAdRemoved, 1);
    // Adding 0 raises no event, which is why one score event is expected from two calls. The
    // second amount exceeds the 32-bit range, so the score has to be held in a wider type.
    purchases.AddInAppPurchaseScore(0);
    purchases.AddInAppPurchaseScore(5'000'000'000);
    EXPECT_EQ(purchases.inAppPurchaseScore, 5'000'000'000);
    // The booster was touched twice but is reported once: SetBoosterOnStatus was told not to raise
    // an event, while BoosterOn raises its own.
    EXPECT_EQ(journal.Count(DataEventType::BoosterOnStatus), 1u);
    EXPECT_EQ(journal.Count(DataEventType::AdRemoved), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyInAppPurchaseScore), 1u);

    // An empty list is padded to three slots, each filled with the text "InvalidTime" rather than
    // left blank, so readers of the slots have to expect that text.
    purchases.SetSpecialAdLastTimes({}, true);
    EXPECT_EQ(purchases.specialAdLastTimes, std::vector<std::string>(3, "InvalidTime"));
    purchases.SetProvider();
    EXPECT_EQ(purchases.providerString, "googleplay");
}

// The times are given in UTC and KST is nine hours ahead, so the date changes at 15:00 UTC. A
// purchase adds a day only when its KST date differs from that of the previous purchase, however
// few minutes lie between them.
TEST_F(ShopTest, InAppPurchaseDaysCountDistinctKstDates) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    purchases.RecordInAppPurchaseTime("2024-03-01T10:00:00.000Z");  // KST 19:00, March 1
    purchases.RecordInAppPurchaseTime("2024-03-01T14:59:00.000Z");  // KST 23:59, same date
    EXPECT_EQ(purchases.purchasedDays, 1);
    purchases.RecordInAppPurchaseTime("2024-03-01T15:00:00.000Z");  // KST 00:00, March 2
    EXPECT_EQ(purchases.purchasedDays, 2);
    // The stored time keeps the UTC text as it was given; the shift to KST serves only the
    // comparison of dates.
    EXPECT_EQ(purchases.lastPurchasedTime, "2024-03-01T15:00:00.000Z");
    // A text that is not a time adds no day, so the count remains 2.
    purchases.RecordInAppPurchaseTime("InvalidTime");
    EXPECT_EQ(purchases.purchasedDays, 2);
}

TEST_F(ShopTest, ProgressPassPurchasesPerCategory) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    // The first two arguments are the category and the index within it. Setting index 4 does not
    // mark index 3, and an index that was never set, such as 0 in category 3, reads as not
    // purchased.
    purchases.SetProgressPassPurchased(1, 4, 1, true);
    EXPECT_TRUE(purchases.IsProgressPassPurchased(1, 4));
    EXPECT_FALSE(purchases.IsProgressPassPurchased(1, 3));
    EXPECT_FALSE(purchases.IsProgressPassPurchased(3, 0));
    purchases.SetProgressPassPurchasedList(2, {0, 1}, true);
    purchases.SetProgressPassPurchasedList(3, {1}, true);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressPassStagePurchasedList), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressPassHeroesTotalLevelPurchasedList), 1u);
    // Three calls above pass true, yet the journal holds just two events, one of each kind named
    // here. One of the three categories therefore changes without an event of these kinds or any
    // other.
    EXPECT_EQ(journal.events.size(), 2u);
}

// Listens for exactly as long as it lives: the constructor registers this object and the
// destructor removes it. The register is given the object's own address, so the listener has to
// stay in place while registered.
struct GemEvents : Wrenfold::Tools::WFEventListener<MonetaryDataEvent> {
    GemEvents() { Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this); }
    ~GemEvents() override { Wrenfold::Tools::EventRegister::WFEventStopListening<MonetaryDataEvent>(this); }
    // The comparison gives a bool that is added as 0 or 1, so monetary events of other kinds pass
    // through without being counted.
    void OnWFEvent(const MonetaryDataEvent& e) override { count += e.monetaryDataEventType == MonetaryDataEventType::ModifyGem; }
    int count = 0;
};

// Gems earned minus gems used must equal the gems held, and the abusing score is 0 as long as they
// do. The test checks this after earning, after spending and at the upper limit of the balance.
TEST_F(ShopTest, GemBooksBalance) {
    KelvaranGemManager& gems = KelvaranGemManager::Instance();
    GemEvents events;
    std::vector<int64_t> changes;
    // The third argument is the signed change, so spending 30 is recorded as -30.
    gems.onGemChanged = [&](std::string_view, int32_t, int64_t changed, int32_t) { changes.push_back(changed); };
    // Amounts of zero or below are refused outright: no event and no record. Otherwise a negative
    // use would amount to a gain.
    gems.EarnGem(0, "Test");
    gems.UseGem(-5, "Test");
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(changes.empty());
    gems.EarnGem(100, "Test");
    gems.ReCalculateGemAbusingScore();
    EXPECT_EQ(gems.gem, 100);
    EXPECT_EQ(gems.gemAbusingScore, 0);
    // The books now read 100 earned and 30 used, which matches the 70 held, so the score remains
    // 0.
    gems.UseGem(30, "Test");
    gems.ReCalculateGemAbusingScore();
    EXPECT_EQ(gems.gem, 70);
    EXPECT_EQ(gems.usedGem, 30);
    EXPECT_EQ(gems.gemAbusingScore, 0);
    EXPECT_EQ(changes, (std::vector<int64_t>{100, -30}));
    EXPECT_EQ(events.count, 2);
    // At the cap only what was added is earned, so the books still balance.
    gems.SetGem(0, false);
    // SetGem changes the balance but not the earned and used totals, so both are set by hand here.
    // Without that, the books would be out of balance before the capped earning is even tried.
    gems.usedGem = 0;
    gems.totalEarnedGem = 2'147'483'000;
    gems.SetGem(2'147'483'000, false);
    // Only 647 gems fit between 2,147,483,000 and the largest 32-bit value, so 647 of the 1000 are
    // added. Balance, earned total and change record all take that same figure.
    gems.EarnGem(1000, "Test");  // would pass the 32-bit range
    EXPECT_EQ(gems.gem, 2'147'483'647);
    EXPECT_EQ(gems.totalEarnedGem, 2'147'483'647);
    EXPECT_EQ(changes.back(), 647);  // the record tells what was added, not what was asked
    gems.ReCalculateGemAbusingScore();
    EXPECT_EQ(gems.gemAbusingScore, 0);
}

// The level is derived from the number of ads watched and ends at 31, where further ads no longer
// raise it. The cases stand on both sides of the first step, at 5, and of the last, at 5000.
TEST_F(ShopTest, AdLevelFollowsTheWatchedCount) {
    AdManager& ads = AdManager::Instance();
    struct Case {
        int32_t watched, level;
    };
    for (const Case& c : {Case{0, 1}, Case{4, 1}, Case{5, 2}, Case{4999, 30}, Case{5000, 31}, Case{90000, 31}}) {
        EXPECT_EQ(AdManager::GetAdLevel(c.watched), c.level) << c.watched;
    }
    // Only the rise of the level asks for the server time (to restart the ad buffs).
    int fetches = 0;
    // Answers at once and with a failure, so the test needs no frames. The level and the events
    // below do not depend on the time having arrived.
    ads.services.getServerTimeStrAsync = [&](std::function<void(bool, const std::string&)> done) {
        ++fetches;
        done(false, "InvalidTime");
    };
    // Starting at 3, the first increase gives 4 and stays on level 1, so no time is fetched. The
    // second gives 5, which is level 2, and triggers the single fetch.
    ads.SetAdWatched(3, false);
    ads.IncreaseAdWatched(1);
    EXPECT_EQ(fetches, 0);
    ads.IncreaseAdWatched(1);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(ads.GetCurrentAdLevel(), 2);
    EXPECT_EQ(journal.Count(DataEventType::ModifyAdWatched), 2u);
}

// An ads SDK that fills at once and reports the reward of each watched ad twice, as some adapters do.
struct TwiceRewardingAd : Platform::RewardedAd {
    // An ad can be shown once; after that the manager has to load another.
    bool CanShow() const override { return !shown; }
    std::string AdapterClassName() const override { return "TwiceRewarding"; }
    void SetHandlers(Platform::RewardedAdHandlers value) override { handlers = std::move(value); }
    // Plays the whole life of an ad inside this one call: opened, rewarded twice, closed. The flag
    // is set first, so a callback that asks CanShow already gets false.
    void Show(std::function<void()> onUserEarnedReward) override {
        shown = true;
        // Calling an empty std::function throws, so the handlers are tested first; they may not
        // have been set.
        if (handlers.onOpened) handlers.onOpened();
        onUserEarnedReward();
        onUserEarnedReward();
        if (handlers.onClosed) handlers.onClosed();
    }
    void Destroy() override {}
    bool shown = false;
    Platform::RewardedAdHandlers handlers;
};
// Completes every request before the call returns, so no waiting has to be simulated. Each load
// creates a new ad, which is needed because an ad that was shown refuses to be shown again.
struct TwiceRewardingSdk : Platform::RewardedAdSdk {
    void Initialize(std::function<void(const std::vector<Platform::AdapterStatus>&)> done) override { done({}); }
    void Load(const std::string&, std::function<void(std::shared_ptr<Platform::RewardedAd>, const std::string&)> done) override {
        done(std::make_shared<TwiceRewardingAd>(), "");
    }
    void Update(double) override {}
};

TEST_F(ShopTest, ARewardReportedTwiceByTheAdsSdkCountsOnce) {
    TwiceRewardingSdk sdk;
    AdManager& ads = AdManager::Instance();
    AdManager::Services services;
    services.rewardedAdSdk = &sdk;
    ads.SetServices(services);
    runtime.RunFrame();  // the SDK starts and fills
    // Starts from zero without an event, so the count and the one event checked below belong to
    // the ad that is played.
    ads.SetAdWatched(0, false);
    std::vector<bool> answers;
    ads.PlayRewardedAd([&](bool rewarded) { answers.push_back(rewarded); });
    // The answer comes some frames after the reward, not from within PlayRewardedAd. Running ten
    // frames also gives the second report time to take effect if it were not filtered out.
    runtime.RunFrames(10);  // past the payout's short delay
    // Comparing the whole vector checks two things together: the callback ran once, and it was
    // told true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ads.adWatched, 1);
    EXPECT_EQ(journal.Count(DataEventType::ModifyAdWatched), 1u);
}

TEST_F(ShopTest, SummonCountsFreeSummonsAndKinds) {
    SummonManager& summons = SummonManager::Instance();
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 3));
    // Short lists are filled up to seven slots, but with different values: summon counts are
    // padded with 0, free summons with the daily-style full value of 3.
    summons.SetSummonCountList({5, 6}, true);
    EXPECT_EQ(summons.summonCountList, (std::vector<int32_t>{5, 6, 0, 0, 0, 0, 0}));
    summons.SetFreeSummonRemainedList({0, 1}, false);
    EXPECT_EQ(summons.freeSummonRemainedList, (std::vector<int32_t>{0, 1, 3, 3, 3, 3, 3}));
    // Skill has 0 left and is refused; Equipment has 1, which is spent. Chest is refused although
    // five slots still hold 3, so it draws on none of them.
    EXPECT_FALSE(summons.UseFreeSummonRemained(SummonType::Skill));
    EXPECT_TRUE(summons.UseFreeSummonRemained(SummonType::Equipment));
    EXPECT_FALSE(summons.UseFreeSummonRemained(SummonType::Chest));
    summons.SetFreeSummonRemainedList(SummonManager::GetNewFreeSummonRemainedList(), true);
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 3));
    EXPECT_EQ(journal.Count(DataEventType::ModifySummonCount), 1u);
    // One event comes from the Equipment summon and one from the refill. Refused summons raise
    // none, and the earlier setter was told to stay silent.
    EXPECT_EQ(journal.Count(DataEventType::ModifyFreeSummonRemainedList), 2u);

    // Skill stands one summon short of level 2: 99 gives level 1, and the optional argument adds 1
    // to the count to preview the level at 100. Equipment with 150000 reaches 20, while DarkCube
    // answers 0.
    summons.SetSummonCountList({99, 150000, 0, 0, 4600, 0, 0}, false);
    EXPECT_EQ(summons.GetSummonLevel(SummonType::Skill), 1);
    EXPECT_EQ(summons.GetSummonLevel(SummonType::Skill, 1), 2);
    EXPECT_EQ(summons.GetSummonLevel(SummonType::Equipment), 20);
    EXPECT_EQ(summons.GetSummonLevel(SummonType::Hero), 10);
    EXPECT_EQ(summons.GetSummonLevel(SummonType::DarkCube), 0);

    EXPECT_EQ(SummonManager::GetSummonType(PropertyType::ActiveSkill), SummonType::Skill);
    EXPECT_EQ(SummonManager::GetSummonType(PropertyType::Armor), SummonType::Equipment);
    EXPECT_EQ(SummonManager::GetSummonType(PropertyType::Relic), SummonType::Relic);
    EXPECT_EQ(SummonManager::GetSummonType(PropertyType::Wing), SummonType::Wing);
    EXPECT_EQ(SummonManager::GetSummonType(PropertyType::Hero), SummonType::Hero);
}

// Enrolling gives each offer the current scenario number and then advances it, wrapping to 1 after
// the last. With three scenarios and a start at 3, the offers receive 3 and 1, and 2 is next. Each
// enrolment also saves once and raises one event.
TEST_F(ShopTest, ConditionalOffersRotateAndKeepTheirTextForm) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    offers.scenarioCount = 3;
    int saved = 0;
    offers.services.syncAndUpload = [&] { ++saved; };
    offers.SetRotationalScenarioIndex(3, false);
    offers.SetConditionalProductParameter(2, false);
    offers.EnrollOneConditionalProduct(1, 25, "2024-05-01T00:00:00.000Z");
    offers.EnrollOneConditionalProduct(2, 1, "2024-05-02T00:00:00.000Z");
    EXPECT_EQ(offers.conditionalProductInfoList[0].sceneNumber, 3);
    EXPECT_EQ(offers.conditionalProductInfoList[1].sceneNumber, 1);
    EXPECT_EQ(offers.rotationalScenarioIndex, 2);
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(journal.Count(DataEventType::ModifyConditionalProductInfoList), 2u);

    // Offers are joined by "|" and their fields by "/": time, status, the two numbers passed on
    // enrolment, scenario and purchase parameter. In the first offer, -1 is the status, 1 and 25
    // the numbers, 3 the scenario and 2 the parameter.
    const std::string text = offers.GetAllConditionalProductStatusFlattenedString();
    EXPECT_EQ(text, "2024-05-01T00:00:00.000Z/-1/1/25/3/2|2024-05-02T00:00:00.000Z/-1/2/1/1/2");
    const auto list = offers.conditionalProductInfoList;
    // Reading the text back has to rebuild an equal list, so writer and reader must agree on the
    // order of the fields.
    EXPECT_TRUE(offers.SetConditionalProductInfoListByFlattenedString(text));
    EXPECT_EQ(offers.conditionalProductInfoList, list);
    // A broken offer, or one of a scenario the scene lacks, is dropped; the others stay.
    EXPECT_FALSE(offers.SetConditionalProductInfoListByFlattenedString(
        "t/-1/1/25/3/2|t/9/1/1/1/0|t/0/1/1/0/0|t/0/11/1/1/0|t/x/1/1/1/0|t/1/2/3/4/5|t/1/2/3/3/5"));
    // Only the first and last entries survive. The others fail on status 9, scenario 0, a third
    // field of 11, a status that is not a number, and scenario 4 where only 3 exist. Dropping any
    // entry makes the call return false even though the good ones are kept.
    ASSERT_EQ(offers.conditionalProductInfoList.size(), 2u);
    EXPECT_EQ(offers.conditionalProductInfoList[1].status, 1);
    EXPECT_TRUE(offers.SetConditionalProductInfoListByFlattenedString(""));
    EXPECT_TRUE(offers.conditionalProductInfoList.empty());
}

TEST_F(ShopTest, ADealtWithOfferDoesNotPlayItsScenarioAgain) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    offers.scenarioCount = 2;
    // The two offers differ in status and scenario: the first has status 2 and scenario 1, the
    // second status 0 and scenario 2.
    offers.SetConditionalProductInfoList({{"t", 2, 1, 1, 1, 0}, {"t", 0, 1, 1, 2, 0}}, false);
    int started = 0;
    offers.services.startScenario = [&](int32_t) {
        ++started;
        return true;
    };
    // The current position selects the offer whose status is examined. Status 2 blocks the start
    // before the service is reached, which is why only one start is counted in the end.
    offers.currentIndexPosition = 0;
    EXPECT_FALSE(offers.StartConditionProductScenario(1));
    offers.currentIndexPosition = 1;
    EXPECT_TRUE(offers.StartConditionProductScenario(2));
    EXPECT_TRUE(offers.isScenarioPlaying);
    // Quitting a second time, with nothing playing, leaves the flag false and causes no further
    // start.
    offers.QuitConditionProductScenario();
    offers.QuitConditionProductScenario();
    EXPECT_FALSE(offers.isScenarioPlaying);
    EXPECT_EQ(started, 1);
    offers.services.startScenario = {};
    // Raising stops at 5, whatever the step.
    offers.IncreaseConditionalProductParameter(9);
    EXPECT_EQ(offers.conditionalProductParameter, 5);
    // Lowering stops at 1; a parameter of 0 stays 0.
    offers.DecreaseConditionalProductParameter(9);
    EXPECT_EQ(offers.conditionalProductParameter, 1);
    offers.SetConditionalProductParameter(0, false);
    offers.DecreaseConditionalProductParameter(1);
    EXPECT_EQ(offers.conditionalProductParameter, 0);
}

// Switching ends the scenario on stage, closing its dialogue and selection, and plays the other from
// its start as the current one.
TEST_F(ShopTest, SwitchingScenariosEndsTheOneOnStageAndPlaysTheOther) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    offers.scenarioCount = 2;
    Engine::Scene& scene = runtime.activeScene();
    // Scenario numbers count from 1 while this list counts from 0, so scenario 1 is slot 0.
    // Everything is switched off next, so an active object later can only be the work of
    // SwitchScenario.
    offers.Scenarios = {&scene.CreateGameObject("Scenario1"), &scene.CreateGameObject("Scenario2")};
    for (const auto& scenario : offers.Scenarios) scenario.Get()->SetActive(false);
    offers.dialogueHolder = &scene.CreateGameObject("DialogueHolder");
    offers.conditionalWrapper = &scene.CreateGameObject("ConditionalWrapper");
    std::vector<int32_t> started;
    offers.services.startScenario = [&](int32_t n) {
        started.push_back(n);
        return true;
    };
    ASSERT_TRUE(offers.SwitchScenario(1));
    EXPECT_TRUE(offers.Scenarios[0].Get()->activeSelf());
    EXPECT_EQ(offers.ScenarioNumber(), 1);
    // Opens the dialogue and the selection by hand, so that the next switch has something to
    // close.
    offers.dialogueHolder.Get()->SetActive(true);
    offers.conditionalWrapper.Get()->SetActive(true);

    ASSERT_TRUE(offers.SwitchScenario(2));
    EXPECT_FALSE(offers.Scenarios[0].Get()->activeSelf());
    EXPECT_TRUE(offers.Scenarios[1].Get()->activeSelf());
    EXPECT_EQ(offers.ScenarioNumber(), 2);
    EXPECT_FALSE(offers.dialogueHolder.Get()->activeSelf());
    EXPECT_FALSE(offers.conditionalWrapper.Get()->activeSelf());
    EXPECT_EQ(started, (std::vector<int32_t>{1, 2}));

    // A scenario no timeline plays stays off.
    offers.services.startScenario = [](int32_t) { return false; };
    // The scenario on stage is ended even though the requested one cannot start, so a failed
    // switch leaves neither of them active.
    EXPECT_FALSE(offers.SwitchScenario(1));
    EXPECT_FALSE(offers.Scenarios[0].Get()->activeSelf());
    EXPECT_FALSE(offers.Scenarios[1].Get()->activeSelf());
    offers.services.startScenario = {};
}

TEST_F(ShopTest, TheChoicesOfAnOfferFollowThePurchaseParameterAndMoveItOneStep) {
    // The choices depend on the parameter: at 5 they are 0, 5 and 6, while at 0 they begin at -1,
    // followed by 0 and 1.
    EXPECT_EQ(ConditionalProductManager::GetProductList(0), (std::vector<int32_t>{-1, 0, 1}));
    EXPECT_EQ(ConditionalProductManager::GetProductList(5), (std::vector<int32_t>{0, 5, 6}));
    EXPECT_EQ(ConditionalProductManager::GetConditionalProductID(3, 2), "CP_003_02");

    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920}, 50);
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    CPSelectionPopup& selection = CPSelectionPopup::Build(canvas.transform());
    // The purchase handler takes the chosen product from this popup, so the popup must be attached
    // before the button is clicked.
    offers.conditionalPopup = &selection;
    int ended = 0;
    offers.services.chooseEnding = [&](int32_t) { ++ended; };
    struct Case {
        int32_t parameter, choice, after;
    };
    // The ladder: a cheaper choice lowers the parameter (never below 1), a dearer one raises it
    // (at most 5); at 0 only a gem product lifts it, to 1.
    const Case cases[] = {{0, -1, 0}, {0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {3, 0, 2}, {3, 3, 3}, {2, 3, 3}, {5, 6, 5}};
    // For example, 3 buying 0 steps down to 2, 2 buying 3 steps up to 3, and 5 buying 6 stays at
    // the limit. Each round enrols a fresh offer with status 0, because the purchase moves it to
    // 1.
    for (const Case& c : cases) {
        offers.SetConditionalProductInfoList({{"t", 0, 1, 1, 1, 0}}, false);
        offers.currentIndexPosition = 0;
        offers.SetConditionalProductParameter(c.parameter, false);
        // With a single product in the list, button 0 always stands for the choice of this case.
        selection.SetProductList({c.choice});
        selection.InitializeUI(1);
        selection.HandleSelectionButtonClick(0);
        ASSERT_EQ(selection.CurrentProduct(), c.choice);
        offers.OnClickPurchaseByFreeButton();
        EXPECT_EQ(offers.conditionalProductParameter, c.after) << c.parameter << " buying " << c.choice;
        EXPECT_EQ(offers.GetConditionalProductStatus(0), 1);
    }
    // Eight cases give eight endings, so an ending is chosen even when the parameter does not
    // move.
    EXPECT_EQ(ended, 8);
}

}  // namespace
