#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"

using namespace Kelvaran::Core;

namespace {

struct GearPopupsTest : ::testing::Test {
    GearPopupsTest() { Engine::Log::SetConsoleEnabled(false); }
    ~GearPopupsTest() override { Engine::Log::SetConsoleEnabled(true); }
    Engine::Runtime runtime;
    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "PopupCanvas", {1080, 1920});
};

TEST_F(GearPopupsTest, RuneScreenMarksEquippedKindsAndLockedSlots) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    KelvaranRuneManager::Instance().EquipRune(2, EquippedRuneInfo(13, 1, std::vector<ItemOption>(3)), false);
    popup.RefreshRuneSelectIndicesEquippedStatus();
    EXPECT_TRUE(popup.runeEquippedMarks[13]);
    EXPECT_FALSE(popup.runeEquippedMarks[12]);

    int32_t bestStage = 350;
    popup.getBestStage = [&] { return bestStage; };
    popup.UpdateAllRuneSlots();
    EXPECT_EQ(popup.slotLocked, (std::vector<bool>{false, false, false, true, true, true}));
    ASSERT_NE(popup.mountDimmingObj.Get(), nullptr);
    EXPECT_FALSE(popup.mountDimmingObj->activeSelf());
}

TEST_F(GearPopupsTest, SoulPowderExchangeNeedsThePowder) {
    SoulWeaponInventoryPopup& popup = SoulWeaponInventoryPopup::Build(canvas.transform());
    int64_t powder = 7000, fire = 0, shown = 0;
    popup.getSoulPowder = [&] { return powder; };
    popup.useSoulPowder = [&](int64_t amount) { powder -= amount; };
    popup.earnSoulFire = [&](int64_t amount) { fire += amount; };
    popup.showSoulFireReward = [&](int64_t amount) { shown = amount; };
    EXPECT_FALSE(popup.ExchangeSoulPowderInnerRoutine(3));
    EXPECT_FALSE(popup.ExchangeSoulPowderInnerRoutine(0));
    EXPECT_TRUE(popup.ExchangeSoulPowderInnerRoutine(2));
    EXPECT_EQ(powder, 1000);
    EXPECT_EQ(fire, 2);
    EXPECT_EQ(shown, 2);

    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    manager.SetInventorySoulWeapons({SoulWeapon(1, 1, 1, 0, 0, 0, {}, true), SoulWeapon(2, 1, 1, 0, 0, 0, {}, true)},
                                    false);
    popup.TurnOffAllInventorySlotNotifications();
    EXPECT_FALSE(manager.inventorySoulWeapons[0].isNew);
    EXPECT_FALSE(manager.inventorySoulWeapons[1].isNew);
}

}  // namespace
