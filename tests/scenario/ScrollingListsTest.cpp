#include "ShopScenario.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/common/Reward.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/RewardManager.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/BigDecimal.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

// The long lists of the game lie in scroll views: what lies beyond a list's viewport cannot be
// touched until the list is dragged, as a finger drags it, and then can.
class ScrollingLists : public ShopScenario {
protected:
    static bool Tappable(Engine::GameObject& widget) { return Engine::UIDriver::IsTappable(widget); }
    static ItemInfoPopup& ItemInfo() { return *Registry().itemInfoPopup.Get(); }
    // The active children of a list's content, in the order it lays them out.
    static std::vector<Engine::GameObject*> ShownRows(Engine::GameObject& content) {
        std::vector<Engine::GameObject*> rows;
        for (Engine::Transform* child : content.transform().children())
            if (child->gameObject().activeSelf()) rows.push_back(&child->gameObject());
        return rows;
    }
    static Engine::GameObject& Content(Engine::ScrollRect* view) {
        EXPECT_NE(view, nullptr);
        EXPECT_NE(view->content, nullptr);
        return view->content->gameObject();
    }
};

// A batch of 105 fills fifteen lines of cells: the list follows the newest cell, and the first one is
// reached by dragging back up, where its tap explains what was drawn.
TEST_F(ScrollingLists, SummonResultsFollowTheNewestCellAndTheFirstIsReachedByDragging) {
    StartInBattle();
    Give(MonetaryType::HeroCrystal, 1000000);
    OpenShop();
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "HeroSummonButton105"));
    ASSERT_TRUE(Summons().IsPopupOpen());
    PlayBatchToItsEnd();
    std::vector<Engine::GameObject*> cells = ShownRows(Content(Summons().scrollRect.Get()));
    ASSERT_EQ(cells.size(), 105u);
    EXPECT_TRUE(Tappable(*cells.back())) << "the list shows the newest cell";
    EXPECT_FALSE(Tappable(*cells.front())) << "the first line lies above the viewport";
    ASSERT_TRUE(ScrollAndTap(*cells.front()));
    Play(0.5);
    // A hero's cell opens the hero's detail in the roster.
    EXPECT_EQ(Registry().characterSelectPopup.Get()->heroDetailHeroIdx, Summons().summonEntries.front().Get()->entryIdx);
}

// The shop's periodic offers are more than its viewport holds: the last row is reached by dragging,
// clear of the footer, and the tab's scroll position moves the list.
TEST_F(ScrollingLists, TheShopsLastPeriodicOfferIsReachedByDraggingTheTab) {
    StartInBattle();
    OpenShop();
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "PeriodicTabButton"));
    ASSERT_EQ(Shop().currentFocusedTabType, ShopCategory::Periodic);
    Engine::GameObject& rows = Engine::UIDriver::Require(Content(Shop().scrollRect.Get()), "Rows");
    std::vector<Engine::GameObject*> shown = ShownRows(rows);
    ASSERT_GT(shown.size(), 2u);
    Engine::GameObject& last = Engine::UIDriver::Require(*shown.back(), "PurchaseButton");
    EXPECT_FALSE(Tappable(last)) << "the last offer starts below the viewport";
    ASSERT_TRUE(DragIntoView(last));
    EXPECT_TRUE(Tappable(last));
    EXPECT_LT(Shop().scrollRect.Get()->verticalNormalizedPosition(), 0.5f);

    // Another tab opens at its top.
    TapOn(Engine::UIDriver::Find(Shop().gameObject(), "SpecialTabButton"));
    EXPECT_FLOAT_EQ(Shop().scrollRect.Get()->verticalNormalizedPosition(), 1.0f);
}

// The roster holds every hero, more lines than its viewport: the last cell is reached by dragging and
// opens its hero's detail.
TEST_F(ScrollingLists, TheRostersLastHeroIsReachedByDragging) {
    StartInBattle();
    CharacterSelectPopup& roster = *Registry().characterSelectPopup.Get();
    TapOn(&Widget("XPopupButton_Character"));
    ASSERT_TRUE(PlayUntil([&] { return roster.isOpen(); }, 5.0));
    Play(0.5);
    std::vector<Engine::GameObject*> cells = ShownRows(Content(roster.listScrollRect.Get()));
    ASSERT_GT(cells.size(), 20u);
    EXPECT_FALSE(Tappable(*cells.back()));
    ASSERT_TRUE(ScrollAndTap(*cells.back()));
    EXPECT_GT(roster.currentFocusedIndex, 0) << "the tap opened a hero's detail";
}

// Upgrading twenty heroes at once reveals twenty rows, the list following the newest; the first is
// reached by dragging back up.
TEST_F(ScrollingLists, UpgradeResultsFollowTheNewestRowAndTheFirstIsReachedByDragging) {
    StartInBattle();
    for (int32_t hero = 1; hero <= 20; ++hero) {
        Holdings().SetPropertyLevel(PropertyType::Hero, hero, 1, false, false);
        Holdings().EarnPropertyAmount(PropertyType::Hero, hero, 1000, false);
    }
    CharacterSelectPopup& roster = *Registry().characterSelectPopup.Get();
    TapOn(&Widget("XPopupButton_Character"));
    ASSERT_TRUE(PlayUntil([&] { return roster.isOpen(); }, 5.0));
    roster.UpdateUpgradeAllButtonStatus();
    TapOn(roster.upgradeAllButton.Get());
    UpgradeResultPopup& result = *Registry().upgradeResultPopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return result.isOpen() && !result.isRevealing(); }, 10.0));
    Engine::ScrollRect& list = *result.scrollRect.Get();
    std::vector<Engine::GameObject*> rows = ShownRows(Content(&list));
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_TRUE(InView(list, *rows.back())) << "the list shows the newest row";
    EXPECT_FALSE(InView(list, *rows.front()));
    ASSERT_TRUE(DragIntoView(*rows.front()));
    EXPECT_TRUE(InView(list, *rows.front()));
    EXPECT_TRUE(Tappable(*result.closeButtonObj.Get()));
}

// Every kind of rune paid at once: more lines than the popup's list holds, which follows the newest;
// the first reward is reached by dragging and explains itself.
TEST_F(ScrollingLists, RewardsPopupFollowsTheNewestRowAndTheFirstIsReachedByDragging) {
    StartInBattle();
    std::vector<Reward> rewards;
    for (int32_t rune = 1; rune < KelvaranRuneManager::kRuneCountsLength; ++rune)
        rewards.emplace_back(RewardType::Rune, 1, KelvaranRuneManager::GetRuneID(rune));
    RewardManager& manager = RewardManager::Instance();
    manager.GetReward(rewards, ChangeSourceType::PurchaseReward, false);
    manager.ShowRewardsPopup(rewards, false);
    ASSERT_TRUE(PlayUntil([&] { return !manager.isRevealing(); }, 10.0));
    std::vector<Engine::GameObject*> rows = ShownRows(*manager.rewardIndicesWrapper.Get());
    ASSERT_EQ(rows.size(), rewards.size());
    EXPECT_TRUE(Tappable(*rows.back())) << "the list shows the newest row";
    EXPECT_FALSE(Tappable(*rows.front()));
    ASSERT_TRUE(ScrollAndTap(*rows.front()));
    Play(0.5);
    EXPECT_TRUE(ItemInfo().isOpen());

    // A single reward stands in the middle of its line.
    CloseEveryScreen();
    manager.ShowRewardsPopup({rewards.front()}, false);
    ASSERT_TRUE(PlayUntil([&] { return !manager.isRevealing(); }, 5.0));
    Engine::GameObject& only = *ShownRows(*manager.rewardIndicesWrapper.Get()).front();
    EXPECT_NEAR(Engine::UIDriver::CenterOf(only).x, Engine::UIDriver::CenterOf(*manager.rewardIndicesWrapper.Get()).x, 1.0f);
}

// After a boss fight lost to its timer the guides shown lie one below another, each go button in reach.
TEST_F(ScrollingLists, TheClearGuidesLieOneBelowAnotherEachInReach) {
    StartInBattle();
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    ASSERT_TRUE(PlayUntil([&] { return level.isStageBossTried; }, 120.0));
    level.currentEnemyHealthBase = level.currentEnemyHealthBase * BigDecimal(1000000);
    ClearGuidePopup& guide = *Registry().clearGuidePopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return guide.isOpen(); }, 60.0)) << "the lost fight did not bring the guide";
    Play(3.0);  // the entrances end
    std::vector<Engine::GameObject*> guides = ShownRows(Content(guide.scrollRect.Get()));
    ASSERT_GE(guides.size(), 5u);
    for (size_t i = 1; i < guides.size(); ++i) {
        const Engine::Rect above = Engine::RectTransform::Of(*guides[i - 1]).WorldRect();
        const Engine::Rect below = Engine::RectTransform::Of(*guides[i]).WorldRect();
        EXPECT_LE(below.y + below.height, above.y) << "guide " << i << " overlaps the one above it";
    }
    for (Engine::GameObject* shown : guides)
        if (Engine::GameObject* go = Engine::UIDriver::Find(*shown, "GoButton")) { EXPECT_TRUE(DragIntoView(*go)) << shown->name(); }
}

// The cells of every kind on the property screen lie in the list that scrolls: on each tab the last
// cell shown starts below the viewport, is reached by dragging, and its tap shows its detail.
TEST_F(ScrollingLists, EachPropertyKindsLastCellIsReachedByDragging) {
    StartInBattle();
    // Past the stages that open the relic and wing tabs.
    KelvaranPlayerManager::Instance().SetBestStage(Kelvaran::CORE_CONFIG::RUNE_UNLOCK_STAGE, true);
    PropertyPopup& property = *Registry().propertyPopup.Get();
    TapOn(&Widget("XPopupButton_Property"));
    ASSERT_TRUE(PlayUntil([&] { return property.isOpen(); }, 5.0));
    for (int32_t kind = 0; kind < PropertyPopup::kKindCount; ++kind) {
        const auto type = static_cast<PropertyType>(kind);
        SCOPED_TRACE(std::string(Wrenfold::Tools::EnumName(type)));
        TapOn(Engine::UIDriver::Find(property.gameObject(), "Tab" + std::to_string(kind)));
        Play(0.3);
        ASSERT_EQ(property.currentFocusedTabType, type);
        std::vector<Engine::GameObject*> cells = ShownRows(Content(property.scrollRect.Get()));
        ASSERT_GT(cells.size(), 1u);
        EXPECT_TRUE(Tappable(*cells.front()));
        EXPECT_FALSE(Tappable(*cells.back())) << "the last cell starts below the viewport";
        ASSERT_TRUE(ScrollAndTap(*cells.back()));
        Play(0.3);
        EXPECT_EQ(property.currentDisplayingPropertyType, type);
        EXPECT_EQ(property.currentDisplayingPropertyIdx, static_cast<int32_t>(cells.size())) << "the tap showed the last cell's detail";
        property.ClosePropertyDetail();
    }
}

}  // namespace
}  // namespace Scenario
