/*
 * Builds the battle's share of the scene and connects the combat, level, skill and pick-up code to
 * the managers it needs. Build runs the steps: pools, cameras and icon holders first, then the
 * brain, the field and the HUD, and last the link tables. While building, managers are fetched
 * from the object tree, because they are still switched off. The lambdas in the tables call
 * Instance() when they run, by which time the managers must be on. Popups are looked up at each
 * use, and a missing one turns the action into nothing.
 */
#include "game/assembly/BattleWiring.h"

#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/FollowCamera2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/Buff.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/combat/KelvaranHealingSystem.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/PlayerSideTemplates.h"
#include "game/combat/SkillLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/common/CharacterStatType.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/live/EventPopup.h"
#include "game/live/RankingPopup.h"
#include "game/live/RatePopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleHud.h"
#include "game/stage/BattleManager.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/BattlefieldSpawner.h"
#include "game/stage/BuffItem.h"
#include "game/stage/DroppingType.h"
#include "game/stage/CameraManager.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/GroundManager.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/stage/UICollectibleObject.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/InterfaceWrapperType.h"
#include "game/ui/KelvaranNotification.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/combat/PopupText.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

using Wrenfold::Tools::WFSimpleObjectPooler;

constexpr int32_t kStageOfferSource = 1;  // ConditionalProductSourceType Stage
constexpr int32_t kFirstPackageRow = 5;   // special-ad row of the first package
// Its unlockProgress decides when the package may be offered, while its purchases are counted
// under the row above. The two constants have to keep naming the same package.
constexpr const char* kFirstPackageProduct = "SPA_005";

// One pool of its own under the pools' object. Free-in-turn pools keep their copies switched on.
WFSimpleObjectPooler& Pool(Engine::Scene& scene, Engine::Transform& parent, const char* name, Engine::Prefab prefab, int size,
                           bool handedOutInTurn) {
    WFSimpleObjectPooler::Settings settings;
    settings.objectToPool = std::move(prefab);
    settings.poolSize = size;
    settings.isActivatedObjects = handedOutInTurn;
    // The settings go in with AddComponent, so they must be complete by this line.
    return scene.CreateGameObject(name, &parent).AddComponent<WFSimpleObjectPooler>(settings);
}

// The renderer and the animator go on first, so both are already present when the Explosion is
// added.
Engine::Prefab ExplosionTemplate() {
    return {"Explosion", [](Engine::GameObject& o) {
                o.AddComponent<Engine::SpriteRenderer>();
                o.AddComponent<Engine::Animator>();
                o.AddComponent<Explosion>();
            }};
}

Engine::Prefab BuffItemTemplate() {
    return {"BuffItem", [](Engine::GameObject& o) {
                o.AddComponent<Engine::SpriteRenderer>();
                // A kinematic body is moved by code and not by gravity or collisions, and the
                // trigger collider below reports overlaps without pushing anything. Together they
                // let a character walk through the item.
                o.AddComponent<Engine::Rigidbody2D>().setBodyType(Engine::RigidbodyType2D::Kinematic);
                o.AddComponent<Engine::CircleCollider2D>().setIsTrigger(true);
                o.AddComponent<BuffItem>();
            },
            false};
}

// Gives an empty string while there is no server manager. The conditional offer and the first
// package pass the result to their popups, which therefore have to accept an empty time.
std::string LastServerTime() { return ServerManager::HasInstance() ? ServerManager::Instance().myLastServerTime : std::string(); }

// The value is the current tutorial index as it stands, with nothing added. The level and battle
// links share this function so that both judge the tutorial's progress alike.
int32_t BasicTutorialCount() { return GuideTutorialManager::Instance().currentBasicTutorialIdx; }

void CheckAndStartMaxSynergyBuff() { KelvaranSynergyManager::Instance().CheckAndStartMaxSynergyBuff(); }

// A manager of the scene being built: still switched off, so Instance() would not find it yet.
template <class T>
T& Built(Engine::Transform& managers) {
    // The true argument includes inactive children. The result is dereferenced unchecked, so the
    // manager must already be somewhere below the managers' object when Build starts.
    return *managers.gameObject().GetComponentInChildren<T>(true);
}

// Translates the combat code's icon kind into the collectible's own, by name and not by number, so
// either enum can be reordered. The return after the switch covers a value outside the four; a new
// icon needs a case here and in KillRewardTarget.
UICollectibleType IconType(KillRewardIcon icon) {
    switch (icon) {
        case KillRewardIcon::Gold: return UICollectibleType::Gold;
        case KillRewardIcon::FarmingChest: return UICollectibleType::FarmingChest;
        case KillRewardIcon::SoulFire: return UICollectibleType::SoulFire;
        case KillRewardIcon::DarkCube: return UICollectibleType::DarkCube;
    }
    return UICollectibleType::Gold;
}

// The HUD element a kill's icon flies to: the counter, or the side drawer's first toggle while the
// drawer that holds the chest and event buttons is shut.
Engine::RectTransform* KillRewardTarget(KillRewardIcon icon) {
    // Passes null through, so a missing HUD object becomes a missing target and not a crash.
    const auto rectOf = [](Engine::GameObject* object) { return object ? &Engine::RectTransform::Of(*object) : nullptr; };
    IconsDrawerManager* drawer = IconsDrawerManager::HasInstance() ? &IconsDrawerManager::Instance() : nullptr;
    // Null without a drawer manager or without its first toggle. The chest and the dark cube fall
    // back to this value, so they can end up with no target at all.
    Engine::RectTransform* shutDrawer = drawer ? rectOf(drawer->drawerToggleButtons[0].Get()) : nullptr;
    const bool drawerOpen = drawer && drawer->isDrawerOpened;
    switch (icon) {
        case KillRewardIcon::Gold:
            return KelvaranPropertyManager::Instance().mainMonetaryRectTransforms[0].Get();
        case KillRewardIcon::FarmingChest: {
            Engine::Button* chest = FarmingManager::HasInstance() ? FarmingManager::Instance().farmingChestButton.Get() : nullptr;
            // With the drawer open and a chest button present, the icon flies to the button. With
            // the drawer shut, or open but without that button, it flies to the toggle. Without a
            // drawer manager the target is null and the icon is not shown.
            return drawerOpen && chest ? rectOf(&chest->gameObject()) : shutDrawer;
        }
        case KillRewardIcon::SoulFire: {
            Engine::Image* fill = SoulWeaponManager::Instance().soulFireButtonFillImage.Get();
            // The soul fire button is looked up regardless of the drawer, and there is no toggle
            // to fall back on.
            return fill ? rectOf(&fill->gameObject()) : nullptr;
        }
        case KillRewardIcon::DarkCube: {
            // The badge belongs to the event popup, so both the popup and its badge have to exist
            // before the drawer's state matters.
            EventPopup* event = KelvaranPopupManager::Find(&KelvaranPopupManager::eventPopup);
            KelvaranNotification* badge = event ? event->mainNotification.Get() : nullptr;
            return drawerOpen && badge ? rectOf(&badge->gameObject()) : shutDrawer;
        }
    }
    return nullptr;
}

}  // namespace

// Expects the managers, the canvases and the UI wrappers to exist already, since their pointers
// are dereferenced here without a test. The store is not used in the building steps; it is passed
// on to the battle manager's services.
void BattleWiring::Build(Engine::Scene& scene, Engine::Transform& managers, CanvasManager& canvases, UIManager& ui,
                         Engine::SettingsStore* settingsStore) {
    BuildPools(scene, managers);
    BuildCameras(scene, managers);
    BuildRewardIconHolders(canvases);
    LinkRewardIcons();
    // Held as references for the rest of the build, because the later steps cannot reach these
    // managers through Instance() yet.
    BattleManager& battle = Built<BattleManager>(managers);
    KelvaranLevelManager& level = Built<KelvaranLevelManager>(managers);
    scene.CreateGameObject("BattleWatch", &managers).AddComponent<BattleWatch>();
    KelvaranPlayerBrain& brain = scene.CreateGameObject("KelvaranPlayerBrain", &managers).AddComponent<KelvaranPlayerBrain>();
    // The touch controller must already carry its joystick: the next step dereferences it to
    // attach the listeners.
    brain.controls.joystick = canvases.touchControllerObj->GetComponent<Engine::TouchJoystick>();
    LinkTouchRegion(*brain.controls.joystick, Built<TouchRegionManager>(managers));
    LinkDamageMeter(ui.interfaceWrapper(InterfaceWrapperType::DPS)->transform(), Built<DealingStatusManager>(managers));
    BuildField(scene, canvases.battlePlane->transform(), battle, Built<KelvaranPlayerManager>(managers));
    BattleHud::Build(ui.interfaceWrapper(InterfaceWrapperType::Progress)->transform(),
                     ui.interfaceWrapper(InterfaceWrapperType::AutoMove)->transform(),
                     ui.interfaceWrapper(InterfaceWrapperType::AutoSkill)->transform(), battle, level);
    // The offline reward and the gold prizes count the enemies of each stage template.
    KelvaranLevelManager::SetStageEnemyCounts(KelvaranAssetManager::Instance().stageEnemyCounts());
    // The link steps from here on each fill a table of their own. What they install reads the
    // managers when called, so filling the tables does not need the managers switched on.
    LinkCombat();
    LinkPlayerSide();
    LinkSkills();
    LinkLevel(level);
    LinkPickUps();
    LinkBattle(battle, settingsStore);
}

// Each pool is an object of its own below the manager's, and the manager keeps a pointer to it.
// The last argument picks the mode: popup texts and explosions are handed out in turn, the other
// five pools are not.
void BattleWiring::BuildPools(Engine::Scene& scene, Engine::Transform& managers) {
    Engine::GameObject& object = scene.CreateGameObject("PoolingManager", &managers);
    PoolingManager& pools = object.AddComponent<PoolingManager>();
    Engine::Transform& parent = object.transform();
    // One copy is enough to start with, since the field has a single leader; the two followers are
    // not pooled but created in BuildField.
    pools.kelvaranCharacterPlayerPooler = &Pool(scene, parent, "PlayerPool", PlayerSideTemplates::Player(), 1, false);
    // Pools grow when every copy is in use; every copy costs a little each frame, so they start small.
    pools.kelvaranCharacterEnemyPooler = &Pool(scene, parent, "EnemyPool", KelvaranCharacterTemplates::Enemy(), 20, false);
    pools.kelvaranCharacterScareCrowPooler =
        &Pool(scene, parent, "ScareCrowPool", KelvaranCharacterTemplates::ScareCrow(), 3, false);
    pools.popupTextPooler = &Pool(scene, parent, "PopupTextPool",
                                  {"PopupText", [](Engine::GameObject& o) { PopupText::BuildPooledText(o); }}, 40, true);
    pools.explosionPooler = &Pool(scene, parent, "ExplosionPool", ExplosionTemplate(), 32, true);
    pools.buffItemPooler = &Pool(scene, parent, "BuffItemPool", BuffItemTemplate(), 10, false);
    pools.uiCollectiblePooler = &Pool(scene, parent, "UICollectiblePool", UICollectibleObject::Template(), 20, false);
}

void BattleWiring::BuildCameras(Engine::Scene& scene, Engine::Transform& managers) {
    CameraManager& cameras = Built<CameraManager>(managers);
    // The battle camera first: the renderer takes the first camera's view for world points.
    Engine::GameObject& battle = scene.CreateGameObject("BattleCamera", &managers);
    battle.setTag("MainCamera");
    // The manager's pointer is set here because SetCameras below dereferences it.
    cameras.mainCamera = &battle.AddComponent<Engine::Camera>();
    battle.AddComponent<Engine::FollowCamera2D>();
    // The UI camera draws the screens and the power-save cover, no world objects.
    Engine::Camera& ui = scene.CreateGameObject("UICamera", &managers).AddComponent<Engine::Camera>();
    // Both operands are bit masks, one made from a layer's name and the other from a layer's
    // number, so they can be joined with a bitwise or. Putting the bare layer number here would
    // select the wrong layers.
    ui.cullingMask = Engine::Layers::GetMask({"UI"}) | Engine::Layers::Bit(PowerSaveManager::DEFAULT_POWER_SAVE_LAYER);
    cameras.uiCamera = &ui;
    // Power save stops the battle camera and lets the UI camera draw only its own screen.
    PowerSaveManager::Instance().SetCameras(*cameras.mainCamera, ui);
}

void BattleWiring::BuildRewardIconHolders(CanvasManager& canvases) {
    Engine::Transform& common = canvases.commonCanvasObj->transform();
    // The in-game holder is created first, which makes it the earlier sibling of the two under the
    // common canvas. Swapping the lines would swap that order.
    canvases.uiInGameParentObjTransform = &Engine::UIFactory::Stretched(common, "UIInGameParentObj").transform();
    canvases.uiParentObjTransform = &Engine::UIFactory::Stretched(common, "UIParentObj").transform();
}

void BattleWiring::LinkRewardIcons() {
    // These links are static, one set for all collectibles, and so are not bound to a particular
    // pooled copy.
    UICollectibleObject::Links& links = UICollectibleObject::links;
    links.farmingChestButtonAnim = []() -> Engine::TweenAnimation* {
        // The manager is tested first, because an icon in flight may land when there is none. The
        // animation is then null, and the text updates below do nothing. The soul fire pair works
        // the same way.
        return FarmingManager::HasInstance() ? FarmingManager::Instance().farmingChestButtonAnim.Get() : nullptr;
    };
    links.updateFarmingChestCountText = [] {
        if (FarmingManager::HasInstance()) FarmingManager::Instance().UpdateFarmingChestCountText();
    };
    links.soulFireButtonAnim = []() -> Engine::TweenAnimation* {
        return SoulWeaponManager::HasInstance() ? SoulWeaponManager::Instance().soulFireButtonAnim.Get() : nullptr;
    };
    links.updateSoulFireText = [] {
        if (SoulWeaponManager::HasInstance()) SoulWeaponManager::Instance().UpdateSoulFireText();
    };
}

void BattleWiring::BuildField(Engine::Scene& scene, Engine::Transform& fieldRoot, BattleManager& battle,
                              KelvaranPlayerManager& player) {
    GroundManager::Build(scene, fieldRoot);
    battle.emotionBubble = &EmotionBubble::Build(scene, &fieldRoot);
    // Cleared first so that a layer's position in the list equals its number. Leftover entries
    // would shift each new layer away from the index it is asked for by.
    battle.hud.fieldLayers.clear();
    // The layers have to be made before the followers, whose parent is one of them. The count must
    // stay above both kPlayerFieldLayer and kEnemyFieldLayer, the two indices this file asks for.
    for (size_t i = 0; i < BattleManager::kFieldLayerCount; ++i) {
        Engine::GameObject& layer = scene.CreateGameObject("FieldLayer" + std::to_string(i), &fieldRoot);
        battle.hud.fieldLayers.emplace_back(&layer.transform());
    }
    // The two followers wait beside the leader's layer; the player manager places them.
    Engine::Transform& playerLayer = *battle.FieldLayer(BattleManager::kPlayerFieldLayer);
    std::vector<KelvaranPartyHero*> followers;
    for (int i = 0; i < 2; ++i) {
        // A fresh prefab on each pass: the suffix is appended to its name, so one prefab shared by
        // both passes would end in "12" the second time instead of "2".
        Engine::Prefab hero = PlayerSideTemplates::PartyHero();
        hero.name += std::to_string(i + 1);
        Engine::GameObject& follower = scene.Instantiate(hero, &playerLayer);
        // The followers start switched off and still get registered with the player manager below,
        // which decides when they appear.
        follower.SetActive(false);
        followers.push_back(follower.GetComponent<KelvaranPartyHero>());
    }
    player.SetPartyHeroes(followers);
}

void BattleWiring::LinkCombat() {
    // Current() returns a shared table that is filled in place, so a slot not assigned here keeps
    // whatever it held before.
    CombatLinks& links = CombatLinks::Current();
    // Like the getters below, this reads the manager at each call, so a stage change shows in the
    // next value without linking again.
    links.currentEnemyHealthBase = [] { return KelvaranLevelManager::Instance().currentEnemyHealthBase; };
    // Takes a change and not a new total, as does the slain count below; passing a total would add
    // it on top of the present count.
    links.modifyEnemyCnt = [](int32_t delta) { KelvaranLevelManager::Instance().ModifyEnemyCnt(delta); };
    links.modifyCurrentSlayedEnemyCnt = [](int32_t delta) { KelvaranLevelManager::Instance().ModifyCurrentSlayedEnemyCnt(delta); };
    links.currentEnemyCnt = [] { return KelvaranLevelManager::Instance().currentEnemyCnt; };
    links.currentGoldBase = [] { return KelvaranLevelManager::Instance().currentGoldBase; };
    links.currentBossGoldBase = [] { return KelvaranLevelManager::Instance().currentBossGoldBase; };
    links.farmingChestLootChance = [] { return KelvaranLevelManager::Instance().FARMING_CHEST_LOOT_CHANCE; };
    links.currentBattleType = [] { return BattleManager::Instance().currentBattleType; };
    links.currentBattleDifficulty = [] { return BattleManager::Instance().currentBattleDifficulty; };
    links.updateBossUI = [](bool isDead) { BattleManager::Instance().UpdateBossUI(isDead); };
    links.isAutoSkillOn = [] { return BattleManager::Instance().isAutoSkillOn; };
    links.isAutoMoveOn = [] { return BattleManager::Instance().isAutoMoveOn; };
    links.isBossUIShown = [] { return BattleManager::Instance().isBossUIShown; };
    links.cameraShakeSmallExplosion = [] { CameraManager::Instance().CameraShake(CameraShakeType::SmallExplosion); };
    links.addDealingAmount = [](DealingType type, int32_t referenceIdx, const BigDecimal& amount) {
        DealingStatusManager::Instance().AddDealingAmount(type, referenceIdx, amount);
    };
    links.setFollowersAlive = [](bool alive) { KelvaranPlayerManager::Instance().SetFollowersAlive(alive); };
    links.setAllPartyHeroShadowColor = [](const Engine::Color& color) {
        KelvaranPlayerManager::Instance().SetAllPartyHeroShadowColor(color);
    };
    links.syncData = SessionCalls::SyncData;
    // From the enemy's place on the field, as the battle camera shows it, to its HUD element.
    links.flyKillRewardIcon = [](KillRewardIcon icon, Engine::Vector2 worldFrom) {
        // The camera, the canvas and the target are gathered afresh for each kill, because the
        // drawer may have been opened or shut since the previous one.
        Engine::Camera* camera = CameraManager::Instance().mainCamera.Get();
        Engine::GameObject* common = CanvasManager::Instance().commonCanvasObj.Get();
        Engine::Canvas* canvas = common ? common->GetComponent<Engine::Canvas>() : nullptr;
        Engine::RectTransform* target = KillRewardTarget(icon);
        // If one of the three is missing, the flight is dropped and nothing else: the reward
        // itself is not granted here.
        if (!camera || !canvas || !target) return;
        // Both ends have to be points on the same canvas. The start is converted from the world
        // through the battle camera, and the end is the HUD element's pivot.
        UICollectibleObject::CreateUICollectible(IconType(icon), Engine::CanvasPoint::FromWorld(*camera, *canvas, worldFrom),
                                                 Engine::CanvasPoint::PivotOf(*target), 0.0f, true, "");
    };
    links.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    links.currentBasicTutorialInnerIdx = [] { return GuideTutorialManager::Instance().currentBasicTutorialInnerIdx; };
    links.routineEventDarkCubes = [](int32_t baseAmount) -> std::optional<mpz_class> {
        // No event gives nullopt and not zero, so the caller can tell "no event is running" from a
        // bonus that comes out as zero.
        if (!RoutineEventManager::HasInstance() || !RoutineEventManager::Instance().isInEvent) return std::nullopt;
        return RoutineEventManager::Instance().GetBonusFactoredAmountStageAndDungeon(baseAmount);
    };
}

void BattleWiring::LinkPlayerSide() {
    PlayerSideLinks& links = PlayerSideLinks::Current();
    // The flag lives in the level manager; this getter and the setter below reach the same place,
    // so the combat code needs no copy of it.
    links.isPlayerBossAwayDoing = [] { return KelvaranLevelManager::Instance().isPlayerBossAwayDoing; };
    links.setPlayerBossAwayDoing = [](bool doing) { KelvaranLevelManager::Instance().SetBossAwayDoing(doing); };
    links.playerFieldLayer = [] { return BattleManager::Instance().FieldLayer(BattleManager::kPlayerFieldLayer); };
    links.resetCameraTargetToPlayer = [] { CameraManager::Instance().ResetTargetToPlayer(); };
}

void BattleWiring::LinkSkills() {
    SkillLinks& links = SkillLinks::Current();
    links.maxSynergyClass = [] { return KelvaranSynergyManager::Instance().maxSynergyClass; };
    links.maxSynergyElem = [] { return KelvaranSynergyManager::Instance().maxSynergyElem; };
    links.skillSetDamageDelta = [](int32_t set) {
        const auto& deltas = KelvaranSkillDockManager::Instance().skillSetDamageDelta;
        // A set outside the list gives 1.0 and not an error. With three entries, set 2 reads the
        // last one, while 3 and -1 both give 1.0. The sign is tested before the cast, since a
        // negative number would become a huge index.
        return set >= 0 && set < static_cast<int32_t>(deltas.size()) ? deltas[static_cast<size_t>(set)] : 1.0;
    };
    links.dockSkill = DockSkill;
    links.equippedSkillIndices = [](SkillType type, int32_t set) {
        return KelvaranSkillDockManager::Instance().GetEquippedSkillIndices(type, set);
    };
    links.canUseBasicSkill = [](int32_t set) { return KelvaranSkillDockManager::Instance().CanUseBasicSkill(set); };
    links.availableActiveSkillNums = [] { return KelvaranSkillDockManager::Instance().AvailableActiveSkillNums(); };
    // The cooldown is triggered and the slot bans below are set on the dock, which also answers
    // whether a skill can be used, so the caster and the dock's buttons work from one state.
    links.triggerCooldown = [](SkillType type, int32_t set, float cooldown) {
        KelvaranSkillDockManager::Instance().TriggerCooldown(type, set, cooldown);
    };
    links.banActiveSkillSlot = [](int32_t set) { KelvaranSkillDockManager::Instance().BanActiveSkillSlot(set); };
    links.unBanActiveSkillSlot = [](int32_t set) { KelvaranSkillDockManager::Instance().UnBanActiveSkillSlot(set); };
}

// Finds a dock skill by kind and index and returns it by value, so changes to the result do not
// reach the dock.
std::optional<KelvaranSkill> BattleWiring::DockSkill(SkillType type, int32_t skillIdx) {
    const auto& lists = KelvaranSkillDockManager::Instance().idleKelvaranSkills;
    // As an unsigned value, a negative kind turns into a very large one, so the single upper test
    // below rejects it too.
    const auto kind = static_cast<size_t>(type);
    // The order of the tests matters: the kind is checked before lists[kind] is read. In a list of
    // 12 skills, index 11 is returned, while 12 and -1 give nullopt.
    if (kind >= lists.size() || skillIdx < 0 || skillIdx >= static_cast<int32_t>(lists[kind].size())) return std::nullopt;
    return lists[kind][static_cast<size_t>(skillIdx)];
}

void BattleWiring::LinkLevel(KelvaranLevelManager& level) {
    // Filled as a local and handed over in one move at the end, unlike the shared tables above, so
    // the level manager does not see a half-filled set.
    KelvaranLevelManager::Links links;
    links.spawnEnemyCharacter = [](CharacterType type, int32_t enemyIndex, Engine::Vector2 pos, int32_t characterLevel,
                                   bool isBossUI, FacingDirection facing) {
        // The parent layer is looked up at each spawn and not captured. Enemies and scarecrows
        // share the enemy layer.
        return BattlefieldSpawner::SpawnEnemy(type, enemyIndex, pos, characterLevel, isBossUI, facing,
                                              BattleManager::Instance().FieldLayer(BattleManager::kEnemyFieldLayer));
    };
    links.spawnScareCrow = [](Engine::Vector2 pos) {
        return BattlefieldSpawner::SpawnScareCrow(pos, BattleManager::Instance().FieldLayer(BattleManager::kEnemyFieldLayer));
    };
    links.resetSkillCooldowns = [] { KelvaranSkillDockManager::Instance().ResetCooldownList(); };
    links.createBuffItem = [](BuffItemType kind, Engine::Vector2 pos) { BuffItem::CreateBuffItem(kind, pos, DroppingType::Static, false); };
    links.basicTutorialCount = BasicTutorialCount;
    links.isTutorialShowing = [] { return GuideTutorialManager::Instance().isTutorialIng(); };
    links.checkAndStartMaxSynergyBuff = CheckAndStartMaxSynergyBuff;
    // May return null when the popup is not registered; the level manager has to test it.
    links.clearGuidePopup = [] { return KelvaranPopupManager::Find(&KelvaranPopupManager::clearGuidePopup); };
    level.SetLinks(std::move(links));
}

void BattleWiring::LinkTouchRegion(Engine::TouchJoystick& joystick, TouchRegionManager& region) {
    // The listeners can outlive the region, so they hold a handle and test it at each event.
    Engine::Handle<TouchRegionManager> target(&region);
    // Turns one of the region's pointer methods into a listener. The inner lambda copies both the
    // handle and the method pointer, as neither local exists any more when an event arrives.
    const auto pass = [target](void (TouchRegionManager::*step)(const Engine::PointerEventData&)) {
        return [target, step](const Engine::PointerEventData& data) {
            if (TouchRegionManager* r = target.Get()) (r->*step)(data);
        };
    };
    // AddListener adds and does not replace, so linking the same joystick twice would forward each
    // event twice.
    joystick.onPointerDown.AddListener(pass(&TouchRegionManager::OnPointerDown));
    joystick.onPointerUp.AddListener(pass(&TouchRegionManager::OnPointerUp));
    joystick.onPointerEnter.AddListener(pass(&TouchRegionManager::OnPointerEnter));
    joystick.onPointerExit.AddListener(pass(&TouchRegionManager::OnPointerExit));
}

void BattleWiring::LinkDamageMeter(Engine::Transform& hud, DealingStatusManager& meter) {
    // The panel is built while the meter is still switched off, which is why the meter is passed
    // in and not looked up.
    DealingStatusManager::BuildPanel(hud, meter);
    // A row opens its source through the footer: a skill in the property popup on its kind's tab,
    // a hero in the roster. The max-element rows name an element, not a hero: the roster just opens.
    meter.services.openSourceDetail = [](DealingType type, int32_t idx) {
        // Picks the footer button: both skill kinds lead to the property popup, and any other kind
        // leads to the roster.
        const bool isSkill = type == DealingType::BasicSkill || type == DealingType::ActiveSkill;
        XPopupButton* footer = XPopupButton::Find(isSkill ? XPopupType::Property : XPopupType::Character);
        if (!footer) return;
        if (!footer->isOpened) footer->OpenPopup();
        // Opening can be refused, so the state is read again after the attempt. Without this test
        // the tab and the detail below would be set on a popup that is not showing.
        if (!footer->isOpened) return;
        if (isSkill) {
            if (PropertyPopup* property = KelvaranPopupManager::Find(&KelvaranPopupManager::propertyPopup)) {
                // The number is carried over unchanged from one enum to the other, so BasicSkill
                // and ActiveSkill must have the same values in DealingType as their tabs have in
                // PropertyType. Renumbering either enum would open the wrong tab.
                const auto kind = static_cast<PropertyType>(static_cast<int32_t>(type));
                // The tab is switched before the detail is shown, so that the detail belongs to
                // the tab in view.
                property->ActivateTab(kind);
                property->DisplayPropertyInfo(kind, idx);
            }
        } else if (type == DealingType::HeroSpecial) {
            if (CharacterSelectPopup* roster = KelvaranPopupManager::Find(&KelvaranPopupManager::characterSelectPopup)) roster->ActivateIndex(idx);
        }
    };
}

void BattleWiring::LinkPickUps() {
    // Looked up at each use because the leader can change between pick-ups. The result may be
    // null, which the services below test for before using it.
    const auto leader = [] { return KelvaranPlayerManager::Instance().linkedCharacter.Get(); };
    BuffItem::Services s;
    // One equipped active skill, drawn among all sets, fires once; without any, every party special.
    s.castSkill = [leader] {
        std::vector<std::pair<int32_t, int32_t>> equipped;  // (set, skill index)
        // Pairs are collected, not sets, so each equipped skill is one entry in the draw. With two
        // skills in set 0 and one in set 1 there are three entries, and set 0 holds two of them.
        for (int32_t set = 0; set < KelvaranSkillDockManager::kSetCount; ++set)
            for (int32_t idx : KelvaranSkillDockManager::Instance().GetEquippedSkillIndices(SkillType::ActiveSkill, set))
                equipped.emplace_back(set, idx);
        // The cast gives null both for a missing leader and for one that is not a player
        // character; either way the party specials below are used.
        auto* player = dynamic_cast<KelvaranCharacterPlayer*>(leader());
        if (!equipped.empty() && player && player->playerSkillCaster) {
            // The list must not be empty here, which the test above ensures. The upper end is the
            // list's size and relies on Range leaving it out: three entries allow the indices 0 to
            // 2.
            const auto [set, idx] = equipped[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(equipped.size())))];
            // The caster may decline, and then control falls through to the party specials, so the
            // pick-up still has an effect.
            if (player->playerSkillCaster->FireOneActiveDockSkill(idx, set)) {
                // The dock's index is not the number in the localization key, so it is mapped
                // first. The mapped number is padded to three digits: 7 gives SKILL_NAME_007.
                const int32_t mapped = KelvaranAssetManager::Instance().GetIdleSkillInfo(SkillType::ActiveSkill, idx).mappedSkillIndex;
                return KelvaranTools::GetLocalizedString("SelectionTitle", fmt::format("SKILL_NAME_{:03}", mapped)) + "!";
            }
        }
        KelvaranPlayerManager::Instance().FireOneTimeHeroSpecialSkills();
        return KelvaranTools::GetLocalizedString("General", "BUFF_ITEM_INFO_CastingSkill_AutoAttack");
    };
    // The leader is both the healer and the target. Half of the maximum is offered whatever the
    // present health is: with a maximum of 900 the heal is 450, even for a leader who has lost
    // 100.
    s.healHalfMaxHealth = [leader] {
        if (KelvaranCharacter* character = leader(); character && character->characterHealth())
            KelvaranHealingSystem::HealTarget(character, character, character->characterHealth()->maxHP() / BigDecimal(2));
    };
    s.addSuperArmorBuff = [leader](const std::string& key, float seconds) {
        KelvaranCharacter* character = leader();
        if (!character || !character->characterAttachmentManager()) return;
        // The stat is carried as a plain number in enumIdx, and buffType tells how to read it, so
        // the two have to be set as a pair.
        const BuffSpec spec{.buffType = BuffType::CharacterStat, .enumIdx = static_cast<int32_t>(CharacterStatType::SuperArmor),
                            .targetIdx = 0, .buffDuration = seconds, .buffValue = 1.0, .isDebuff = false};
        // The buff gets the present time as its start, from which its duration counts, and the
        // pick-up's key as its name.
        character->characterAttachmentManager()->AddBuff(Buff(spec, Engine::Time::time(), key));
    };
    s.showBuffText = [leader](const std::string& text) {
        if (KelvaranCharacter* character = leader()) PopupText::Create(character->transform(), PopupTextType::Buff, text, 2.5f, 1.0f, 5.0f, 0.5f, 2.0f);
    };
    BuffItem::SetServices(std::move(s));
}

void BattleWiring::LinkBattle(BattleManager& battle, Engine::SettingsStore* settingsStore) {
    // Collected in a local and moved into the manager at the end. Services that need a manager
    // look it up when called, so none is captured here.
    BattleManager::Services s;
    s.isFading = [] { return UIManager::Instance().isFading(); };
    s.isInGameFading = [] { return UIManager::Instance().isInGameFading(); };
    // The callback is moved on to the UI manager, which runs it once the screen is dark; the stage
    // can then be changed out of sight.
    s.inGameFadeOut = [](std::function<void()> whenDark) { UIManager::Instance().InGameFadeOut(std::move(whenDark)); };
    s.inGameFadeIn = [](std::function<void()> whenClear) { UIManager::Instance().InGameFadeIn(std::move(whenClear)); };
    // Both toast services take a key of the "General" table and not a finished text; the
    // translation happens here, in the language set at that moment.
    s.showErrorToast = [](std::string_view key) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), ToastType::ERROR);
    };
    s.showInfoToast = [](std::string_view key) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", key), ToastType::INFO);
    };
    s.openNewConditionalOffer = [] {
        ConditionalProductManager& offers = ConditionalProductManager::Instance();
        // Tested first, so that the popup is not opened again when nothing new has been enrolled.
        if (!offers.hasEnrolledNewConditionalProduct) return;
        // An offer a summon enrolled waits for the summon screen to close, which opens it then:
        // over the summon results, its scene would play behind them.
        if (SummonManager::HasInstance() && SummonManager::Instance().IsPopupOpen()) return;
        if (ConditionalProductPopup* popup = KelvaranPopupManager::Find(&KelvaranPopupManager::conditionalProductPopup))
            popup->OpenPopup(LastServerTime());
    };
    s.canOfferFirstPackage = [] {
        // The lookup can fail, so the pointer is tested before its unlockProgress is read in the
        // condition below.
        const Product* product = KelvaranAssetManager::Instance().FindProduct(kFirstPackageProduct);
        // Three conditions must hold: nothing bought in that row yet, the product known, and the
        // best stage at or past its unlock stage. With an unlock stage of 30, a best stage of 30
        // qualifies and 29 does not.
        return PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, kFirstPackageRow) == 0 && product &&
               product->unlockProgress <= KelvaranPlayerManager::Instance().bestStage;
    };
    s.openFirstPackage = [] {
        if (PopupPackagePopup* popup = KelvaranPopupManager::Find(&KelvaranPopupManager::popupPackagePopup))
            popup->OpenPopupByPopupPackageType(0, LastServerTime());
    };
    s.openRatingPrompt = [] {
        if (RatePopup* popup = KelvaranPopupManager::Find(&KelvaranPopupManager::ratePopup)) popup->CheckAndShowRatePopup(RateSource::ReachStage);
    };
    s.enrolStageOffer = [](int32_t step) {
        ConditionalProductManager::Instance().EnrollOneConditionalProductWithGetServerTime(kStageOfferSource, step, true);
    };
    s.openRankings = [] {
        if (RankingPopup* popup = KelvaranPopupManager::Find(&KelvaranPopupManager::rankingPopup)) popup->OpenPopup();
    };
    s.sendStageClearedLog = [](int32_t stage, int64_t soulFire, int64_t traitBefore, int64_t traitNow) {
        if (!KelvaranLogger::HasInstance()) return;
        // The log wants soul fire before and after, but only the later value is passed in, so the
        // earlier one is taken as one less: 12 is logged as 11 and 12. This holds while a cleared
        // stage gives exactly one. The trait values come as a real pair.
        KelvaranLogger::Instance().SendStageClearedLog(std::to_string(stage), std::to_string(soulFire - 1), std::to_string(soulFire),
                                                       std::to_string(traitBefore), std::to_string(traitNow));
    };
    // A static call, so unlike the log above it needs no logger instance.
    s.sendStageAnalytics = [](int32_t bestStage) { KelvaranLogger::SendStageEvent(bestStage); };
    s.openDungeonResult = [](int32_t kind, int32_t level) {
        if (DungeonResultPopup* popup = KelvaranPopupManager::Find(&KelvaranPopupManager::dungeonResultPopup)) popup->OpenResultPopup(kind, level);
    };
    s.resetSkillCooldowns = [] { KelvaranSkillDockManager::Instance().ResetCooldownList(); };
    s.checkAndStartMaxSynergyBuff = CheckAndStartMaxSynergyBuff;
    s.basicTutorialCount = BasicTutorialCount;
    s.dungeonSelectPopup = [] { return KelvaranPopupManager::Find(&KelvaranPopupManager::dungeonSelectPopup); };
    s.clearGuidePopup = [] { return KelvaranPopupManager::Find(&KelvaranPopupManager::clearGuidePopup); };
    s.syncData = SessionCalls::SyncData;
    s.uploadToServer = [] {
        // Without a save manager both uploads are skipped silently, and the battle manager is not
        // told.
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().UploadToServer();
    };
    s.uploadToServerAllData = [] {
        if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().UploadToServerAllData();
    };
    // An empty key stands for no server manager, so the battle manager has to cope with an empty
    // key.
    s.getAccountKey = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
    // Passed on as a plain pointer, so the store has to outlive the battle manager's use of it.
    s.settingsStore = settingsStore;
    battle.SetServices(std::move(s));
}

}  // namespace Kelvaran::Core
