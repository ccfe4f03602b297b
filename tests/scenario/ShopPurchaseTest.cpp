/*
 * Plays two shop purchases through the shop's own widgets and checks what they pay against the
 * game's offline gold formula. The fixture puts the player in battle at a given best stage; each
 * test then opens the shop, picks a tab, finds a row by its product id, taps its purchase button
 * and reads the rewards popup. Expected amounts are computed rather than written down, so they
 * follow the formula if it changes.
 */
#include "ShopScenario.h"

#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/ItemType.h"
#include "game/stage/OfflineRewardPopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class ShopPurchases : public ShopScenario {
protected:
    // A player some stages in, whose offline gold is worth something.
    void StartAtStage(int32_t bestStage) {
        StartInBattle();
        KelvaranPlayerManager::Instance().SetBestStage(bestStage, true);
        // With an offline gold of zero, a purchase that pays nothing could match the expected
        // amounts below.
        ASSERT_GT(OfflineRewardPopup::CalculateGoldAmount(60), 0);
    }
    // The rewards the rewards popup shows once its reveal ended.
    std::vector<Reward> ShownRewards() {
        // EXPECT, because ASSERT needs a function returning void; after a timeout the rows are
        // still read.
        EXPECT_TRUE(PlayUntil([] { return RewardManager::Instance().rewardInfoPopup && !RewardManager::Instance().isRevealing(); }, 5.0));
        std::vector<Reward> shown;
        for (const auto& row : RewardManager::Instance().rewardInfoIndices)
            if (row.shown) shown.push_back(row.reward);
        return shown;
    }
};

TEST_F(ShopPurchases, AGoldPackPaysTheOfflineGoldOfItsHours) {
    StartAtStage(40);
    OpenShop();
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "PeriodicTabButton"));
    ShopListIndex* pack = Shop().FindRow("FTD_001");  // 100 diamonds: two hours of offline gold
    ASSERT_NE(pack, nullptr);
    // The "2" is the pack's hours. It is paid as plain Gold: 2 hours are the 120 minutes passed to
    // the formula below.
    ASSERT_EQ(pack->product.reward, Reward(RewardType::GoldPack, 1, "2"));
    // The price the player sees is in diamonds: the button shows the diamond's picture.
    EXPECT_TRUE(pack->purchasePriceIcon.Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(pack->purchasePriceIcon.Get()->spriteName, RewardIcon::GetRewardIconName(Reward(RewardType::Diamond, 0)));
    Give(MonetaryType::Diamond, 100);
    // Read after the gift and before the tap, so the check holds whatever the player already had.
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    TapOn(pack->purchaseButton.Get());
    ConfirmThePopup();
    const std::vector<Reward> shown = ShownRewards();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rewardType, RewardType::Gold);
    EXPECT_EQ(shown[0].rewardCount, OfflineRewardPopup::CalculateGoldAmount(120));
    EXPECT_GT(shown[0].rewardCount, 0);
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds - 100);
    EXPECT_EQ(PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::PeriodicDaily, 1), 1);
}

TEST_F(ShopPurchases, TheHonourBoxRowOpensEveryBoxWithItsGold) {
    StartAtStage(40);
    Holdings().EarnItem(ItemType::HonorBox2, 2);
    OpenShop();
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "SpecialTabButton"));
    ShopListIndex* boxes = Shop().FindRow("SPH_000");
    ASSERT_NE(boxes, nullptr);
    // The boxes held, the day's refill included: each kind pays the gold of 20, 40 or 80 minutes.
    const int32_t held[] = {Holdings().GetItem(ItemType::HonorBox1), Holdings().GetItem(ItemType::HonorBox2),
                            Holdings().GetItem(ItemType::HonorBox3)};
    // Worked out before the tap, which empties the boxes. Holding just two HonorBox2 would give
    // twice the gold of 40 minutes.
    const mpz_class gold = OfflineRewardPopup::CalculateGoldAmount(20) * held[0] + OfflineRewardPopup::CalculateGoldAmount(40) * held[1] +
                           OfflineRewardPopup::CalculateGoldAmount(80) * held[2];
    TapOn(boxes->purchaseButton.Get());
    for (ItemType box : {ItemType::HonorBox1, ItemType::HonorBox2, ItemType::HonorBox3}) EXPECT_EQ(Holdings().GetItem(box), 0);
    bool paidGold = false;
    // One row must carry the sum of all three kinds; other rewards may stand beside it.
    for (const Reward& reward : ShownRewards()) paidGold |= reward.rewardType == RewardType::Gold && reward.rewardCount == gold;
    EXPECT_TRUE(paidGold) << "the boxes pay " << gold.get_str() << " gold";
}

}  // namespace
}  // namespace Scenario
