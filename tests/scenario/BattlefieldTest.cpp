#include "DungeonScenario.h"

#include <fmt/format.h>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/UIDriver.h"
#include "engine/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CanvasManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/stage/BuffItem.h"
#include "game/stage/GroundManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/tools/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Battlefield : public DungeonScenario {
protected:
    static std::vector<BuffItem*> ItemsOnTheField() {
        std::vector<BuffItem*> items;
        for (const auto& handle : PoolingManager::Instance().buffItemPooler->pooledObjects())
            if (Engine::GameObject* object = handle.Get(); object && object->activeInHierarchy())
                items.push_back(object->GetComponent<BuffItem>());
        return items;
    }
    static KelvaranCharacter& Leader() { return *KelvaranPlayerManager::Instance().linkedCharacter; }
    // A strong party repeating the waves of its stage: no boss fight and no death clears the field.
    void StartOnRepeatedWaves() {
        StartAsVeteran(30, 600);
        BattleManager::Instance().SetBattleRepeatMode(BattleRepeatMode::RepeatMonsterOnly);
    }
};

// The stage battle lies on the nine floor tiles; the level manager drops a pick-up every two
// seconds, showing its kind's icon, and one nobody touches shrinks away after twenty seconds.
TEST_F(Battlefield, PickUpsAppearEveryTwoSecondsAndExpireUntouched) {
    StartOnRepeatedWaves();
    for (const auto& tile : GroundManager::Instance().groundObjArray) {
        ASSERT_TRUE(tile && tile->activeInHierarchy());
        EXPECT_FALSE(tile->GetComponent<Engine::SpriteRenderer>()->sprite.empty());
    }
    ASSERT_TRUE(PlayUntil([] { return !ItemsOnTheField().empty(); }, 3.0)) << "no pick-up was dropped";
    BuffItem* first = ItemsOnTheField().front();
    // Far from the leader nothing collects it.
    first->transform().setPosition(Leader().transform().position() + Engine::Vector2{500.0f, 500.0f});
    EXPECT_EQ(first->gameObject().GetComponent<Engine::SpriteRenderer>()->sprite,
              fmt::format("BuffItem_{:03}", static_cast<int>(first->buffItemType)));
    Play(0.5);
    EXPECT_FLOAT_EQ(first->transform().localScale.x, BuffItem::kShownScale.x) << "the pop-in did not settle";
    Play(4.0);
    EXPECT_GE(ItemsOnTheField().size(), 2u);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // Gone 20.3 s after it came.
    ASSERT_TRUE(PlayUntil([first] { return !first->gameObject().activeSelf(); }, 17.0));
}

// A pick-up dropped beside the leader is touched, pushed away, flies into him and grants its
// effect: the power item puts its five-second timed effect on the stat hub.
TEST_F(Battlefield, APickUpBesideTheLeaderFliesToHimAndGrantsItsEffect) {
    StartOnRepeatedWaves();
    KelvaranLevelManager::Instance().StopBuffItemSpawnRoutine();
    const Engine::Vector2 beside = Leader().transform().position() + Engine::Vector2{0.3f, 0.0f};
    KelvaranLevelManager::Instance().links().createBuffItem(BuffItemType::PowerUp, beside);
    ASSERT_EQ(ItemsOnTheField().size(), 1u);
    BuffItem* item = ItemsOnTheField().front();
    ASSERT_TRUE(PlayUntil([item] { return item->isFlying(); }, 1.0)) << "the leader's touch did not start the flight";
    ASSERT_TRUE(PlayUntil([item] { return !item->gameObject().activeSelf(); }, 3.0)) << "the item never reached the leader";
    const auto& timed = KelvaranSpecManager::Instance().timingBuffDewTimes();
    EXPECT_TRUE(timed.contains(SpecTimingBuffType::BUFF_ITEM_PowerUp)) << "no timed power effect";
}

// A finger on the steering area pauses auto move until it lifts: the joystick passes the area's
// touches on to the touch region.
TEST_F(Battlefield, AFingerOnTheFieldPausesAutoMoveUntilItLifts) {
    StartOnRepeatedWaves();
    BattleManager& battle = BattleManager::Instance();
    ASSERT_TRUE(battle.isAutoMoveOn);
    Engine::GameObject& area = *CanvasManager::Instance().touchControllerObj;
    ASSERT_TRUE(Engine::UIDriver::Press(area));
    Play(0.5);
    EXPECT_TRUE(TouchRegionManager::Instance().isPressed());
    EXPECT_FALSE(battle.isAutoMoveOn);
    Engine::UIDriver::Release(area);
    Frame();
    EXPECT_FALSE(TouchRegionManager::Instance().isPressed());
    EXPECT_TRUE(battle.isAutoMoveOn);
}

}  // namespace
}  // namespace Scenario
