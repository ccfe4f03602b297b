/*
 * Checks the battle damage meter: its fold state, clock text, row layout, damage per second and
 * sorting. Damage enters through AddDealingAmount, while the clock, the rate and the row order are
 * brought up to date when a whole second passes. Battle events steer this: StartBattle sets the
 * clock going, InitBattle stops it and clears everything. The first two tests need no panel; the
 * rest use a fixture that builds one and reads its texts and sibling order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/DealingStatusIndex.h"
#include "game/stage/DealingStatusManager.h"
#include "game/tools/BattleEvent.h"

namespace Kelvaran::Core {
namespace {

TEST(DealingStatus, CollapsesToTheSmallUnscrollablePanelAtTheTop) {
    Engine::Runtime runtime;
    DealingStatusManager& meter = DealingStatusManager::Instance();
    EXPECT_FALSE(meter.isExpanded());
    meter.OnClickToggleView();
    EXPECT_TRUE(meter.isExpanded());
    EXPECT_TRUE(meter.isScrollable);
    // Scrolling away from the top first makes the 1.0 below a result of collapsing and not a
    // leftover value.
    meter.verticalScrollPosition = 0.2f;
    meter.CollapseView();
    EXPECT_FLOAT_EQ(meter.panelSize.x, 78.0f);
    EXPECT_FLOAT_EQ(meter.panelSize.y, 66.0f);
    EXPECT_FALSE(meter.isScrollable);
    EXPECT_FLOAT_EQ(meter.verticalScrollPosition, 1.0f);
    EXPECT_TRUE(meter.isUnfoldButtonShown);
}

TEST(DealingStatus, TheClockCountsWholeHoursMinutesAndSecondsWithoutWrappingHours) {
    const struct {
        int64_t seconds;
        // 3725 is 1 x 3600 + 2 x 60 + 5. 360000 is exactly 100 hours, so the hour field grows to
        // three digits where a day-based clock would wrap.
        const char* text;
    } cases[] = {{0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(DealingStatusManager::ElapsedText(c.seconds), c.text) << c.seconds;
}

// A meter with its panel and 138 rows, as the battle HUD holds it.
struct BuiltMeter : ::testing::Test {
    Engine::Runtime runtime;
    // Needs the runtime, so it must stay declared after it. It is also built before SetUp loads
    // the table, so the localized texts checked below come from later updates.
    DealingStatusManager& meter = Build(runtime);

    void SetUp() override {
        Engine::Localization::Clear();
        ASSERT_TRUE(Engine::Localization::LoadTableFromText("Localization", R"({"PER_SEC": {"en": "{0}/s"}})"));
        Engine::Localization::SelectLocale("en");
    }
    void TearDown() override { Engine::Localization::Clear(); }

    static DealingStatusManager& Build(Engine::Runtime& runtime) {
        Engine::GameObject& host = runtime.activeScene().CreateGameObject("DealingStatusManager");
        // Activation waits until BuildPanel has linked the texts and rows to the meter.
        host.SetActive(false);
        DealingStatusManager& built = host.AddComponent<DealingStatusManager>();
        Engine::GameObject& hud = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Hud", {1080, 1920});
        DealingStatusManager::BuildPanel(hud.transform(), built);
        host.SetActive(true);
        return built;
    }
    std::string Dps() const { return meter.dpsText->text; }
    // Builds the expected text with the number formatter itself, so these tests do not fix how
    // large amounts are abbreviated.
    static std::string PerSecond(int64_t amount) { return BigDecimal(amount).ToStringCompressed() + "/s"; }
    // Dereferences the lookup, so it may be used only for rows that exist; the out-of-range checks
    // call meter.Row directly, which gives null.
    DealingStatusIndex& Row(DealingType type, int32_t idx) const { return *meter.Row(type, idx); }
    bool Shown(DealingType type, int32_t idx) const { return Row(type, idx).gameObject().activeSelf(); }
    // The place among the siblings is the order in which the rows are listed, so sorting shows up
    // here.
    int Position(DealingType type, int32_t idx) const { return Row(type, idx).transform().GetSiblingIndex(); }
};

TEST_F(BuiltMeter, TheRowsFollowTheFixedLayoutAndStartHidden) {
    const struct {
        DealingType type;
        int32_t idx;
        int sceneRow;
    } cases[] = {{DealingType::BasicSkill, 1, 0},    {DealingType::ActiveSkill, 1, 24},  {DealingType::HeroSpecial, 1, 48},
                 {DealingType::HeroSpecial, 80, 127}, {DealingType::MaxElemSkill, 10, 137}};
    // Indices count from one within a type, so the scene row is the type's first row plus idx - 1:
    // HeroSpecial starts at 48, and its number 80 is at 48 + 79 = 127.
    for (const auto& c : cases) {
        DealingStatusIndex& row = Row(c.type, c.idx);
        EXPECT_EQ(row.transform().GetSiblingIndex(), c.sceneRow);
        EXPECT_EQ(row.referenceIdx, c.idx);
        EXPECT_FALSE(row.gameObject().activeSelf());
    }
    EXPECT_EQ(Row(DealingType::HeroSpecial, 7).iconImage->spriteName, "HR_007");
    // BasicSkill has 24 rows. Number 25 must give null and not run on into the first ActiveSkill
    // row, and number 0 lies below the one-based range.
    EXPECT_EQ(meter.Row(DealingType::BasicSkill, 25), nullptr);
    EXPECT_EQ(meter.Row(DealingType::MaxElemSkill, 0), nullptr);
    EXPECT_TRUE(meter.noIndexObj->activeSelf());
}

// The first second shows the plain total; at ten seconds the total over ten.
TEST_F(BuiltMeter, DamagePerSecondDividesByTheWholeSecondsAtLeastOne) {
    BattleEvent::Trigger(BattleEventType::StartBattle);
    meter.AddDealingAmount(DealingType::BasicSkill, 3, BigDecimal(int64_t{500}));
    runtime.RunSeconds(1.1);
    EXPECT_EQ(meter.timeElapsedText->text, "00:00:01");
    EXPECT_EQ(Dps(), PerSecond(500));
    EXPECT_FALSE(meter.noIndexObj->activeSelf());
    EXPECT_EQ(Row(DealingType::BasicSkill, 3).dealingAmountText->text, BigDecimal(int64_t{500}).ToStringCompressed());
    meter.AddDealingAmount(DealingType::HeroSpecial, 2, BigDecimal(int64_t{11500}));
    // The clock has now run 10.1 s, which counts as ten whole seconds: (500 + 11500) / 10 = 1200.
    runtime.RunSeconds(9.0);
    EXPECT_EQ(meter.timeElapsedText->text, "00:00:10");
    EXPECT_EQ(Dps(), PerSecond(1200));
    EXPECT_EQ(meter.GetTotalDamage(), BigDecimal(int64_t{12000}));
}

// Shown rows sort highest first, equal amounts in scene order; a new battle zeroes and hides them.
TEST_F(BuiltMeter, RowsSortByAmountAndANewBattleClearsThem) {
    BattleEvent::Trigger(BattleEventType::StartBattle);
    meter.AddDealingAmount(DealingType::HeroSpecial, 5, BigDecimal(int64_t{100}));
    // Added second but placed first: the amounts are equal, and ActiveSkill 2 is scene row 25
    // while HeroSpecial 5 is row 52.
    meter.AddDealingAmount(DealingType::ActiveSkill, 2, BigDecimal(int64_t{100}));
    runtime.RunSeconds(1.1);
    EXPECT_EQ(Position(DealingType::ActiveSkill, 2), 0);
    EXPECT_EQ(Position(DealingType::HeroSpecial, 5), 1);
    EXPECT_FALSE(Shown(DealingType::BasicSkill, 1));
    // This makes it 101 against 100, enough to take the lead at the next sort.
    meter.AddDealingAmount(DealingType::HeroSpecial, 5, BigDecimal(int64_t{1}));
    EXPECT_EQ(Position(DealingType::HeroSpecial, 5), 1) << "the order changes only at the next whole second";
    runtime.RunSeconds(1.0);
    EXPECT_EQ(Position(DealingType::HeroSpecial, 5), 0);

    BattleEvent::Trigger(BattleEventType::InitBattle);
    EXPECT_FALSE(meter.isRefreshing());
    EXPECT_FALSE(Shown(DealingType::HeroSpecial, 5));
    EXPECT_EQ(meter.GetTotalDamage(), BigDecimal::Zero());
    EXPECT_EQ(meter.timeElapsedText->text, "00:00:00");
    // No time has elapsed here, and the least divisor of one keeps the rate at a plain zero.
    EXPECT_EQ(Dps(), PerSecond(0));
    EXPECT_TRUE(meter.noIndexObj->activeSelf());
}

}  // namespace
}  // namespace Kelvaran::Core
