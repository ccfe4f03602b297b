/*
 * Checks the purchase offers for the monthly pass and the guide pass, together with the rewards
 * and badges that depend on them. Purchases go through a stub that notes the product id and keeps
 * the success callback, so a test can look at the state between the request and the completed
 * sale. The managers are reached through their instances and hold the state that the popups show,
 * which is why tests set stage, tickets and claimed positions before they refresh or open
 * anything.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/quests/MissionPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassPurchasePopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SpireLifeGuidePurchasePopup.h"

namespace LiveScreens {
namespace {

struct PassOffersTest : LiveScreensScene {
    std::vector<std::string> purchases;
    std::function<void()> lastSuccess;
    // The returned link completes nothing by itself: the sale counts as successful when the test
    // calls lastSuccess. It captures the fixture, so it must not be called after the fixture is
    // gone.
    std::function<void(const std::string&, std::function<void()>)> PurchaseLink() {
        return [this](const std::string& id, std::function<void()> success) {
            purchases.push_back(id);
            lastSuccess = std::move(success);
        };
    }
};

TEST_F(PassOffersTest, MonthlyPassOfferShowsBothProductsAndThePassHero) {
    MonthlyPassPurchasePopup& popup = MonthlyPassPurchasePopup::Build(canvas->transform());
    runtime.RunFrame();
    // The plus package's contents after its first entry (the pass itself).
    ASSERT_EQ(popup.plusRewardIcons.size(), 4u);
    const Product plus = assets->GetProduct("PRD_001");
    // The plus product's reward names a second product in extraInfo, and that one holds the
    // package contents.
    const Product package = assets->GetProduct(plus.reward.extraInfo);
    // Icon i stands for package entry i + 1, since entry 0 has no icon. A package of four entries
    // would show icons 0 to 2 and hide icon 3.
    for (size_t i = 0; i < popup.plusRewardIcons.size(); ++i)
        EXPECT_EQ(popup.plusRewardIcons[i].Get()->gameObject().activeSelf(), i + 1 < package.packageContents.size()) << i;
    EXPECT_FLOAT_EQ(popup.premiumPassPlusValue, plus.efficiency);
    EXPECT_FLOAT_EQ(popup.premiumPassValue, assets->GetProduct("PRD_000").efficiency);

    // Set before opening, because the hero name checked below follows from this cycle index: 2
    // gives HR_030.
    MonthlyPassManager::Instance().currentMonthlyPassIdx = 2;
    popup.OpenPopup();
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(TextOf(popup.premiumPassPlusPriceText), plus.price.get_str());
    EXPECT_EQ(TextOf(popup.premiumPassPlusHonorMedalText), "+" + std::to_string(plus.honorMedal));
    EXPECT_EQ(TextOf(popup.characterNameText), KelvaranTools::GetLocalizedString("CharacterName", "HR_030"));
    // Indices outside the hero list, here -1 and 6, fall back to hero 0.
    EXPECT_EQ(MonthlyPassManager::GetMonthlyPassHeroIdx(-1), 0);
    EXPECT_EQ(MonthlyPassManager::GetMonthlyPassHeroIdx(6), 0);
}

// A pass bought after its 28 days ran out lands in the new cycle instead of being wiped by it.
TEST_F(PassOffersTest, MonthlyPassSaleStartsTheDueCycleBeforeSelling) {
    MonthlyPassPurchasePopup& popup = MonthlyPassPurchasePopup::Build(canvas->transform());
    popup.purchaseByGem = PurchaseLink();
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.isHeroOwned = [](int32_t) { return false; };
    pass.getNewTargetNum = [](int32_t) { return mpz_class(1); };
    // Twenty-eight days from 1 March 03:00 end on 29 March 03:00, so the server time of 30 March
    // given below lies one day past the cycle.
    pass.SetPassStartTime("2024-03-01T03:00:00.000Z", false);
    pass.SetPassTickets(300, false);
    popup.OpenPopup();

    popup.OnClickPurchasePremiumPassButton();
    // Without a server time the popup can't tell whether a new cycle is due, so it sells nothing
    // and the network popup opens instead.
    serverTime.Answer(false, "");
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(networkCheck->isOpen());
    networkCheck->ClosePopupWithNoSound();

    popup.OnClickPurchasePremiumPassPlusButton();
    // Order matters here: the due cycle resets the 300 old tickets to 0 first, and the purchase
    // request goes out after that. The other way round, the reset would wipe what the sale grants.
    serverTime.Answer(true, "2024-03-30T03:00:00.000Z");
    EXPECT_EQ(pass.passTickets, 0);  // the new cycle began before the sale
    ASSERT_EQ(purchases, std::vector<std::string>{"PRD_001"});
    // The purchase stub grants nothing, so the test applies the grant itself before reporting
    // success. Starting from 0 tickets, this yields the 400 checked below.
    pass.ActivatePremiumPassPlus();  // what the product's grant does
    lastSuccess();
    EXPECT_EQ(pass.passTickets, 400);
    EXPECT_FALSE(popup.isOpen());
}

TEST_F(PassOffersTest, GuidePassPremiumListSumsKindsAfterTheHeroes) {
    // Heroes stay separate entries at the front, while amounts of the same kind from different
    // steps are added into one entry each.
    EXPECT_EQ(SpireLifeGuidePopup::GetAllGuidePassPremiumRewardsList(),
              (std::vector<Reward>{Reward(RewardType::Hero, 1, "HR_062"), Reward(RewardType::Hero, 1, "HR_064"),
                                   Reward(RewardType::HeroCrystal, 30000), Reward(RewardType::MemoryOfHero, 21),
                                   Reward(RewardType::Diamond, 80000), Reward(RewardType::RelicFragment, 20000),
                                   Reward(RewardType::Feather, 20000)}));
    int premium = 0;
    for (const auto& step : SpireLifeGuidePopup::kSteps) premium += step.isPremium ? 1 : 0;
    EXPECT_EQ(premium, 32);
    // Step 59's hero, HR_057, is absent from the premium list above, as the step belongs to the
    // free track.
    EXPECT_EQ(SpireLifeGuidePopup::GetSpireLifeGuideReward(59).first, Reward(RewardType::Hero, 1, "HR_057"));
}

TEST_F(PassOffersTest, GuideLadderPaysTheReachedStepsOfEachTrackOnce) {
    SpireLifeGuidePopup& guide = SpireLifeGuidePopup::Build(canvas->transform());
    bool hubBadge = false;
    guide.onNotificationChanged = [&](bool on) { hubBadge = on; };
    // A diamonds value of -1 means that the amount is not checked for that case.
    struct Case {
        int32_t bestStage;
        int32_t purchased;
        int32_t claimable;  // steps paid by one claim
        mpz_class diamonds;
    };
    // Free steps up to stage 120: 0-3, 5, 6, 10, 11, 15, 16, 20, 21; premium ones: 4, 7-9, 12-14, 17-19, 22, 23.
    const std::vector<Case> cases = {
        {4, 0, 0, 0},
        {5, 0, 1, 500},
        {9, 0, 1, 500},
        {120, 0, 12, 500 + 5000 + 5000 + 500 + 500},
        {120, 1, 24, 500 + 5000 + 5000 + 10000 + 10000 + 500 + 500},
        {300, 0, 28, -1},
    };
    for (const Case& c : cases) {
        // Folds both inputs into one number for failure output: stage 120 with the pass is
        // reported as 1201.
        SCOPED_TRACE(c.bestStage * 10 + c.purchased);
        KelvaranPlayerManager::Instance().bestStage = c.bestStage;
        guide.SetGuidePassPurchased(c.purchased, false);
        // -1 means nothing claimed on a track. The guide is shared by all cases, so without this
        // reset a case would start with the claims of the one before.
        guide.SetGuidePassNormalRewarded(-1, false);
        guide.SetGuidePassPremiumRewarded(-1, false);
        guide.RefreshAndUpdateNoti();
        EXPECT_EQ(hubBadge, c.claimable > 0);
        const mpz_class before = holdings->GetMonetary(MonetaryType::Diamond);
        // GetAllRewards pays while it builds its result, so the balance must be read before this
        // call. The result has one entry per step, not per kind: stage 120 reaches 120 / 5 = 24
        // steps, of which 12 are free.
        EXPECT_EQ(static_cast<int32_t>(guide.GetAllRewards().size()), c.claimable);
        if (c.diamonds >= 0) {
            EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - before, c.diamonds);
        }
        EXPECT_TRUE(guide.GetAllRewards().empty());  // the second claim pays nothing
        EXPECT_FALSE(hubBadge);
    }
    // Without the pass the premium steps stay locked; buying it later opens every reached one.
    EXPECT_EQ(guide.GetStepStatus(4), RewardedStatus::NotYet);
    // The last case left stage 300 with the free track claimed and the premium track untouched, so
    // the purchase turns step 4 claimable while step 0 stays claimed.
    guide.SetGuidePassPurchased(1, false);
    EXPECT_EQ(guide.GetStepStatus(4), RewardedStatus::CanGetReward);
    EXPECT_EQ(guide.GetStepStatus(0), RewardedStatus::AlreadyRewarded);
}

TEST_F(PassOffersTest, GuidePassOfferListsThePremiumRewardsAndReopensTheGuideAfterTheSale) {
    SpireLifeGuidePopup& guide = SpireLifeGuidePopup::Build(canvas->transform());
    SpireLifeGuidePurchasePopup& offer = SpireLifeGuidePurchasePopup::Build(canvas->transform());
    // The offer reopens the guide through this link after a sale, as checked at the end.
    offer.spireLifeGuidePopup = &guide;
    offer.purchaseByGem = PurchaseLink();
    offer.OpenPopup();
    ASSERT_TRUE(offer.isOpen());
    const Product product = assets->GetProduct("PRD_002");
    EXPECT_EQ(TextOf(offer.passPriceText), product.price.get_str());
    EXPECT_EQ(Shown(offer.efficiencyObj), product.efficiency > 1.0f);
    const auto premium = SpireLifeGuidePopup::GetAllGuidePassPremiumRewardsList();
    // The offer has a fixed set of icons; those past the end of the reward list must be hidden.
    for (size_t i = 0; i < offer.rewardIcons.size(); ++i) EXPECT_EQ(Shown(offer.rewardIcons[i]), i < premium.size()) << i;

    Tap(offer.gameObject(), "PurchaseButton");
    ASSERT_EQ(purchases, std::vector<std::string>{"PRD_002"});
    // Up to here the sale is merely requested; closing the offer and opening the guide hang on
    // this callback.
    lastSuccess();
    EXPECT_FALSE(offer.isOpen());
    EXPECT_TRUE(guide.isOpen());
}

TEST_F(PassOffersTest, MonthlyPassBadgesReachTheMissionWindow) {
    MissionPopup& mission = MissionPopup::Build(canvas->transform());
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.LinkMissionPopup(mission);
    KelvaranPlayerManager::Instance().bestStage = 10;
    // The values are the targets to reach, so a million keeps a quest out of reach and each test
    // step lowers just the one it needs.
    std::vector<mpz_class> status(7, mpz_class(1000000));
    status[4] = 1;  // MPD_004, a premium quest, reached
    pass.SetPassQuestStatus(status, false);
    pass.SetNormalRewarded(0, false);
    pass.SetPassTickets(0, false);  // level 1, its entry claimed: nothing to claim on the tracks
    pass.CheckNoti();
    EXPECT_FALSE(mission.monthlyPassQuestTabNotiObj.Get()->isOn());  // premium quest without the pass
    EXPECT_FALSE(mission.tabNotiObjs[2].Get()->isOn());
    status[0] = 10;  // MND_000: reach stage, reached at best stage 10
    pass.SetPassQuestStatus(status, false);
    pass.CheckNoti();
    // One claimable quest lights three levels: the inner quest tab, the mission window's tab 2 and
    // the window's own badge.
    EXPECT_TRUE(mission.monthlyPassQuestTabNotiObj.Get()->isOn());
    EXPECT_TRUE(mission.tabNotiObjs[2].Get()->isOn());
    EXPECT_TRUE(mission.notiObj.Get()->isOn());
    // Entry 0 is already claimed, so at level 3 entries 1 and 2 remain on the free track.
    pass.SetPassTickets(40, false);  // level 3: free entries to claim
    pass.CheckNoti();
    EXPECT_TRUE(mission.monthlyPassRewardTabNotiObj.Get()->isOn());
}

}  // namespace
}  // namespace LiveScreens
