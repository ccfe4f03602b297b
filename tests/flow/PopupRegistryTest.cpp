/*
 * Checks that the popup registry holds the popups of the loaded scene, and that resets, equipment
 * and level changes reach the screens that show them. A test puts state into the singletons, fires
 * a GeneralEvent or calls a setter, and reads the result from popup fields, summon counts or the
 * fixture's recorded steps. The fixture's autoSaving flag is a gate: while it is false, as on the
 * title, the daily reset and the roster refresh tested here do nothing, so tests that expect them
 * set it to true first.
 */
#include "FlowTestScene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/assembly/ScenePopupLookup.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/shop/SummonManager.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventManager.h"

namespace FlowTest {
namespace {

// Both times are turned into KST, nine hours ahead of UTC, and a reset is due when year or month
// differ. A month therefore ends at 15:00 UTC on its last day: a login at 14:00 is still March,
// one at 15:00 is April. A start text that is no time counts as due.
TEST(MonthlyReset, ComparesTheKstYearAndMonth) {
    struct Case {
        const char* start;
        const char* login;
        bool due;
    };
    // The row from March 2025 to March 2026 has equal month numbers, so it fails if the year is
    // left out of the comparison.
    const std::vector<Case> cases = {
        {"InvalidTime", "2026-03-05T01:00:00Z", true},
        {"not a time", "2026-03-05T01:00:00Z", true},
        {"2026-03-01T00:00:00+09:00", "2026-03-31T14:00:00Z", false},  // 23:00 KST on the 31st
        {"2026-03-01T00:00:00+09:00", "2026-03-31T15:00:00Z", true},   // April 1st in KST
        {"2025-03-10T00:00:00Z", "2026-03-05T01:00:00Z", true},        // twelve months later
        {"2025-12-31T16:00:00Z", "2026-01-01T03:00:00Z", false},       // both January 1st in KST
        {"2025-12-31T14:00:00Z", "2026-01-01T03:00:00Z", true},        // across the year in KST
    };
    for (const Case& c : cases)
        EXPECT_EQ(KelvaranPopupManager::IsMonthlyResetDue(c.start, c.login), c.due) << c.start << " / " << c.login;
}

TEST_F(FlowScene, RegistryHoldsEveryBuiltPopupAsItsChild) {
    LoadMainScene();
    KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    // Compares the popups found with the number expected, so a popup missing from the built scene
    // shows up here even if no test uses it.
    EXPECT_EQ(registry.registeredPopupCount(), KelvaranPopupManager::kPopupCount);
    // An assert rather than an expect, because the next line dereferences the handle.
    ASSERT_TRUE(registry.confirmPopup);
    EXPECT_EQ(registry.confirmPopup->gameObject().GetComponentInParent<KelvaranPopupManager>(), &registry);
    ASSERT_TRUE(registry.shopPopup);
    EXPECT_EQ(registry.shopPopup->gameObject().GetComponentInParent<KelvaranPopupManager>(), &registry);
}

// The registry takes each popup from one walk of its tree; the popup a search of the scene finds
// is the one it holds, and the save wiring's look-up by class gives the same.
TEST_F(FlowScene, RegistryHoldsThePopupsASceneSearchFinds) {
    LoadMainScene();
    KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    // Reads the popup class from the property itself, so one lambda serves them all. The registry,
    // the scene search, the search by class and the save wiring must all give the same pointer.
    auto check = [&](auto& property) {
        using Popup = std::remove_pointer_t<decltype(property.Get())>;
        // A failed assert leaves just this lambda; the popups after it are still checked.
        ASSERT_TRUE(property.Get());
        EXPECT_EQ(property.Get(), runtime.FindObjectOfType<Popup>(true));
        EXPECT_EQ(KelvaranPopupManager::FindOfClass<Popup>(), property.Get());
        EXPECT_EQ(FindScenePopup<Popup>(), property.Get());
    };
    check(registry.characterSelectPopup);  // built first
    check(registry.confirmPopup);
    check(registry.shopPopup);
    check(registry.mailDetailPopup);  // built last
}

TEST_F(FlowScene, ANewDayResetsFreeSummonsButRefreshesTheShopsButtonsOnlyWhileItIsOpen) {
    LoadMainScene();
    autoSaving = true;
    SummonManager& summons = SummonManager::Instance();
    summons.SetFreeSummonRemainedList(std::vector<int32_t>(7, 0), false);
    // Draws the zeros, so the texts start from a known "(0/3)".
    summons.UpdateAllFreeSummonButtonsStatus();
    // Looks the text up at each call, so it gives what is shown at that moment.
    auto freeText = [&summons] { return summons.freeEquipTexts[0].Get()->text; };
    ASSERT_EQ(freeText(), "(0/3)");
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 3));
    // The counts are back at 3, but the shop is closed and its text stays as last drawn.
    EXPECT_EQ(freeText(), "(0/3)");

    // Emptied once more, so the second event has to bring the counts from 0 to 3 again. The text
    // still reads "(0/3)" and needs no drawing.
    summons.SetFreeSummonRemainedList(std::vector<int32_t>(7, 0), false);
    // Switching popupObj on is enough for the shop to count as open.
    KelvaranPopupManager::Instance().shopPopup->popupObj->SetActive(true);
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(freeText(), "(3/3)");
    EXPECT_TRUE(summons.freeEquipButtons[0].Get()->interactable);
}

TEST_F(FlowScene, TheStageGuideIsRecomputedAtEveryFifthBestStage) {
    LoadMainScene();
    autoSaving = true;
    int recomputed = 0;
    // Counts recomputations through the guide's own callback; it holds a reference to the local
    // counter.
    KelvaranPopupManager::Instance().spireLifeGuidePopup->onNotificationChanged = [&recomputed](bool) { ++recomputed; };
    // The second number is a running total: 25 recomputes, 26 does not and leaves it at 1, 30
    // brings it to 2.
    for (const auto& [stage, expected] : std::vector<std::pair<int32_t, int>>{{25, 1}, {26, 1}, {30, 2}}) {
        KelvaranPlayerManager::Instance().SetBestStage(stage, true);
        EXPECT_EQ(recomputed, expected) << stage;
    }
}

TEST_F(FlowScene, EquipAndLevelEventsKeepThePropertyScreenAndTheRosterCurrent) {
    LoadMainScene();
    autoSaving = true;
    KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    PropertyPopup& property = *registry.propertyPopup;
    GuideTutorialManager::Instance().currentBasicTutorialIdx = 25;
    KelvaranPlayerManager::Instance().bestStage = 300;
    // The weapon must be owned before it can be offered for equipping, so its level is set to 1
    // before the popup opens.
    holdings.SetPropertyLevel(PropertyType::Weapon, 5, 1, true, true);
    property.OpenPopup(PropertyType::Weapon, true);
    property.DisplayPropertyInfo(PropertyType::Weapon, 5);
    // A button that is not set counts as not shown, the same as one switched off.
    auto shown = [](const Engine::Handle<Engine::Button>& button) { return button && button->gameObject().activeSelf(); };
    EXPECT_TRUE(shown(property.equipButton));
    EXPECT_TRUE(property.playerInfoViewAddObjs[0] && property.playerInfoViewAddObjs[0]->activeSelf());

    // No event is fired by hand and the popup is not opened again: the setter alone must make the
    // open screen swap its equip button for the remove button and hide the add mark of view 0.
    holdings.SetEquippedProperty(PropertyType::Weapon, 5, 0, false, true);
    EXPECT_FALSE(shown(property.equipButton));
    EXPECT_TRUE(shown(property.removeButton));
    EXPECT_FALSE(property.playerInfoViewAddObjs[0]->activeSelf());

    // Relic slots given all at once, one of them empty: every slot icon follows.
    holdings.SetPropertyLevel(PropertyType::Relic, 2, 1, true, true);
    holdings.SetEquippedRelics({2, 0, 0, 0, 0}, true);
    // Relics begin at view 2 of the player info: slot 0 holds relic 2 and appears at index 2, the
    // empty slot 1 appears at index 3 as 0.
    EXPECT_EQ(property.playerInfoViewIcons[2]->propertyIdx, 2);
    EXPECT_EQ(property.playerInfoViewIcons[3]->propertyIdx, 0);

    // A hero becoming owned moves to the front of the roster with its level written.
    CharacterSelectPopup& roster = *registry.characterSelectPopup;
    holdings.SetPropertyLevel(PropertyType::Hero, 30, 1, true, true);
    CharacterSelectIndex* cell = roster.GetCharacterSelectIndex(30);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->currentLevel, 1);
    // The front place is index 1, since another child stays at index 0 under the same parent.
    EXPECT_EQ(cell->transform().GetSiblingIndex(), 1);
    EXPECT_TRUE(cell->gameObject().activeSelf());

    // On the title nothing is refreshed.
    autoSaving = false;
    holdings.SetPropertyLevel(PropertyType::Hero, 30, 2, true, true);
    // The holding itself was set to level 2; the cell keeps the 1 it was last given.
    EXPECT_EQ(cell->currentLevel, 1);
}

TEST_F(FlowScene, SignInAfterAMonthAwayRunsTheDailyWeeklyAndMonthlyResetsInOrder) {
    LoadMainScene();
    // Lies in an earlier day, week and month than the sign-in, so all three resets fall due in one
    // call.
    DailyQuestManager::Instance().questStartTime = "2026-01-20T00:00:00.0000000Z";
    // Has to exist before the call below, because the order of the resets is read from its lines.
    Engine::LogCapture log;
    autoSaving = true;
    KelvaranPopupManager::Instance().ResetAfterDownload();
    std::vector<std::string> order;
    // Keeps just the lines that name a routine, so other log output cannot disturb the comparison,
    // while a routine run twice or left out makes it fail.
    for (const Engine::LogLine& line : log.Lines())
        if (line.text.find("Routines()") != std::string::npos) order.push_back(line.text);
    EXPECT_EQ(order, (std::vector<std::string>{"InitDailyRoutines()", "InitWeeklyRoutines()", "InitMonthlyRoutines()"}));
    EXPECT_LT(IndexOf("syncData"), IndexOf("uploadToServer"));
}

TEST_F(FlowScene, PeriodEventsResetOnlyWhileAutoSaving) {
    LoadMainScene();
    SummonManager& summons = SummonManager::Instance();
    // Writes the field directly instead of calling the setter, so nothing but the count changes
    // before the event.
    summons.freeSummonRemainedList.assign(7, 0);
    autoSaving = false;  // on the title: nothing changes
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 0));
    autoSaving = true;
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 3));
    // IndexOf gives steps.size() for a step that did not happen, so a smaller value means that it
    // did.
    EXPECT_LT(IndexOf("syncData"), steps.size());
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::ApplicationResumed, ""));
    EXPECT_EQ(steps.back(), "offlineCheck");
}

}  // namespace
}  // namespace FlowTest
