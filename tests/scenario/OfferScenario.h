#pragma once

#include <string>
#include <vector>

#include "ShopScenario.h"
#include "engine/ui/UIDriver.h"
#include "game/common/CORE_CONFIG.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"

namespace Scenario {

// A player who meets a conditional offer: past the tutorials, ten skill summons short of summon
// level 10, so that one batch of 11 opens an offer, which the offer list shows when the summon
// screen closes; entering it plays its scene.
class OfferScenario : public ShopScenario {
protected:
    static Kelvaran::Core::ConditionalProductManager& Offers() { return Kelvaran::Core::ConditionalProductManager::Instance(); }
    static Kelvaran::Core::CPSelectionPopup& Selection() { return *Offers().conditionalPopup.Get(); }

    void ReachAnOffer() {
        using namespace Kelvaran::Core;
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
    }
    // The skip button of the scene: the three choices open and the offer counts as seen.
    void SkipToTheSelection() {
        TapOn(Offers().skipButton.Get());
        ASSERT_TRUE(PlayUntil([] { return Selection().isShown(); }, 3.0)) << "the skip did not reach the choices";
        EXPECT_EQ(Offers().GetConditionalProductStatus(0), 0);  // seen
    }
    void Choose(int choice) {
        TapOn(Engine::UIDriver::Find(Selection().gameObject(), "SelectionButton" + std::to_string(choice)));
        ASSERT_EQ(Selection().CurrentSelected(), choice - 1);
    }
    // The skip-to-end button of the chosen ending closes the scene.
    void EndTheScene() {
        Engine::Button* skip = Offers().skipToEndButton.Get();
        ASSERT_TRUE(PlayUntil([skip] { return skip->gameObject().activeInHierarchy(); }, 3.0)) << "no skip-to-end button";
        TapOn(skip);
        EXPECT_FALSE(Offers().isScenarioPlaying);
    }
};

}  // namespace Scenario
