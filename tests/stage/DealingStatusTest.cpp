#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/stage/DealingStatusManager.h"

namespace Kelvaran::Core {
namespace {

TEST(DealingStatus, CollapsesToTheSmallUnscrollablePanelAtTheTop) {
    Engine::Runtime runtime;
    DealingStatusManager& meter = DealingStatusManager::Instance();
    EXPECT_FALSE(meter.isExpanded());
    meter.OnClickToggleView();
    EXPECT_TRUE(meter.isExpanded());
    EXPECT_TRUE(meter.isScrollable);
    meter.verticalScrollPosition = 0.2f;
    meter.CollapseView();
    EXPECT_FLOAT_EQ(meter.panelSize.x, 78.0f);
    EXPECT_FLOAT_EQ(meter.panelSize.y, 66.0f);
    EXPECT_FALSE(meter.isScrollable);
    EXPECT_FLOAT_EQ(meter.verticalScrollPosition, 1.0f);
    EXPECT_TRUE(meter.isUnfoldButtonShown);
}

}  // namespace
}  // namespace Kelvaran::Core
