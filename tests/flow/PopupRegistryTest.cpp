#include "FlowTestScene.h"

#include "engine/Log.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventManager.h"

namespace FlowTest {
namespace {

TEST(MonthlyReset, ComparesTheKstYearAndMonth) {
    struct Case {
        const char* start;
        const char* login;
        bool due;
    };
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
    EXPECT_EQ(registry.registeredPopupCount(), 24);
    ASSERT_TRUE(registry.confirmPopup);
    EXPECT_EQ(registry.confirmPopup->gameObject().GetComponentInParent<KelvaranPopupManager>(), &registry);
    EXPECT_FALSE(registry.shopPopup);
    EXPECT_FALSE(registry.propertyPopup);
}

TEST_F(FlowScene, SignInAfterAMonthAwayRunsTheDailyWeeklyAndMonthlyResetsInOrder) {
    LoadMainScene();
    DailyQuestManager::Instance().questStartTime = "2026-01-20T00:00:00.0000000Z";
    Engine::LogCapture log;
    autoSaving = true;
    KelvaranPopupManager::Instance().ResetAfterDownload();
    std::vector<std::string> order;
    for (const Engine::LogLine& line : log.Lines())
        if (line.text.find("Routines()") != std::string::npos) order.push_back(line.text);
    EXPECT_EQ(order, (std::vector<std::string>{"InitDailyRoutines()", "InitWeeklyRoutines()", "InitMonthlyRoutines()"}));
    EXPECT_LT(IndexOf("syncData"), IndexOf("uploadToServer"));
}

TEST_F(FlowScene, PeriodEventsResetOnlyWhileAutoSaving) {
    LoadMainScene();
    SummonManager& summons = SummonManager::Instance();
    summons.freeSummonRemainedList.assign(7, 0);
    autoSaving = false;  // on the title: nothing changes
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 0));
    autoSaving = true;
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::DailyInit, ""));
    EXPECT_EQ(summons.freeSummonRemainedList, std::vector<int32_t>(7, 3));
    EXPECT_LT(IndexOf("syncData"), steps.size());
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::ApplicationResumed, ""));
    EXPECT_EQ(steps.back(), "offlineCheck");
}

}  // namespace
}  // namespace FlowTest
