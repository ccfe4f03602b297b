/*
 * Plays shop purchases through real taps and checks that bought goods are granted exactly once, or
 * not at all when the payment does not go through. The tests start a session in the battle screen,
 * open the shop, set the store's next outcome with Admin where it matters, tap a purchase button
 * and let frames run until the grant shows. Results are read from the game's singletons and from
 * the store's ledger, where an entry stands for a transaction that is not finished yet. The
 * session owns the store, so resetting it ends the running game.
 */
#include "ShopScenario.h"

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/ShopListIndexHybrid.h"
#include "game/shop/ShopListIndexIAP.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class InAppPurchases : public ShopScenario {
protected:
    static int32_t Gems() { return KelvaranGemManager::Instance().gem; }

    // The gem packs, reached as a player reaches them: a gem price the player cannot pay opens them.
    void OpenTheGemPacks() {
        // Needs a gem balance below the ad-free pack's gem price, so call it before gems are
        // granted; otherwise the tap would not lead to the gem packs.
        OpenShop();
        TapOn(Engine::UIDriver::Find(Shop().gameObject(), "PackageTabButton"));
        auto* adFree = dynamic_cast<ShopListIndexHybrid*>(Shop().FindRow("kelvaran.pack.adfree"));
        ASSERT_NE(adFree, nullptr);
        TapOn(adFree->purchaseByGemButton.Get());
        ASSERT_TRUE(Registry().purchaseGemPopup.Get()->isOpen());
    }
    // Packs count from 1 and the list from 0: GemPack(1) is shopListIndices[0], the row of
    // kelvaran.cash.1. The gem popup has to be set up first, and n must stay within its rows.
    ShopListIndexIAP& GemPack(int n) {
        return *Registry().purchaseGemPopup.Get()->shopListIndices[static_cast<size_t>(n - 1)].Get();
    }
    void BuyGemPack(int n) { TapOn(GemPack(n).purchaseButton.Get()); }
    // Reads through the current session, so after session.reset() it may be called again only once
    // StartInBattle has run.
    const Platform::StoreLedger& Ledger() { return session->store().Ledger(); }
};

TEST_F(InAppPurchases, AnApprovedGemPackIsGrantedOnceAndItsReplayGrantsNothing) {
    StartInBattle();
    OpenTheGemPacks();
    // The store's price in the game's language.
    EXPECT_EQ(GemPack(1).purchaseButtonText.Get()->text,
              session->store().LocalizedPrice("kelvaran.cash.1", InAppPurchaseManager::StoreLocale()));
    BuyGemPack(1);
    ASSERT_TRUE(PlayUntil([] { return Gems() == 100; }, 10.0)) << "the approved pack was not granted";
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 100);
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 1);
    EXPECT_TRUE(RewardManager::Instance().rewardInfoPopup);
    // Granted and saved, so the store's transaction is finished.
    ASSERT_EQ(session->store().Calls().back().operation, "FinishTransaction");
    // A copy, so the id stays usable whatever later store calls do to the list.
    const std::string transaction = session->store().Calls().back().argument;
    EXPECT_TRUE(Ledger().Entries().empty());
    EXPECT_TRUE(InAppPurchaseManager::Instance().WasGranted(transaction));

    // Capturing starts after the first grant, so the message checked below can come only from the
    // replay.
    Engine::LogCapture log;
    ASSERT_TRUE(session->store().Replay(transaction));
    // A fixed stretch of play, since waiting for 100 gems would succeed at once; a second grant
    // gets time to show up as 200.
    Play(2.0);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 100);
    EXPECT_TRUE(log.Contains(transaction + " was granted before; this delivery grants nothing"));

    // The day of a purchase opens the first reward of the purchased-days event.
    PurchaseEventPopup& event = *Registry().purchaseEventPopup.Get();
    EXPECT_TRUE(event.isEventBadgeShown());
    // The reward window, gem packs and shop are closed from the top down so that the tap can reach
    // the event's button.
    RewardManager::Instance().HideRewardPopup();
    Registry().purchaseGemPopup.Get()->ClosePopup(false);
    Shop().ClosePopup(false);
    TapOn(event.purchaseEventButtonObj.Get());
    ASSERT_TRUE(event.isOpen());
    TapOn(event.purchaseEventIndices[0].Get()->getButtonObj.Get());
    // One purchased day opens index 0 alone, so claiming it leaves nothing waiting and the badge
    // goes out.
    EXPECT_EQ(PurchaseManager::Instance().purchaseEventReceivedIndex, 0);
    EXPECT_FALSE(event.isEventBadgeShown());
}

TEST_F(InAppPurchases, APurchaseApprovedJustBeforeTheGameIsKilledIsGrantedAtTheNextStart) {
    StartInBattle();
    OpenTheGemPacks();
    // The network fails while the grant fetches the server time; then the game is killed.
    Admin({"fail", "GetServerTime", "timeout", "50"});
    BuyGemPack(2);
    // The entry shows that the store has approved while the grant is still held up, which is the
    // moment the kill has to hit.
    ASSERT_TRUE(PlayUntil([this] { return !Ledger().Entries().empty(); }, 5.0));
    EXPECT_EQ(Gems(), 0);
    session.reset();

    // Failures left over from the 50 would otherwise hold up the grant in the next session too.
    Admin({"clear-failures"});
    StartInBattle();
    ASSERT_TRUE(PlayUntil([] { return Gems() == 550; }, 10.0)) << "the open transaction was not granted";
    // The transaction is finished after the gems are granted, so the ledger needs its own wait.
    ASSERT_TRUE(PlayUntil([this] { return Ledger().Entries().empty(); }, 2.0));
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 550);

    // Granted once: the next start finds nothing to grant.
    session.reset();
    StartInBattle();
    // Gives a repeated grant time to appear; it would raise the gems from 550 to 1100.
    Play(3.0);
    EXPECT_EQ(Gems(), 550);
}

TEST_F(InAppPurchases, CancelledAndFailedPurchasesGrantNothing) {
    StartInBattle();
    OpenTheGemPacks();
    Admin({"store", "cancel", "0.5"});
    BuyGemPack(1);
    // Lets the cancelled purchase settle before the outcome is switched to failure.
    Play(2.0);
    Admin({"store", "fail", "0.5"});
    BuyGemPack(3);
    ASSERT_TRUE(PlayUntil([] { return ToastText() == KelvaranTools::GetLocalizedString("General", "FAILED_TO_PURCHASE"); }, 3.0));
    Play(2.0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 0);
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 0);
    EXPECT_TRUE(Ledger().Entries().empty());
    int purchases = 0;
    // Adds 1 for a Purchase call and 0 for others. The total of 2 proves that both taps reached
    // the store, so the zeros above are not the result of missed taps.
    for (const auto& call : session->store().Calls()) purchases += call.operation == "Purchase";
    EXPECT_EQ(purchases, 2);
}

TEST_F(InAppPurchases, APendingPaymentIsGrantedOnceTheStoreApprovesIt) {
    StartInBattle();
    OpenTheGemPacks();
    Admin({"store", "pending", "0.5"});
    Admin({"store", "pending-settles", "approve", "5"});
    BuyGemPack(1);
    ASSERT_TRUE(PlayUntil([] { return ToastText() == KelvaranTools::GetLocalizedString("General", "PURCHASE_PENDING"); }, 3.0));
    // The toast has come but the payment is still open, so nothing may be granted yet.
    EXPECT_EQ(Gems(), 0);
    ASSERT_TRUE(PlayUntil([] { return Gems() == 100; }, 10.0));
    EXPECT_TRUE(Ledger().Entries().empty());
}

TEST_F(InAppPurchases, TheBoughtBoosterChangesTheShopAndTheFarmingChests) {
    StartInBattle();
    OpenShop();
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "PackageTabButton"));
    auto* booster = dynamic_cast<ShopListIndexHybrid*>(Shop().FindRow("kelvaran.pack.booster"));
    ASSERT_NE(booster, nullptr);
    // Read before buying, because the purchase changes this same field and the check below needs
    // the old value.
    const float normalChests = KelvaranLevelManager::Instance().FARMING_CHEST_LOOT_CHANCE;
    EXPECT_TRUE(PurchaseManager::Instance().boosterOffObj.Get()->activeSelf());
    TapOn(booster->purchaseButton.Get());
    ASSERT_TRUE(PlayUntil([] { return PurchaseManager::Instance().isBoosterOn == 1; }, 10.0)) << "the booster was not granted";
    EXPECT_FLOAT_EQ(KelvaranLevelManager::Instance().FARMING_CHEST_LOOT_CHANCE, normalChests * 1.5f);
    EXPECT_TRUE(PurchaseManager::Instance().boosterOnObj.Get()->activeSelf());
    EXPECT_FALSE(PurchaseManager::Instance().boosterOffObj.Get()->activeSelf());
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 2500);  // a hybrid product counts its gem price
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "SpecialTabButton"));
    EXPECT_TRUE(Shop().FindRow("FTD_007")->isShown());
    for (const char* hidden : {"SPA_002", "SPA_003", "SPA_004"}) EXPECT_FALSE(Shop().FindRow(hidden)->isShown()) << hidden;
}

}  // namespace
}  // namespace Scenario
