/*
 * Opens the odds popups and the purchase confirmation on one canvas, works them through their own
 * click and level methods, and compares the texts and visibility they end up with. Expected
 * percentages are computed from the same probability table the game data supplies, so the tests
 * check how a chance is divided and formatted rather than fixed figures. The confirmation test
 * follows a gem purchase from the hidden layout phase through the second dialog to the reduced
 * balance.
 */
#include <string>
#include <vector>

#include "shop_screens/ShopScreensFixture.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/ShopListIndex.h"
#include "game/shop/SummonProbPopup.h"

namespace ShopScreensTest {
namespace {

// The popups are built under the shared canvas and the fixture keeps plain pointers to them,
// without deleting them. One frame is run before the test body starts, once all three exist.
struct OddsAndConfirm : ShopScreensFixture {
    SummonProbPopup* odds = nullptr;
    HeroSummonProbPopup* heroOdds = nullptr;
    PurchaseConfirmPopup* purchaseConfirm = nullptr;
    OddsAndConfirm() {
        odds = &SummonProbPopup::Build(canvas->transform());
        heroOdds = &HeroSummonProbPopup::Build(canvas->transform());
        purchaseConfirm = &PurchaseConfirmPopup::Build(canvas->transform());
        runtime.RunFrame();
    }
};

TEST_F(OddsAndConfirm, TheOddsListShowsTheEntriesOfTheKindWithinItsLevels) {
    struct Case {
        SummonType type;
        int32_t rows;
        int32_t maxLevel;
    };
    // Each case names the number of rows for its kind and the highest level that can be chosen;
    // Rune ends at 10, the others at 20.
    const Case cases[] = {{SummonType::Skill, 48, 20}, {SummonType::Equipment, 48, 20}, {SummonType::Relic, 24, 20},
                          {SummonType::Wing, 24, 20},  {SummonType::Rune, 36, 10}};
    for (const Case& c : cases) {
        // Level 1 is the lowest, so only the right arrow can be used. At the highest level it is
        // the other way round.
        odds->OpenPopup(c.type, 1);
        EXPECT_EQ(odds->shownRowCount(), c.rows) << Wrenfold::Tools::EnumName(c.type);
        EXPECT_FALSE(odds->summonLevelLeftButton.Get()->interactable);
        EXPECT_TRUE(odds->summonLevelRightButton.Get()->interactable);
        odds->SetSummonLevel(c.type, c.maxLevel);
        EXPECT_FALSE(odds->summonLevelRightButton.Get()->interactable);
        // Calls the handler directly, past the disabled button, so the limit has to hold in the
        // handler as well: the level stays put. The left arrow then lowers it by exactly one.
        odds->OnClickRightArrow();
        EXPECT_EQ(odds->currentSummonLevel, c.maxLevel);
        odds->OnClickLeftArrow();
        EXPECT_EQ(odds->currentSummonLevel, c.maxLevel - 1);
        odds->ClosePopup(false);
    }
    // A skill row shows half the table chance (basic and active share the draw).
    odds->OpenPopup(SummonType::Skill, 3);
    const float chance = KelvaranAssetManager::Instance().GetSummonProb(SummonProbType::Default, 3, 1);
    // The table holds a fraction, so it is multiplied by 100 for percent and halved for the shared
    // draw. A chance of 0.02 would be shown as 1 percent.
    EXPECT_EQ(ScreensFixture::TextOf(odds->summonProbIndices[0].Get()->probabilityText),
              SummonProbIndex::PercentText(0.5 * 100.0 * chance));
    // The 48 skill rows consist of two runs of 24, and the numbering restarts at 1 with row index
    // 24.
    EXPECT_EQ(ScreensFixture::TextOf(odds->summonProbIndices[24].Get()->numberText), "1");
}

// Heroes already owned leave the draw, so the share of their pool falls to those still unowned.
// The test leaves one hero unowned, then none, to check both the full share and the case with
// nobody to divide it among.
TEST_F(OddsAndConfirm, HeroOddsSplitEachPoolAmongItsUnownedHeroes) {
    ASSERT_EQ(heroOdds->poolIcons.size(), 6u);
    auto& pool = heroOdds->poolIcons[1];
    ASSERT_GE(pool.size(), 2u);
    // Starts at 1, so entry 0 remains the only unowned hero of the pool.
    for (size_t i = 1; i < pool.size(); ++i)
        holdings->SetPropertyLevel(PropertyType::Hero, pool[i].Get()->heroIdx, 1, false, false);
    heroOdds->OpenPopup(4);
    // The pool at index 1 is looked up in the table as 2, since the table counts pools from 1.
    const double p = KelvaranAssetManager::Instance().GetSummonProb(SummonProbType::Hero, 4, 2);
    // The pool takes 2 percent of the table chance and a sole unowned hero receives all of it.
    // With p at 0.3 that is 0.6 percent, the same figure the pool's heading shows below in another
    // number format.
    EXPECT_EQ(ScreensFixture::TextOf(pool[0].Get()->chanceText), SummonProbIndex::PercentText(p * 100.0 * 0.02));
    EXPECT_TRUE(ScreensFixture::TextOf(pool[1].Get()->chanceText).empty());
    EXPECT_TRUE(ScreensFixture::Shown(pool[1].Get()->ownedObj));
    EXPECT_EQ(ScreensFixture::TextOf(heroOdds->probTexts[1]), SummonProbIndex::PercentText(2.0 * p, "#,0.##"));

    holdings->SetPropertyLevel(PropertyType::Hero, pool[0].Get()->heroIdx, 1, false, false);
    // Setting the level again recomputes the texts after the holdings changed. With every hero
    // owned, all chances are blank.
    heroOdds->SetSummonLevel(4);
    for (const auto& icon : pool) EXPECT_TRUE(ScreensFixture::TextOf(icon.Get()->chanceText).empty());
    // A level beyond the table is brought down to 10, the highest for heroes, and the right arrow
    // is disabled there.
    heroOdds->SetSummonLevel(99);
    EXPECT_EQ(heroOdds->currentSummonLevel, 10);
    EXPECT_FALSE(heroOdds->summonLevelRightButton.Get()->interactable);
}

TEST_F(OddsAndConfirm, AProgressPassSectionIsShownAfterItsLayoutAndActivatedByGems) {
    int refreshed = 0;
    purchaseConfirm->refreshProgressPassTab = [&refreshed] { ++refreshed; };
    // This product is priced in gems, so the gem button is shown and the in-app purchase button
    // hidden.
    purchaseConfirm->ShowPurchaseConfirmPopup("PPL_001");
    EXPECT_TRUE(ScreensFixture::Shown(purchaseConfirm->gemButtonWrapper));
    EXPECT_FALSE(ScreensFixture::Shown(purchaseConfirm->iapButtonWrapper));
    EXPECT_EQ(ScreensFixture::TextOf(purchaseConfirm->priceWithGemText), "500");
    // The price reads as gems: the gem's picture stands at the button's left, the amount right of it.
    Engine::Image* gem = purchaseConfirm->gemPriceIcon.Get();
    ASSERT_NE(gem, nullptr);
    EXPECT_TRUE(gem->gameObject().activeInHierarchy());
    EXPECT_EQ(gem->spriteName, ShopListIndex::PriceIconName(PurchaseMethodType::Gem));
    const Engine::Rect gemBox = Engine::RectTransform::Of(gem->gameObject()).WorldRect();
    // The icon's right edge may touch the text's left edge but not pass it.
    EXPECT_LE(gemBox.x + gemBox.width, Engine::RectTransform::Of(purchaseConfirm->priceWithGemText.Get()->gameObject()).WorldRect().x);
    EXPECT_EQ(ScreensFixture::TextOf(purchaseConfirm->honorMedalText), "+50");
    // The medals read as medals: the medal's own icon stands beside their count.
    RewardIcon* medal = purchaseConfirm->honorMedalRewardIcon.Get();
    ASSERT_NE(medal, nullptr);
    EXPECT_TRUE(medal->gameObject().activeInHierarchy());
    EXPECT_EQ(medal->rewardIconImage, "Item_HonorMedal");
    EXPECT_EQ(medal->rewardAmountText, "");
    const Engine::Rect medalBox = Engine::RectTransform::Of(medal->gameObject()).WorldRect();
    EXPECT_LE(medalBox.x + medalBox.width, Engine::RectTransform::Of(purchaseConfirm->honorMedalText.Get()->gameObject()).WorldRect().x);
    EXPECT_EQ(ScreensFixture::TextOf(purchaseConfirm->descriptionText), KelvaranTools::GetLocalizedString("Shop", "PPL_INFO"));
    // The popup is filled in at once but kept transparent while its layout settles. Texts can
    // therefore be read before any frame has run, and it becomes visible only after the wait
    // below.
    EXPECT_FLOAT_EQ(purchaseConfirm->canvasGroup.Get()->alpha, 0.0f);
    RunSeconds(0.25);
    EXPECT_FALSE(purchaseConfirm->isLayingOut());
    EXPECT_FLOAT_EQ(purchaseConfirm->canvasGroup.Get()->alpha, 1.0f);
    EXPECT_TRUE(purchaseConfirm->isOpen());

    // 600 gems cover the price of 500 and leave 100, so the balance shows that the price was
    // charged once.
    KelvaranGemManager::Instance().SetGem(600, false);
    // The first click only asks; the purchase goes through when the separate confirmation dialog
    // is accepted. Success closes the popup and refreshes the pass tab once.
    purchaseConfirm->OnClickPurchaseByGemButton();
    confirm->OnClickConfirmButton();
    runtime.RunFrame();
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 100);
    EXPECT_FALSE(purchaseConfirm->isOpen());
    EXPECT_EQ(refreshed, 1);
}

// A product without honour medals shows no "+0" beside a medal.
TEST_F(OddsAndConfirm, AProductWithoutMedalsShowsNoMedals) {
    purchaseConfirm->ShowPurchaseConfirmPopup("PPL_001");
    EXPECT_TRUE(ScreensFixture::Shown(purchaseConfirm->honorMedalObj));
    // Reuses the popup that has just shown medals, so the medal object has to be hidden actively
    // and not merely left off.
    purchaseConfirm->ShowPurchaseConfirmPopup("PKG_008");
    EXPECT_FALSE(ScreensFixture::Shown(purchaseConfirm->honorMedalObj));
}

}  // namespace
}  // namespace ShopScreensTest
