/*
 * Tests the rows of the shop through the real shop, package and gem popups that the fixture
 * builds. A test finds a row by product id, sets the state its managers hold, such as holdings,
 * gems, purchase counts or ads watched, then refreshes or clicks the row and reads back texts,
 * boxes, balances and counts. A row shows new state only after a refresh, either an explicit
 * UpdateUI or one that the purchase or holdings event brings about. Purchases run through the
 * fixture's scripted server time and store, so serverTimeOk and storePays decide how they end.
 */
#include <string>
#include <vector>

#include "shop_screens/ShopScreensFixture.h"
#include "game/shop/ShopListIndexAd.h"
#include "game/shop/ShopListIndexByGem.h"
#include "game/shop/ShopListIndexFree.h"
#include "game/shop/ShopListIndexHonorBox.h"
#include "game/shop/ShopListIndexHybrid.h"
#include "game/common/ItemType.h"
#include "game/shop/ShopListIndexMonetary.h"
#include "game/shop/ShopListIndexPopupPackage.h"

namespace ShopScreensTest {
namespace {

using Rows = ShopScreensFixture;

// A dynamic_cast of a null pointer gives null, so each of the first four checks fails both for a
// missing row and for a row of the wrong type.
TEST_F(Rows, EveryShopProductHasOneRowOfTheKindOfItsPayment) {
    EXPECT_NE(dynamic_cast<ShopListIndexAd*>(shop->FindRow("SPA_003")), nullptr);
    EXPECT_NE(dynamic_cast<ShopListIndexFree*>(shop->FindRow("FTD_000")), nullptr);
    EXPECT_NE(dynamic_cast<ShopListIndexMonetary*>(shop->FindRow("MON_007")), nullptr);
    EXPECT_NE(dynamic_cast<ShopListIndexHybrid*>(shop->FindRow("kelvaran.pack.booster")), nullptr);
    EXPECT_EQ(shop->FindRow("kelvaran.cash.1"), nullptr);  // gem packs live in the gem popup
    EXPECT_EQ(shop->FindRow("PKG_003"), nullptr);          // grade packages go through the grade row
    EXPECT_EQ(shop->FindRow("PRD_000"), nullptr);
    // The loop below is bounded by the list's own size, so an empty list would pass unchecked
    // without this minimum.
    ASSERT_GE(shop->adListIndices.size(), 6u);
    // The slot number must equal the product's index: slot 3 may hold only the ad product with
    // productIdx 3. A slot whose handle is empty is passed over.
    for (size_t i = 0; i < shop->adListIndices.size(); ++i) {
        if (ShopListIndexAd* ad = shop->adListIndices[i].Get()) {
            EXPECT_EQ(ad->product.productIdx, static_cast<int32_t>(i));
        }
    }
    // The shop's direct handles must lead to the very row object that the lookup finds, not to a
    // second row for the same product.
    EXPECT_EQ(shop->freeDiamondShopListIndex.Get(), shop->FindRow("FTD_000"));
    EXPECT_EQ(shop->honorBoxShopListIndex.Get(), shop->FindRow("SPH_000"));
}

// A price reads with its currency: the picture beside it is the currency's own (the one its rewards
// show), and the amount stands clear of it; a price in no currency has no picture.
TEST_F(Rows, EveryPriceShowsThePictureOfItsCurrencyBesideItsAmount) {
    struct Case {
        const char* productId;
        bool gemButton;       // the package row's gem alternative, else the purchase button
        const char* picture;  // empty: no currency
    };
    // The ad-free package is listed twice because its row has two prices: the purchase button
    // shows no currency picture, while the gem alternative shows the gem.
    const Case cases[] = {
        {"PKG_008", false, "GEM"},          {"MON_007", false, "MON_001"}, {"FTD_001", false, "MON_001"},
        {"FTD_000", false, ""},             {"SPA_003", false, ""},        {"kelvaran.pack.adfree", false, ""},
        {"kelvaran.pack.adfree", true, "GEM"},
    };
    for (const Case& c : cases) {
        ShopListIndex& row = *shop->FindRow(c.productId);
        row.UpdateUI();
        Engine::Handle<Engine::Image> icon = row.purchasePriceIcon;
        Engine::Handle<Engine::Text> caption = row.purchaseButtonText;
        if (c.gemButton) {
            // Casting to a reference throws std::bad_cast when the row is of another type, so a
            // case marked gemButton must name a row that is a package row.
            auto& package = dynamic_cast<ShopListIndexPopupPackage&>(row);
            icon = package.gemPriceIcon;
            caption = package.gemPriceText;
        }
        ASSERT_NE(icon.Get(), nullptr) << c.productId;
        const bool shown = icon.Get()->gameObject().activeSelf();
        // An empty picture string starts with its terminator, so the right side is false and the
        // icon must be hidden; any other string asks for a visible icon.
        EXPECT_EQ(shown, *c.picture != '\0') << c.productId;
        // A hidden icon has no sprite or position worth checking, so the case ends here.
        if (!shown) continue;
        EXPECT_EQ(icon.Get()->spriteName, c.picture) << c.productId;
        EXPECT_FALSE(ScreensFixture::TextOf(caption).empty()) << c.productId;
        const Engine::Rect iconBox = Engine::RectTransform::Of(icon.Get()->gameObject()).WorldRect();
        const Engine::Rect captionBox = Engine::RectTransform::Of(caption.Get()->gameObject()).WorldRect();
        // The icon's right edge may touch the amount but not pass it: an icon at x 10 with width
        // 40 needs an amount that begins at 50 or later.
        EXPECT_LE(iconBox.x + iconBox.width, captionBox.x) << c.productId << ": the amount lies over its currency";
    }
}

// Two boxes are apart when a gap or a shared edge separates them on at least one axis. With equal
// y ranges, a box from 0 to 10 is apart from one starting at 10, but not from one starting at 9.
bool Apart(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}
// World coordinates let boxes under different parents be compared directly.
Engine::Rect BoxOf(Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); }

// The medals a product brings show the medal's own picture beside their count, right of the
// purchase button, clear of the title and the buttons; a product without medals shows none.
TEST_F(Rows, HonourMedalsThatComeWithAProductShowTheMedalBesideTheirCount) {
    // The PKG_001 row is searched for in the package popup's own list. Empty handles are skipped,
    // and if the id occurred twice the later row would be taken.
    ShopListIndexPopupPackage* grade = nullptr;
    for (const auto& handle : packages->shopListIndices)
        if (handle.Get() && handle.Get()->productId == "PKG_001") grade = handle.Get();
    ASSERT_NE(grade, nullptr);
    // The badges travel beside the row because the loop knows the row only by its base type, while
    // each badges member is picked from the concrete type.
    struct Case {
        ShopListIndex* row;
        const ShopValueBadges* badges;
        const char* medals;  // empty: none
    };
    auto& adFree = RowOf<ShopListIndexHybrid>("kelvaran.pack.adfree");
    auto& booster = RowOf<ShopListIndexHybrid>("kelvaran.pack.booster");
    auto& cubes = RowOf<ShopListIndexByGem>("PKG_008");
    // The gem-priced row is the counterexample: its product brings no medals, so its holder must
    // stay hidden.
    const Case cases[] = {
        {&adFree, &adFree.badges, "+100"}, {&booster, &booster.badges, "+200"}, {grade, &grade->badges, "+50"}, {&cubes, &cubes.badges, ""}};
    for (const Case& c : cases) {
        c.row->InitProduct();
        c.row->UpdateUI();
        const std::string& id = c.row->productId;
        Engine::GameObject* holder = c.badges->honorMedalWrapperObj.Get();
        ASSERT_NE(holder, nullptr) << id;
        EXPECT_EQ(holder->activeSelf(), *c.medals != '\0') << id;
        if (!holder->activeSelf()) continue;
        EXPECT_EQ(ScreensFixture::TextOf(c.badges->honorMedalText), c.medals) << id;
        RewardIcon* medal = c.badges->honorMedalRewardIcon.Get();
        ASSERT_NE(medal, nullptr) << id;
        EXPECT_TRUE(medal->gameObject().activeSelf()) << id;
        EXPECT_EQ(medal->currentReward.rewardType, RewardType::HonorMedal) << id;
        ASSERT_NE(medal->rewardIconImageWidget.Get(), nullptr) << id;
        EXPECT_EQ(medal->rewardIconImageWidget.Get()->spriteName, "Item_HonorMedal") << id;
        // The icon's own amount label must stay empty, or the count would be shown twice, once on
        // the medal and once beside it.
        EXPECT_EQ(ScreensFixture::TextOf(medal->rewardAmountLabel), "") << id << ": the count stands beside the medal";
        const Engine::Rect medalBox = BoxOf(medal->gameObject());
        const Engine::Rect countBox = BoxOf(c.badges->honorMedalText.Get()->gameObject());
        EXPECT_LE(medalBox.x + medalBox.width, countBox.x) << id << ": the count lies over the medal";
        const Engine::Rect holderBox = BoxOf(*holder), rowBox = BoxOf(c.row->gameObject());
        // All four edges of the holder must lie inside the row; sharing an edge with the row is
        // allowed.
        EXPECT_TRUE(holderBox.x >= rowBox.x && holderBox.x + holderBox.width <= rowBox.x + rowBox.width &&
                    holderBox.y >= rowBox.y && holderBox.y + holderBox.height <= rowBox.y + rowBox.height)
            << id << ": the medals stick out of their row";
        EXPECT_TRUE(Apart(holderBox, BoxOf(c.row->titleText.Get()->gameObject()))) << id << ": the medals lie over the title";
        EXPECT_TRUE(Apart(holderBox, BoxOf(c.row->purchaseButton.Get()->gameObject()))) << id;
    }
}

// Every row of every tab lies on the shop's row panel, the summon tab's too; the summon rows do
// not lie over each other, and each lock cover hides exactly its row.
TEST_F(Rows, EveryRowOfEveryTabLiesOnAPanelOfItsOwn) {
    // A row passes only if it has an image, the image uses the shared panel sprite, and the image
    // is no raycast target. A row without an image yields false instead of being dereferenced.
    auto panelled = [](const Engine::GameObject& row) {
        const Engine::Image* panel = row.GetComponent<Engine::Image>();
        return panel && panel->spriteName == "ShopRowBackground" && !panel->raycastTarget;
    };
    const auto rows = shop->gameObject().GetComponentsInChildren<ShopListIndex>(true);
    // Without a minimum, a search that found no rows would let the loop pass.
    EXPECT_GE(rows.size(), 20u);
    for (ShopListIndex* row : rows) EXPECT_TRUE(panelled(row->gameObject())) << row->gameObject().name();

    Engine::Transform& summons = shop->tabContentRects[0].Get()->transform();
    // The summon rows are recognised by the ending of their object name, so a child of the tab
    // that is renamed without "Summon" drops out and breaks the count of six.
    std::vector<Engine::GameObject*> summonRows;
    for (Engine::Transform* child : summons.children())
        if (child->gameObject().name().ends_with("Summon")) summonRows.push_back(&child->gameObject());
    ASSERT_EQ(summonRows.size(), 6u);
    for (size_t a = 0; a < summonRows.size(); ++a) {
        EXPECT_TRUE(panelled(*summonRows[a])) << summonRows[a]->name();
        // Starting at a + 1 compares each pair once and no row with itself: six rows give 15
        // pairs.
        for (size_t b = a + 1; b < summonRows.size(); ++b)
            EXPECT_TRUE(Apart(BoxOf(*summonRows[a]), BoxOf(*summonRows[b])))
                << summonRows[a]->name() << " lies over " << summonRows[b]->name();
    }
    const std::pair<const char*, Engine::GameObject*> covers[] = {{"RelicSummon", shop->summonRelicUnlockObj.Get()},
                                                                  {"WingSummon", shop->summonWingUnlockObj.Get()},
                                                                  {"RuneSummon", shop->summonRuneUnlockObj.Get()}};
    for (const auto& [rowName, cover] : covers) {
        ASSERT_NE(cover, nullptr) << rowName;
        const Engine::Rect coverBox = BoxOf(*cover), rowBox = BoxOf(summons.Find(rowName)->gameObject());
        // The comparison is exact, with no tolerance, so a cover has to take the same position and
        // size as its row rather than merely contain it.
        EXPECT_TRUE(coverBox.x == rowBox.x && coverBox.y == rowBox.y && coverBox.width == rowBox.width &&
                    coverBox.height == rowBox.height)
            << rowName;
    }
}

// MON_003 is the single offer that stays hidden while the double offer MON_009 can still be
// bought. The test walks the double offer to one below its limit and then to the limit, while one
// purchase is enough to remove the ad-free package.
TEST_F(Rows, SoldOutOnceProductsLeaveTheShopAndDoubleOffersGiveWayToSingles) {
    PurchaseManager& purchases = PurchaseManager::Instance();
    ShopListIndex& adFree = *shop->FindRow("kelvaran.pack.adfree");
    ShopListIndex& single = *shop->FindRow("MON_003");
    ShopListIndex& pair = *shop->FindRow("MON_009");
    adFree.UpdateUI();
    single.UpdateUI();
    pair.UpdateUI();
    EXPECT_TRUE(adFree.isShown());
    EXPECT_FALSE(single.isShown());
    EXPECT_TRUE(pair.isShown());

    purchases.SetShopPurchasedCount(PurchaseSectionType::Package, 0, 1, false);
    // One below the limit is the last count at which the double offer must still hide the single
    // one.
    purchases.SetShopPurchasedCount(PurchaseSectionType::Monetary, 9, pair.product.maxPurchaseCount - 1, false);
    adFree.UpdateUI();
    single.UpdateUI();
    pair.UpdateUI();
    EXPECT_FALSE(adFree.isShown());
    EXPECT_FALSE(single.isShown());
    EXPECT_TRUE(pair.isShown());
    // The text gives what is left, not what was bought: with a limit of 5 and 4 purchases it reads
    // 1/5.
    EXPECT_EQ(ScreensFixture::TextOf(pair.purchaseCountText), "1/5");

    // At 5 of 5 both rows change over. Each needs its own refresh, since the single row's
    // visibility depends on the other product's count.
    purchases.SetShopPurchasedCount(PurchaseSectionType::Monetary, 9, pair.product.maxPurchaseCount, false);
    single.UpdateUI();
    pair.UpdateUI();
    EXPECT_TRUE(single.isShown());
    EXPECT_FALSE(pair.isShown());
}

TEST_F(Rows, AdRowsScaleTheirRewardWithTheAdLevel) {
    struct Case {
        int32_t adsWatched;
        int32_t diamonds;
        int32_t goldPacks;
    };
    // The diamonds rise from 500 in steps of 50: 5 ads give one step, 480 give eight, 640 nine and
    // 5000 thirty. The gold packs grow more slowly, with 480 ads still giving one pack and 640
    // giving two.
    const Case cases[] = {{0, 500, 1}, {5, 550, 1}, {480, 900, 1}, {640, 950, 2}, {5000, 2000, 4}};
    auto& diamondRow = RowOf<ShopListIndexAd>("SPA_003");
    auto& goldRow = RowOf<ShopListIndexAd>("SPA_004");
    for (const Case& c : cases) {
        AdManager::Instance().SetAdWatched(c.adsWatched, false);
        // UpdateUI writes the scaled reward into the row's product, so the rewards below are right
        // only after this refresh.
        diamondRow.UpdateUI();
        goldRow.UpdateUI();
        EXPECT_EQ(diamondRow.product.reward.rewardType, RewardType::Diamond);
        EXPECT_EQ(diamondRow.product.reward.rewardCount, c.diamonds) << c.adsWatched;
        EXPECT_EQ(goldRow.product.reward.rewardCount, c.goldPacks) << c.adsWatched;
        // Only the count scales; extraInfo must be the same at every level.
        EXPECT_EQ(goldRow.product.reward.extraInfo, "1");
    }
}

TEST_F(Rows, TheBoosterSwapsTheAdRowsForTheDailyBonus) {
    auto& bonus = RowOf<ShopListIndexFree>("FTD_007");
    auto& gold = RowOf<ShopListIndexAd>("SPA_002");
    // Both states run on the same rows, 0 before 1, so the second pass also proves that a row
    // already shown is hidden again and the other way round.
    for (int32_t booster : {0, 1}) {
        PurchaseManager::Instance().SetBoosterOnStatus(booster, false);
        // One refresh of the Special category has to reach both rows, though they are of different
        // types.
        shop->UpdateShopListIndices(ShopCategory::Special);
        EXPECT_EQ(bonus.isShown(), booster == 1);
        EXPECT_EQ(gold.isShown(), booster == 0);
    }
}

// The claim waits for the server time. A failed fetch opens the network popup and leaves count and
// balance alone, and confirming that popup runs the same claim again without a new click on the
// row.
TEST_F(Rows, AFreeRowIsGrantedAfterTheServerTimeAndRetriedAfterAFailedFetch) {
    auto& free = RowOf<ShopListIndexFree>("FTD_000");
    shop->OpenPopup(true);
    shop->OnClickTabButton(ShopCategory::Periodic);
    serverTimeFetches = 0;
    const mpz_class before = Diamonds();
    ASSERT_TRUE(free.isPurchasable());

    serverTimeOk = false;
    // The scripted fetch answers inside the tap, so the refusal can be checked on the next line
    // without running frames.
    Tap(free.purchaseButton.Get()->gameObject());
    EXPECT_EQ(Count(PurchaseSectionType::PeriodicDaily, 0), 0);
    EXPECT_EQ(Diamonds(), before);
    ASSERT_TRUE(network->isOpen());

    serverTimeOk = true;
    Tap(*network->popupObj.Get(), "Panel/ConfirmButton");
    EXPECT_EQ(Count(PurchaseSectionType::PeriodicDaily, 0), 1);
    // The balance is compared with the one taken before the failed try, so a grant made by either
    // try beyond the single 100 would show.
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_FALSE(free.isPurchasable());
    EXPECT_EQ(ScreensFixture::TextOf(free.purchaseButtonText), General("ALREADY_RECEIVED"));
    EXPECT_FALSE(shop->tabNotifications[2].Get()->isOn());

    // A stale second click is refused by the limit and grants nothing more.
    free.OnClickPurchaseButton();
    // The handler was called directly, without the button, so the refusal has to come from the
    // purchase path itself and not from a disabled button.
    EXPECT_EQ(Count(PurchaseSectionType::PeriodicDaily, 0), 1);
    EXPECT_EQ(Diamonds(), before + 100);
}

// MON_007 costs 1500 diamonds and brings 2000 dark stones. The click only opens the confirm popup;
// the spending follows when that popup is confirmed.
TEST_F(Rows, ACurrencyRowNeedsTheHoldingsAndSpendsThemOnConfirm) {
    auto& row = RowOf<ShopListIndexMonetary>("MON_007");
    shop->OpenPopup(true);
    shop->OnClickTabButton(ShopCategory::Periodic);
    EXPECT_FALSE(row.isPurchasable());  // no diamonds yet

    holdings->EarnMonetary(MonetaryType::Diamond, 2000, ChangeSourceType::Cheat);
    EXPECT_TRUE(row.isPurchasable());   // the row follows the holdings by their event
    const mpz_class darkStones = holdings->GetMonetary(MonetaryType::DarkStone);
    row.OnClickPurchaseButton();
    ASSERT_TRUE(confirm->isOpen());
    confirm->OnClickConfirmButton();
    // The balances are read after a full frame, so anything the confirmation leaves to the next
    // frame is included.
    runtime.RunFrame();
    // 2000 earned less the price of 1500 leaves 500, which holds because the test begins without
    // diamonds.
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::DarkStone), darkStones + 2000);
    EXPECT_EQ(Count(PurchaseSectionType::Monetary, 7), 1);
    EXPECT_FALSE(row.isPurchasable());  // 500 left, 1500 needed
}

// One store pack is bought four times: once refused, twice paid on one Korean day, and once paid
// on the next. Gems follow the number of paid purchases, while purchasedDays follows the number of
// distinct days.
TEST_F(Rows, InAppRowsAreGrantedOnlyForAConfirmedPayment) {
    ASSERT_FALSE(gemPopup->shopListIndices.empty());
    ShopListIndexIAP& pack = *gemPopup->shopListIndices.front().Get();
    ASSERT_EQ(pack.productId, "kelvaran.cash.1");
    KelvaranGemManager& gems = KelvaranGemManager::Instance();

    storePays = false;
    pack.OnClickPurchaseButton();
    // The fixture records the request before it looks at storePays, so even a refused payment
    // leaves its entry while gems and days stay at 0.
    EXPECT_EQ(storeRequests, std::vector<std::string>{"kelvaran.cash.1"});
    EXPECT_EQ(gems.gem, 0);
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 0);

    storePays = true;
    pack.OnClickPurchaseButton();
    EXPECT_EQ(gems.gem, 100);
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 100);
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 1);
    pack.OnClickPurchaseButton();  // the same KST day
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 1);
    // Korean time is nine hours ahead of UTC, so 15:30 on 4 March UTC falls on 5 March there. The
    // UTC date is unchanged, which shows that days are counted by the Korean date.
    serverTime = "2024-03-04T15:30:00.0000000Z";  // 00:30 KST the next day
    pack.OnClickPurchaseButton();
    EXPECT_EQ(PurchaseManager::Instance().purchasedDays, 2);
    // Three paid purchases of 100 gems each; the refused first one adds nothing.
    EXPECT_EQ(gems.gem, 300);
}

TEST_F(Rows, AGemPriceOpensTheGemPacksWhenShortAndIsTestedAgainWhenPaid) {
    ShopListIndex& row = *shop->FindRow("PKG_008");
    KelvaranGemManager& gems = KelvaranGemManager::Instance();
    // With too few gems the click leads to the gem packs and must not open the confirm popup as
    // well.
    row.OnClickPurchaseButton();
    EXPECT_TRUE(gemPopup->isOpen());
    EXPECT_FALSE(confirm->isOpen());
    gemPopup->ClosePopupWithNoSound();

    gems.SetGem(350, false);
    row.OnClickPurchaseButton();
    ASSERT_TRUE(confirm->isOpen());
    confirm->OnClickConfirmButton();
    runtime.RunFrame();
    // The price is 300 gems, so 350 leaves 50.
    EXPECT_EQ(gems.gem, 50);
    EXPECT_EQ(Count(PurchaseSectionType::Package, 8), 1);
    EXPECT_EQ(ConditionalProductManager::Instance().conditionalProductParameter, 1);

    // A retry after a failed time fetch pays only while the gems still cover the price.
    gems.SetGem(300, false);
    // The gems cover the price exactly when the purchase is confirmed, but the failed fetch stops
    // it and opens the network popup. They drop to 100 before the retry, so a retry that trusted
    // the earlier check would take gems that are not there.
    serverTimeOk = false;
    row.OnClickPurchaseButton();
    confirm->OnClickConfirmButton();
    runtime.RunFrame();
    ASSERT_TRUE(network->isOpen());
    gems.SetGem(100, false);
    serverTimeOk = true;
    Tap(*network->popupObj.Get(), "Panel/ConfirmButton");
    EXPECT_EQ(gems.gem, 100);
    // The count still stands at 1 from the first purchase, so the retry added none.
    EXPECT_EQ(Count(PurchaseSectionType::Package, 8), 1);
}

// The caps limit what the row displays, not what it opens: the second kind has a cap of 0 and no
// visible icon, yet the one box held of it is opened with the others.
TEST_F(Rows, TheHonourBoxRowOpensEveryBoxHeldAndShowsTheCapsOfTheLevel) {
    auto& row = RowOf<ShopListIndexHonorBox>("SPH_000");
    row.UpdateUI();
    EXPECT_FALSE(row.isPurchasable());
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), General("NO_CHEST"));

    holdings->SetItem(ItemType::HonorMedal, 1100, false);  // honour level 5: caps 5, 0, 0
    holdings->SetItem(ItemType::HonorBox1, 2, false);
    holdings->SetItem(ItemType::HonorBox2, 1, false);
    row.UpdateUI();
    EXPECT_TRUE(row.isPurchasable());
    EXPECT_EQ(ScreensFixture::TextOf(row.purchaseButtonText), General("OPEN_ALL"));
    EXPECT_TRUE(row.shopRewardIcons[0].Get()->gameObject().activeSelf());
    EXPECT_FALSE(row.shopRewardIcons[1].Get()->gameObject().activeSelf());
    // The label reads boxes held, then the cap for the level: 2 held with a cap of 5.
    EXPECT_EQ(ScreensFixture::TextOf(row.shopRewardIcons[0].Get()->rewardAmountLabel), "2 / 5");

    // The rewards are asked for before the click, since opening uses up the boxes they are worked
    // out from.
    const std::vector<Reward> expected = row.GetCurrentAllHonorBoxRewards();
    EXPECT_EQ(expected.size(), 9u);  // two boxes of kind 1 and one of kind 2, three rewards each
    const mpz_class before = Diamonds();
    row.OnClickPurchaseButton();
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox1), 0);
    EXPECT_EQ(holdings->GetItem(ItemType::HonorBox2), 0);
    // Each box of the first kind brings 100 diamonds and the box of the second kind 400, so the
    // balance rises by 600.
    EXPECT_EQ(Diamonds(), before + 100 + 100 + 400);
    EXPECT_FALSE(row.isPurchasable());
}

TEST_F(Rows, AShopPackageBoughtInTheStoreLeavesTheTabAndOpensNoOffer) {
    SummonManager::Instance().summonCountList[static_cast<size_t>(SummonType::Hero)] = 100000;  // grades buyable
    auto& adFree = RowOf<ShopListIndexHybrid>("kelvaran.pack.adfree");
    // The summon count was changed behind the shop's back, so the category is refreshed before the
    // row is read.
    shop->UpdateShopListIndices(ShopCategory::Package);
    ASSERT_TRUE(adFree.isShown());
    // The fixture's localizedPrice puts a dollar sign before the product id, so this text proves
    // that the button shows the store's price.
    EXPECT_EQ(ScreensFixture::TextOf(adFree.purchaseButtonText), "$kelvaran.pack.adfree");
    adFree.OnClickPurchaseButton();
    EXPECT_EQ(storeRequests, std::vector<std::string>{"kelvaran.pack.adfree"});
    EXPECT_EQ(PurchaseManager::Instance().isAdRemoved, 1);
    EXPECT_EQ(Count(PurchaseSectionType::Package, 0), 1);
    // No refresh is called between the click and this check, so the purchase itself must hide the
    // row.
    EXPECT_FALSE(adFree.isShown());
    // Grade packages can be bought at this point, so an offer could have opened; buying from the
    // shop tab must not bring one up.
    EXPECT_FALSE(packages->isOpen());
    EXPECT_EQ(PurchaseManager::Instance().inAppPurchaseScore, 1200);
}

}  // namespace
}  // namespace ShopScreensTest
