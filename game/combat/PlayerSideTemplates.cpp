/*
 * Builds the leader and the followers in code, as trees of child objects with their components.
 * Player and PartyHero wrap the build functions as prefabs; each build function makes the body
 * first and then the mind. While building, every part that other code needs later is stored as a
 * pointer in a field of the character, health, caster, special or brain component, so those
 * components needn't search the tree by name. The small helpers at the top make the child objects,
 * trigger circles and enemy sensors that both figures share.
 */
#include "game/combat/PlayerSideTemplates.h"

#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "game/combat/AnimationEventTriggerOverrider.h"
#include "game/combat/AnimatorEventManager.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/KelvaranAIBrainPlayer.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterAttachmentManagerPlayer.h"
#include "game/combat/KelvaranCharacterHealthPlayer.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterStatManagerPlayer.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPartyHeroSkillCaster.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

// The child is created in the parent's own scene and hangs under its transform, so it moves with
// the figure.
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

// The circle gets a child object of its own, which lets Sensor change its layer without touching
// the figure's. As a trigger it reports overlaps and pushes nothing away.
Engine::CircleCollider2D& Area(Engine::GameObject& parent, const char* name, float radius) {
    auto& collider = Child(parent, name).AddComponent<Engine::CircleCollider2D>();
    collider.setIsTrigger(true);
    collider.setRadius(radius);
    return collider;
}

// A circle that sees enemy bodies only.
Engine::CircleCollider2D& Sensor(Engine::GameObject& parent, const char* name, float radius) {
    Engine::CircleCollider2D& circle = Area(parent, name, radius);
    // A negative layer number is not applied; the circle then keeps the layer its object was
    // created with.
    if (const int32_t layer = CombatLayers::EnemySensor(); layer >= 0) circle.gameObject().setLayer(layer);
    return circle;
}

// Every hero body runs on the one hero controller.
void UseHeroController(Engine::Animator& animator) {
    // A missing asset must not break the build: the out_of_range error is logged and the figure is
    // finished without this controller. Other kinds of exception still pass through to the caller.
    try {
        const AnimatorControllerAsset& asset = KelvaranAssetManager::Instance().GetAnimatorController("CHAMP_Main");
        // An asset that yields no controller is passed over without a log entry, and the animator
        // stays as it was.
        if (auto controller = CharacterAnimatorControllers::Get(asset)) animator.SetController(std::move(controller));
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError(std::string("No hero animator controller \"CHAMP_Main\": ") + error.what());
    }
}

}  // namespace

Engine::Prefab PlayerSideTemplates::Player() { return {"KelvaranCharacterPlayer", &BuildPlayer, true}; }

Engine::Prefab PlayerSideTemplates::PartyHero() { return {"KelvaranPartyHero", &BuildPartyHero, true}; }

void PlayerSideTemplates::BuildPlayer(Engine::GameObject& object) {
    BuildPlayerBody(object);
    BuildPlayerMind(object);
}

void PlayerSideTemplates::BuildPartyHero(Engine::GameObject& object) {
    BuildPartyHeroBody(object);
    BuildPartyHeroMind(object);
}

void PlayerSideTemplates::BuildPlayerBody(Engine::GameObject& object) {
    auto& root = object.AddComponent<KelvaranCharacterPlayer>();
    auto& health = object.AddComponent<KelvaranCharacterHealthPlayer>();
    object.AddComponent<KelvaranCharacterMovementPlayer>();
    object.AddComponent<KelvaranCharacterStatManagerPlayer>();
    object.AddComponent<KelvaranCharacterAttachmentManagerPlayer>();
    // The common parts have to be built before the lines below, which use root.model without a
    // null check.
    KelvaranCharacterTemplates::BuildCommonParts(object);
    if (auto* body = root.model->GetComponent<Engine::Animator>()) UseHeroController(*body);
    // Sits on the model, the same object as the body's animator, whose events it relays.
    root.model->AddComponent<AnimatorEventManager>();

    // The wing hangs under the model rather than the root, so it follows whatever moves or scales
    // the model. It starts switched off.
    Engine::GameObject& wing = Child(*root.model, "Wing");
    root.wingSpriteRenderer = &wing.AddComponent<Engine::SpriteRenderer>();
    root.wingSpriteLibrary = &wing.AddComponent<Engine::SpriteLibrary>();
    root.wingAnimator = &wing.AddComponent<Engine::Animator>();
    wing.SetActive(false);
    // Health and character point at the same wing renderer, so a change made through one shows for
    // both.
    health.wingSpriteRenderer = root.wingSpriteRenderer;

    root.spotlightRenderer = &Child(object, "Spotlight").AddComponent<Engine::SpriteRenderer>();
    root.enemyCognitiveAreaCollider = &Sensor(object, "EnemyCognitiveArea", kEnemyCognitiveRadius);
    // Made with Area, not Sensor, so this circle keeps its default layer and isn't limited to
    // enemy bodies.
    root.collectingAreaCollider = &Area(object, "CollectingArea", kCollectingRadius);

    Engine::GameObject& bar = Child(object, "HpBar");
    // Health gets the transform of the whole bar, background included; the special gauge hands
    // over its fill alone.
    health.hpBarTransform = &bar.transform();
    health.currentBarBackground = &Child(bar, "Background").AddComponent<Engine::SpriteRenderer>();
    health.currentBarFill = &Child(bar, "Fill").AddComponent<Engine::SpriteRenderer>();

    Engine::GameObject& aura = Child(object, "ClassSynergyAura");
    aura.AddComponent<Engine::SpriteRenderer>();
    aura.AddComponent<Engine::Animator>();
    aura.SetActive(false);
    // The character keeps the aura's object, not its components, and the object is off until
    // something activates it.
    root.classSynergyBuffAnim = &aura;

    Engine::GameObject& icons = Child(object, "TimingBuffIcons");
    // Both lists grow in the same pass, so entry i of each belongs to the same icon. The fill is a
    // child of its icon, so switching the icon off hides both.
    for (int i = 0; i < kTimingBuffIconCount; ++i) {
        Engine::GameObject& icon = Child(icons, ("TimingBuffIcon_" + std::to_string(i)).c_str());
        root.specTimingBuffIconWrappers.push_back(&icon);
        root.specTimingBuffIconFillImages.push_back(&Child(icon, "Fill").AddComponent<Engine::Image>());
        icon.SetActive(false);
    }
}

void PlayerSideTemplates::BuildPlayerMind(Engine::GameObject& object) {
    auto& caster = object.AddComponent<KelvaranPlayerSkillCaster>();
    // The order of these names sets the index in bulletEmittersWrapperObj: 0 is the basic holder,
    // 1 the active one.
    const char* holders[2] = {"BasicSkillEmitters", "ActiveSkillEmitters"};
    for (size_t kind = 0; kind < 2; ++kind) {
        Engine::GameObject& holder = Child(object, holders[kind]);
        // Emitters are added in number order, so under a fresh holder child i is BulletEmitter_i.
        // The caster is given just the holder and must reach the emitters through it; the two
        // holders have 50 between them.
        for (int i = 0; i < kDockEmitterCount; ++i)
            Child(holder, ("BulletEmitter_" + std::to_string(i)).c_str()).AddComponent<KelvaranBulletEmitter>();
        caster.bulletEmittersWrapperObj[kind] = &holder;
    }
    caster.specialSkillBulletEmitter = &Child(object, "SpecialSkillEmitter").AddComponent<KelvaranBulletEmitter>();
    caster.maxElemSkillBulletEmitter = &Child(object, "MaxElemSkillEmitter").AddComponent<KelvaranBulletEmitter>();
    Engine::GameObject& arrow = Child(object, "DirectionIndicator");
    arrow.AddComponent<Engine::SpriteRenderer>();
    arrow.SetActive(false);
    caster.directionIndicator = &arrow;

    // The special must exist before its gauge, because BuildSpecialGauge looks it up on the object
    // and uses it unchecked.
    object.AddComponent<KelvaranHeroSpecial>();
    BuildSpecialGauge(object);

    auto& brain = object.AddComponent<KelvaranAIBrainPlayer>();
    // Three of the brain's circles grow from this smallest radius: the waiting and body circles
    // add their margins to it, so they keep their distance from the shortest one if it changes.
    // The whole-range circle has a fixed radius.
    const float r = KelvaranAIBrainPlayer::kMinSensorRadius;
    brain.shortestRangeCollider = &Sensor(object, "ShortestRange", r);
    brain.shortestRangeWaitingCollider = &Sensor(object, "ShortestRangeWaiting", r + KelvaranAIBrainPlayer::kWaitingMargin);
    brain.wholeRangeCollider = &Sensor(object, "WholeRange", kWholeRangeRadius);
    brain.shortBodyCollider = &Sensor(object, "ShortBody", r + KelvaranAIBrainPlayer::kBodyMargin);
}

void PlayerSideTemplates::BuildSpecialGauge(Engine::GameObject& object) {
    auto* special = object.GetComponent<KelvaranHeroSpecial>();
    Engine::GameObject& bar = Child(object, "SpecialBar");
    special->currentBarBackground = &Child(bar, "Background").AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& fill = Child(bar, "Fill");
    special->currentBarFill = &fill.AddComponent<Engine::SpriteRenderer>();
    // The fill's own transform is the one stored, so scaling it leaves the background at full
    // size.
    special->spBarTransform = &fill.transform();
    // An x scale of 0 gives the fill no width, so the gauge starts empty; the y scale of 1 keeps
    // its height.
    fill.transform().localScale = {0.0f, 1.0f};
}

// The same order holds as for the leader: first the special, then the gauge that fills in its
// fields.
void PlayerSideTemplates::BuildPartyHeroMind(Engine::GameObject& object) {
    object.AddComponent<KelvaranHeroSpecial>();
    BuildSpecialGauge(object);
    auto& caster = object.AddComponent<KelvaranPartyHeroSkillCaster>();
    caster.bulletEmitter = &Child(object, "SpecialSkillEmitter").AddComponent<KelvaranBulletEmitter>();
}

void PlayerSideTemplates::BuildPartyHeroBody(Engine::GameObject& object) {
    auto& hero = object.AddComponent<KelvaranPartyHero>();
    // The rigid body sits on the root, so the model, bottom, spotlight and sensor children are
    // carried along by its movement.
    hero.heroRigidBody = &object.AddComponent<Engine::Rigidbody2D>();
    Engine::GameObject& model = Child(object, "Model");
    hero.model = &model;
    hero.spriteRenderer = &model.AddComponent<Engine::SpriteRenderer>();
    hero.spriteLibrary = &model.AddComponent<Engine::SpriteLibrary>();
    hero.heroAnimator = &model.AddComponent<Engine::Animator>();
    UseHeroController(*hero.heroAnimator);
    // The follower's model gets this component where the leader's gets AnimatorEventManager.
    model.AddComponent<AnimationEventTriggerOverrider>();
    Engine::GameObject& wing = Child(model, "Wing");
    hero.wingSpriteRenderer = &wing.AddComponent<Engine::SpriteRenderer>();
    hero.wingSpriteLibrary = &wing.AddComponent<Engine::SpriteLibrary>();
    hero.wingAnimator = &wing.AddComponent<Engine::Animator>();
    wing.SetActive(false);
    Engine::GameObject& bottom = Child(object, "Bottom");
    hero.characterBottomSpriteRenderer = &bottom.AddComponent<Engine::SpriteRenderer>();
    // Opaque black tints the sprite to a plain dark shape, whatever its own colours are.
    hero.characterBottomSpriteRenderer->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    hero.spotlightRenderer = &Child(object, "Spotlight").AddComponent<Engine::SpriteRenderer>();
    hero.enemyCognitiveAreaCollider = &Sensor(object, "EnemyCognitiveArea", kEnemyCognitiveRadius);
}

}  // namespace Kelvaran::Core
