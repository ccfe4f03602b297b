#include "ShopScenario.h"

#include "engine/UIDriver.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/ItemType.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/KelvaranGemManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class ConditionalOffers : public ShopScenario {
protected:
    static ConditionalProductManager& Offers() { return ConditionalProductManager::Instance(); }
    static CPSelectionPopup& Selection() { return *Offers().conditionalPopup.Get(); }

    // A player past the tutorials, ten skill summons short of summon level 10: one batch of 11
    // raises the level to 10, which opens an offer; closing the result screen shows it.
    void ReachAnOffer() {
        StartInBattle();
        GuideTutorialManager::Instance().SetBasicTutorialIdx(Kelvaran::CORE_CONFIG::CONDITIONAL_PRODUCT_UNLOCK_TUTORIAL_IDX, true);
        std::vector<int32_t> counts = Summons().summonCountList;
        counts[static_cast<size_t>(SummonType::Skill)] = 4590;
        Summons().SetSummonCountList(counts, true);
        Give(MonetaryType::Diamond, 500);
        OpenShop();
        // Nothing offered yet: the HUD offer button stays hidden.
        ConditionalProductPopup* list = Registry().conditionalProductPopup.Get();
        EXPECT_FALSE(list->hudButtonObj.Get()->activeInHierarchy());
        TapOn(Engine::UIDriver::Find(Shop().gameObject(), "SkillSummonButton11"));
        PlayBatchToItsEnd();
        ASSERT_EQ(Summons().GetSummonLevel(SummonType::Skill), 10);
        ASSERT_TRUE(PlayUntil([] { return Offers().conditionalProductInfoList.size() == 1; }, 3.0)) << "no offer was enrolled";
        const ConditionalProductInfo& offer = Offers().conditionalProductInfoList[0];
        EXPECT_EQ(offer.sourceType, 2);
        EXPECT_EQ(offer.sourceStep, 1);
        EXPECT_EQ(offer.status, -1);
        TapOn(Summons().closeButtonObj.Get());
        ASSERT_TRUE(PlayUntil([list] { return list->isOpen(); }, 3.0)) << "the offer list did not open";
        // The HUD button shows the offer's countdown.
        EXPECT_TRUE(list->hudButtonObj.Get()->activeInHierarchy());
        TapOn(Engine::UIDriver::Find(list->gameObject(), "EnterButton"));
        ASSERT_TRUE(Offers().isScenarioPlaying);
        ASSERT_TRUE(Selection().isShown());
        EXPECT_EQ(Offers().GetConditionalProductStatus(0), 0);  // seen
    }
    void Choose(int choice) {
        TapOn(Engine::UIDriver::Find(Selection().gameObject(), "SelectionButton" + std::to_string(choice)));
        ASSERT_EQ(Selection().CurrentSelected(), choice - 1);
    }
};

TEST_F(ConditionalOffers, TheFreeChoiceOfAnOfferPaysItsDiamondsAndEndsTheScenario) {
    ReachAnOffer();
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    Choose(1);  // parameter 0: the free choice first
    EXPECT_EQ(Selection().CurrentProduct(), -1);
    TapOn(Selection().purchaseFreeButton.Get());
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds + 500);
    EXPECT_EQ(Offers().conditionalProductParameter, 0);
    // Bought, so no longer live: with no live offer left the list is cleared.
    EXPECT_TRUE(PlayUntil([] { return Offers().conditionalProductInfoList.empty(); }, 3.0));
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_FALSE(Selection().isShown());
    EXPECT_TRUE(RewardManager::Instance().rewardInfoPopup);
}

TEST_F(ConditionalOffers, TheGemChoiceIsBoughtWithGemsAndMovesThePurchaseParameter) {
    ReachAnOffer();
    KelvaranGemManager::Instance().EarnGem(300, "PurchaseRewardIAP");
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    Choose(3);  // the gem product of parameter 1
    EXPECT_EQ(Selection().CurrentProduct(), 1);
    EXPECT_EQ(Offers().currentProduct.productID, "CP_001_01");
    EXPECT_EQ(Selection().purchaseByGemPriceText.Get()->text, "300");
    TapOn(Selection().purchaseGemButton.Get());
    ConfirmThePopup();
    ASSERT_TRUE(PlayUntil([] { return !Offers().isScenarioPlaying; }, 3.0));
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 0);
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds + 3000);
    EXPECT_EQ(Holdings().GetItem(ItemType::HonorMedal), 30);
    EXPECT_EQ(Offers().conditionalProductParameter, 1);
    EXPECT_FALSE(Offers().isScenarioPlaying);
}

TEST_F(ConditionalOffers, AnOfferLeftForLaterStaysListedAndSeen) {
    ReachAnOffer();
    TapOn(Selection().laterButton.Get());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_FALSE(Selection().isShown());
    EXPECT_EQ(Offers().GetConditionalProductStatus(0), 0);
    ConditionalProductPopup* list = Registry().conditionalProductPopup.Get();
    list->OpenPopup(true, true);
    ASSERT_TRUE(PlayUntil([list] { return list->isOpen(); }, 3.0));
    EXPECT_EQ(list->shownRowCount(), 1);
}

}  // namespace
}  // namespace Scenario
