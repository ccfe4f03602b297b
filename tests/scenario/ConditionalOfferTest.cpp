#include "OfferScenario.h"

#include "engine/core/Camera.h"
#include "engine/core/Layers.h"
#include "game/common/ItemType.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CineCameraManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class ConditionalOffers : public OfferScenario {
protected:
    // The offer entered and its scene skipped to the three choices.
    void ReachTheSelection() {
        ReachAnOffer();
        SkipToTheSelection();
    }
};

TEST_F(ConditionalOffers, TheFreeChoiceOfAnOfferPaysItsDiamondsAndEndsTheScenario) {
    ReachTheSelection();
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    Choose(1);  // parameter 0: the free choice first
    EXPECT_EQ(Selection().CurrentProduct(), -1);
    TapOn(Selection().purchaseFreeButton.Get());
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds + 500);
    EXPECT_EQ(Offers().conditionalProductParameter, 0);
    EndTheScene();
    // Bought, so no longer live: with no live offer left the list is cleared.
    EXPECT_TRUE(PlayUntil([] { return Offers().conditionalProductInfoList.empty(); }, 3.0));
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_FALSE(Selection().isShown());
    EXPECT_TRUE(RewardManager::Instance().rewardInfoPopup);
}

// While the offer scenario plays, the scenario camera shows it, the battle camera is off and the UI
// camera draws only the UI layer; "later" gives the battle camera and the UI camera's layers back.
TEST_F(ConditionalOffers, AnOfferScenarioPlaysThroughTheScenarioCameraAndGivesTheBattleCameraBack) {
    ReachAnOffer();
    CameraManager& cameras = CameraManager::Instance();
    const uint32_t uiLayers = cameras.uiCameraOriginalCullingMask();
    EXPECT_EQ(cameras.uiCamera->cullingMask, Engine::Layers::GetMask({"UI"}));
    EXPECT_NE(uiLayers, Engine::Layers::GetMask({"UI"}));
    EXPECT_FALSE(cameras.isMainCameraEnabled());
    EXPECT_TRUE(CineCameraManager::Instance().isCineCameraEnabled());
    SkipToTheSelection();
    TapOn(Selection().laterButton.Get());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_EQ(cameras.uiCamera->cullingMask, uiLayers);
    EXPECT_TRUE(cameras.isMainCameraEnabled());
    EXPECT_FALSE(CineCameraManager::Instance().isCineCameraEnabled());
}

// The offer is entered from the list that opened over the shop: its scene plays on top, the shop and
// the footer under it neither show nor take taps, its dialogue and Skip do, and "later" gives the
// shop back as it was.
TEST_F(ConditionalOffers, AnOfferEnteredOverTheShopPlaysOnTopAndGivesTheShopBack) {
    ReachAnOffer();
    ASSERT_TRUE(Shop().isOpen());
    Engine::GameObject* shopRow = Engine::UIDriver::Find(Shop().gameObject(), "SkillSummonButton11");
    Engine::GameObject* footer = &Widget("XPopupButton_Shop");
    ASSERT_NE(shopRow, nullptr);
    Engine::GameObject* dialogue = &Offers().dialogueBoxButton.Get()->gameObject();
    ASSERT_TRUE(PlayUntil([dialogue] { return Engine::UIDriver::IsTappable(*dialogue); }, 3.0)) << Engine::UIDriver::LastRefusal();
    EXPECT_FALSE(Engine::UIDriver::IsTappable(*shopRow));
    EXPECT_FALSE(Engine::UIDriver::IsTappable(*footer));
    SkipToTheSelection();
    EXPECT_FALSE(Engine::UIDriver::IsTappable(*shopRow));
    TapOn(Selection().laterButton.Get());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_TRUE(Shop().isOpen());
    EXPECT_TRUE(Engine::UIDriver::IsTappable(*shopRow)) << Engine::UIDriver::LastRefusal();
    EXPECT_TRUE(Engine::UIDriver::IsTappable(*footer)) << Engine::UIDriver::LastRefusal();
}

TEST_F(ConditionalOffers, TheGemChoiceIsBoughtWithGemsAndMovesThePurchaseParameter) {
    ReachTheSelection();
    KelvaranGemManager::Instance().EarnGem(300, "PurchaseRewardIAP");
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    Choose(3);  // the gem product of parameter 1
    EXPECT_EQ(Selection().CurrentProduct(), 1);
    EXPECT_EQ(Offers().currentProduct.productID, "CP_001_01");
    EXPECT_EQ(Selection().purchaseByGemPriceText.Get()->text, "300");
    TapOn(Selection().purchaseGemButton.Get());
    ConfirmThePopup();
    EndTheScene();
    ASSERT_TRUE(PlayUntil([] { return !Offers().isScenarioPlaying; }, 3.0));
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 0);
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds + 3000);
    EXPECT_EQ(Holdings().GetItem(ItemType::HonorMedal), 30);
    EXPECT_EQ(Offers().conditionalProductParameter, 1);
    EXPECT_FALSE(Offers().isScenarioPlaying);
}

TEST_F(ConditionalOffers, AnOfferLeftForLaterStaysListedAndSeen) {
    ReachTheSelection();
    TapOn(Selection().laterButton.Get());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_FALSE(Selection().isShown());
    EXPECT_EQ(Offers().GetConditionalProductStatus(0), 0);
    ConditionalProductPopup* list = Registry().conditionalProductPopup.Get();
    list->OpenPopup(true, true);
    ASSERT_TRUE(PlayUntil([list] { return list->isOpen(); }, 3.0));
    EXPECT_EQ(list->shownRowCount(), 1);
    // The list's panel holds its one row and its close button, without an empty band under them.
    const Engine::Rect panel = Engine::RectTransform::Of(Engine::UIDriver::Require(list->gameObject(), "Panel")).WorldRect();
    const Engine::Rect row =
        Engine::RectTransform::Of(Engine::UIDriver::Require(list->gameObject(), "ConditionalProductIndex0")).WorldRect();
    EXPECT_TRUE(panel.Contains(row.min()) && panel.Contains(row.max()));
    EXPECT_LT(panel.height, row.height * 2.0f);
}

}  // namespace
}  // namespace Scenario
