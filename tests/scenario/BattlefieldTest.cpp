#include "DungeonScenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/FollowCamera2D.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CanvasManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/stage/BuffItem.h"
#include "game/stage/CameraManager.h"
#include "game/stage/DealingStatusIndex.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/GroundManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/stage/UICollectibleObject.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Battlefield : public DungeonScenario {
protected:
    // The pool's objects in use.
    template <class T>
    static std::vector<T*> InUse(const Engine::Handle<Wrenfold::Tools::WFSimpleObjectPooler>& pool) {
        std::vector<T*> found;
        for (const auto& handle : pool->pooledObjects())
            if (Engine::GameObject* object = handle.Get(); object && object->activeInHierarchy()) found.push_back(object->GetComponent<T>());
        return found;
    }
    static std::vector<BuffItem*> ItemsOnTheField() { return InUse<BuffItem>(PoolingManager::Instance().buffItemPooler); }
    static std::vector<UICollectibleObject*> FlyingIcons() {
        return InUse<UICollectibleObject>(PoolingManager::Instance().uiCollectiblePooler);
    }
    static KelvaranCharacter& Leader() { return *KelvaranPlayerManager::Instance().linkedCharacter; }
    // Where the battle camera shows a world point on the common canvas.
    static Engine::Vector2 OnCanvas(Engine::Vector2 world) {
        return Engine::CanvasPoint::FromWorld(*CameraManager::Instance().mainCamera,
                                              *CanvasManager::Instance().commonCanvasObj->GetComponent<Engine::Canvas>(), world);
    }
    static float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // World units from a point to the nearest slain enemy on the field.
    static float NearestSlainEnemy(Engine::Vector2 world) {
        float nearest = 1e9f;
        for (const KelvaranCharacter* enemy : InUse<KelvaranCharacter>(PoolingManager::Instance().kelvaranCharacterEnemyPooler))
            if (const KelvaranCharacterHealth* health = enemy->characterHealth(); health && health->isDead)
                nearest = std::min(nearest, Distance(enemy->transform().position(), world));
        return nearest;
    }
    // A link of the game watched by a test, given back to the game when the test ends.
    template <class Link>
    struct RestoreOnExit {
        Link& link;
        Link saved;
        ~RestoreOnExit() { link = saved; }
    };
    static Engine::GameObject& HudWidget(const std::string& name) {
        return Engine::UIDriver::Require(UIManager::Instance().gameObject(), name);
    }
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
    ASSERT_TRUE(Engine::UIDriver::PressAt(area, Engine::UIDriver::CenterOf(area))) << Engine::UIDriver::LastRefusal();
    Play(0.5);
    EXPECT_TRUE(TouchRegionManager::Instance().isPressed());
    EXPECT_FALSE(battle.isAutoMoveOn);
    Engine::UIDriver::Release(area);
    Frame();
    EXPECT_FALSE(TouchRegionManager::Instance().isPressed());
    EXPECT_TRUE(battle.isAutoMoveOn);
}


// When the stage boss comes in the camera leaves the leader, glides onto the battle plane, closes
// in and shakes; once the boss stands it glides back onto the leader and zooms out to the battle's
// view.
TEST_F(Battlefield, TheBossArrivalTurnsTheCameraToTheBattlePlaneAndBackToTheLeader) {
    StartInBattle();
    CameraManager& cameras = CameraManager::Instance();
    const Engine::Camera& camera = *cameras.mainCamera;
    ASSERT_TRUE(PlayUntil([] { return KelvaranLevelManager::Instance().isStageBossTried; }, 120.0)) << "no boss came";
    const Engine::Vector2 plane = CanvasManager::Instance().battlePlane->transform().position();
    EXPECT_EQ(cameras.cameraTargetCount(), 1u);
    Play(0.8);
    // The follow rig smooths the camera's moves, so it settles within a little of its mark.
    EXPECT_GT(Distance(Leader().transform().position(), plane), 2.0f) << "the leader did not run out";
    EXPECT_LT(Distance(camera.transform().position(), plane), 0.2f) << "not on the battle plane";
    EXPECT_LT(cameras.contentHeight, 30.0f) << "not closing in";
    EXPECT_EQ(cameras.lastShake, CameraShakeType::BossSpawn);
    Play(1.9);
    const auto& followed = camera.gameObject().GetComponent<Engine::FollowCamera2D>()->cameraTargets();
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed.front().transform.Get(), &Leader().transform()) << "not following the leader again";
    // A step behind the running leader at most.
    EXPECT_LT(Distance(camera.transform().position(), Leader().transform().position()), 1.5f) << "not back on the leader";
    ASSERT_TRUE(PlayUntil([&cameras] { return !cameras.isZooming(); }, 4.0));
    EXPECT_FLOAT_EQ(cameras.contentHeight, 30.0f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 15.0f);
}

// A cleared stage makes the leader smile: the amused bubble stands over his head, drawn with its
// own icon, and is gone a moment later.
TEST_F(Battlefield, AClearedStageShowsTheAmusedBubbleOverTheLeader) {
    StartAsVeteran(30, 600);
    BattleManager& battle = BattleManager::Instance();
    ASSERT_TRUE(PlayUntil([&battle] { return battle.emotionBubbleType.has_value(); }, 120.0)) << "no stage was cleared";
    EXPECT_EQ(*battle.emotionBubbleType, EmotionBubbleType::Amused);
    ASSERT_TRUE(battle.emotionBubble);
    Engine::GameObject& bubble = battle.emotionBubble->gameObject();
    Play(0.1);  // the icon is resolved from the bubble's sprite set in a late update
    EXPECT_TRUE(bubble.activeInHierarchy());
    EXPECT_EQ(bubble.transform().parent(), &Leader().transform());
    EXPECT_EQ(bubble.GetComponent<Engine::SpriteRenderer>()->sprite, "EmotionBubbleIcon_002/Idle/Cut_0");
    Play(1.0);
    EXPECT_FALSE(bubble.activeInHierarchy());
}

// The party's kills send gold icons from the slain enemy's place on the field, as the battle camera
// shows it: each backs away from the HUD gold counter, then flies into it and is gone, and the
// counter bounces; the gold itself was counted at the kill.
TEST_F(Battlefield, AKillsGoldIconFliesFromTheEnemyIntoTheGoldCounter) {
    StartOnRepeatedWaves();
    struct Sent {
        UICollectibleObject* icon;
        Engine::Vector2 start;     // where the icon was placed
        Engine::Vector2 expected;  // the enemy's place through the battle camera at that moment
        float nearestDeadEnemy;    // world units from the enemy's place to a slain enemy
        mpz_class goldAtKill;
    };
    std::vector<Sent> sent;
    auto& flyLink = CombatLinks::Current().flyKillRewardIcon;
    const auto game = flyLink;
    RestoreOnExit<std::remove_reference_t<decltype(flyLink)>> restore{flyLink, game};
    flyLink = [&sent, game](KillRewardIcon kind, Engine::Vector2 worldFrom) {
        const std::vector<UICollectibleObject*> before = FlyingIcons();
        game(kind, worldFrom);
        if (kind != KillRewardIcon::Gold) return;
        for (UICollectibleObject* icon : FlyingIcons())
            if (std::find(before.begin(), before.end(), icon) == before.end())
                sent.push_back({icon, icon->canvasPosition(), OnCanvas(worldFrom), NearestSlainEnemy(worldFrom),
                                KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold)});
    };
    const mpz_class goldBefore = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold);
    ASSERT_TRUE(PlayUntil([&sent] { return !sent.empty(); }, 20.0)) << "no kill sent a gold icon";
    const Sent first = sent.front();
    EXPECT_GT(first.goldAtKill, goldBefore) << "the gold is granted at the kill, before the icon flies";
    EXPECT_NEAR(Distance(first.start, first.expected), 0.0f, 1e-2f) << "the icon did not start at the enemy's place";
    EXPECT_LT(first.nearestDeadEnemy, 1e-3f) << "the place is no slain enemy's";
    const Engine::Vector2 target = Engine::CanvasPoint::PivotOf(*KelvaranPropertyManager::Instance().mainMonetaryRectTransforms[0]);
    UICollectibleObject* icon = first.icon;
    EXPECT_NEAR(Distance(icon->targetPos(), target), 0.0f, 1e-3f);

    float farthest = Distance(first.start, target);
    int frames = 0;
    while (icon->gameObject().activeSelf() && frames++ < 600) {
        Frame();
        if (icon->gameObject().activeSelf()) farthest = std::max(farthest, Distance(icon->canvasPosition(), target));
    }
    ASSERT_FALSE(icon->gameObject().activeSelf()) << "the icon never reached the counter";
    EXPECT_GT(farthest, Distance(first.start, target) + 100.0f) << "it did not back away first";
    EXPECT_NEAR(Distance(icon->canvasPosition(), target), 0.0f, 1e-3f) << "it did not land on the counter";
    EXPECT_GT(frames, 20);
    EXPECT_TRUE(KelvaranPropertyManager::Instance().mainMonetaryAnims[0]->IsPlaying()) << "the counter did not bounce";
}

// The damage meter on the battle screen: unfolded and reset by its buttons, it sums each source's
// hits of the stretch since the reset in its row, its rows add up to the damage dealt, the damage
// per second is that sum over the whole seconds on its clock, and the top row opens its source.
TEST_F(Battlefield, TheDamageMeterSumsTheDamageDealtPerSourceAndPerSecond) {
    StartOnRepeatedWaves();
    DealingStatusManager& meter = DealingStatusManager::Instance();
    ASSERT_TRUE(Tap(HudWidget("ExpandButton")));
    EXPECT_TRUE(meter.isExpanded());
    std::map<std::pair<DealingType, int32_t>, BigDecimal> dealt;
    BigDecimal total = BigDecimal::Zero();
    // Every hit the damage rules report to the meter, also summed here; the game's link restored after.
    auto& meterLink = CombatLinks::Current().addDealingAmount;
    const auto game = meterLink;
    RestoreOnExit<std::remove_reference_t<decltype(meterLink)>> restore{meterLink, game};
    meterLink = [&, game](DealingType type, int32_t idx, const BigDecimal& amount) {
        auto [row, added] = dealt.try_emplace({type, idx}, BigDecimal::Zero());
        row->second = row->second + amount;
        total = total + amount;
        game(type, idx, amount);
    };
    ASSERT_TRUE(Tap(HudWidget("ResetButton")));
    // What landed in the tap's frame after the reset counts for the meter too.
    dealt.clear();
    total = meter.GetTotalDamage();
    for (DealingType type : {DealingType::BasicSkill, DealingType::ActiveSkill, DealingType::HeroSpecial, DealingType::MaxElemSkill})
        for (int32_t idx = 1; idx <= DealingStatusManager::kSourceCounts[static_cast<size_t>(type)]; ++idx)
            if (meter.GetDealingAmount(type, idx) > BigDecimal::Zero()) dealt[{type, idx}] = meter.GetDealingAmount(type, idx);
    Play(9.0);
    // The next whole second on the clock: the texts are written with the sum of that moment.
    const std::string shownBefore = meter.timeElapsedText->text;
    BigDecimal totalBefore = total;
    ASSERT_TRUE(PlayUntil([&] {
        if (meter.timeElapsedText->text != shownBefore) return true;
        totalBefore = total;
        return false;
    }, 2.0));
    const std::string clock = meter.timeElapsedText->text;
    ASSERT_EQ(clock.substr(0, 6), "00:00:");
    const int64_t seconds = std::stoll(clock.substr(6));
    EXPECT_GE(seconds, 9);
    ASSERT_GT(total, BigDecimal::Zero()) << "the party dealt no damage";
    const auto perSecond = [seconds](const BigDecimal& sum) {
        return KelvaranTools::GetLocalizedString("General", "PER_SEC", (sum / BigDecimal(seconds)).ToStringCompressed());
    };
    EXPECT_TRUE(meter.dpsText->text == perSecond(totalBefore) || meter.dpsText->text == perSecond(total))
        << meter.dpsText->text << " is not " << perSecond(total);

    EXPECT_EQ(meter.GetTotalDamage().ToStringCompressed(), total.ToStringCompressed());
    EXPECT_NEAR(meter.GetTotalDamage().ToDouble(), total.ToDouble(), total.ToDouble() * 1e-9);
    std::vector<const DealingStatusIndex*> shown;
    for (const auto& [source, amount] : dealt) {
        const DealingStatusIndex* row = meter.Row(source.first, source.second);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->dealingAmount.ToDouble(), amount.ToDouble(), amount.ToDouble() * 1e-9);
        if (amount > BigDecimal::Zero()) {
            EXPECT_TRUE(row->gameObject().activeSelf());
            shown.push_back(row);
        }
    }
    ASSERT_FALSE(shown.empty());
    std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i - 1]->dealingAmount.ToDouble(), shown[i]->dealingAmount.ToDouble()) << "rows out of order at " << i;
    EXPECT_EQ(shown.front()->transform().GetSiblingIndex(), 0);

    // The top row opens its source's screen through the footer.
    const DealingStatusIndex& top = *shown.front();
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(top.gameObject(), "IconButton")));
    if (top.dealingType == DealingType::BasicSkill || top.dealingType == DealingType::ActiveSkill) {
        EXPECT_TRUE(PlayUntil([] { return KelvaranPopupManager::Instance().propertyPopup->isOpen(); }, 2.0));
    } else {
        EXPECT_TRUE(PlayUntil([] { return KelvaranPopupManager::Instance().characterSelectPopup->isOpen(); }, 2.0));
    }
}

}  // namespace
}  // namespace Scenario
