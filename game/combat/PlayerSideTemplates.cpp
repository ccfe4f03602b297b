#include "game/combat/PlayerSideTemplates.h"

#include <stdexcept>
#include <string>

#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/KelvaranCharacterAttachmentManagerPlayer.h"
#include "game/combat/KelvaranCharacterHealthPlayer.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterStatManagerPlayer.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    return parent.scene().CreateGameObject(name, &parent.transform());
}

Engine::CircleCollider2D& Area(Engine::GameObject& parent, const char* name, float radius) {
    auto& collider = Child(parent, name).AddComponent<Engine::CircleCollider2D>();
    collider.setIsTrigger(true);
    collider.setRadius(radius);
    return collider;
}

// Every hero body runs on the one hero controller.
void UseHeroController(Engine::Animator& animator) {
    try {
        const AnimatorControllerAsset& asset = KelvaranAssetManager::Instance().GetAnimatorController("CHAMP_Main");
        if (auto controller = CharacterAnimatorControllers::Get(asset)) animator.SetController(std::move(controller));
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError(std::string("No hero animator controller \"CHAMP_Main\": ") + error.what());
    }
}

}  // namespace

Engine::Prefab PlayerSideTemplates::Player() { return {"KelvaranCharacterPlayer", &BuildPlayer, true}; }

Engine::Prefab PlayerSideTemplates::PartyHero() { return {"KelvaranPartyHero", &BuildPartyHero, true}; }

void PlayerSideTemplates::BuildPlayer(Engine::GameObject& object) {
    auto& root = object.AddComponent<KelvaranCharacterPlayer>();
    auto& health = object.AddComponent<KelvaranCharacterHealthPlayer>();
    object.AddComponent<KelvaranCharacterMovementPlayer>();
    object.AddComponent<KelvaranCharacterStatManagerPlayer>();
    object.AddComponent<KelvaranCharacterAttachmentManagerPlayer>();
    KelvaranCharacterTemplates::BuildCommonParts(object);
    if (auto* body = root.model->GetComponent<Engine::Animator>()) UseHeroController(*body);

    Engine::GameObject& wing = Child(*root.model, "Wing");
    root.wingSpriteRenderer = &wing.AddComponent<Engine::SpriteRenderer>();
    root.wingSpriteLibrary = &wing.AddComponent<Engine::SpriteLibrary>();
    root.wingAnimator = &wing.AddComponent<Engine::Animator>();
    wing.SetActive(false);
    health.wingSpriteRenderer = root.wingSpriteRenderer;

    root.spotlightRenderer = &Child(object, "Spotlight").AddComponent<Engine::SpriteRenderer>();
    root.enemyCognitiveAreaCollider = &Area(object, "EnemyCognitiveArea", kEnemyCognitiveRadius);
    root.collectingAreaCollider = &Area(object, "CollectingArea", kCollectingRadius);

    Engine::GameObject& bar = Child(object, "HpBar");
    health.hpBarTransform = &bar.transform();
    health.currentBarBackground = &Child(bar, "Background").AddComponent<Engine::SpriteRenderer>();
    health.currentBarFill = &Child(bar, "Fill").AddComponent<Engine::SpriteRenderer>();

    Engine::GameObject& aura = Child(object, "ClassSynergyAura");
    aura.AddComponent<Engine::SpriteRenderer>();
    aura.AddComponent<Engine::Animator>();
    aura.SetActive(false);
    root.classSynergyBuffAnim = &aura;

    Engine::GameObject& icons = Child(object, "TimingBuffIcons");
    for (int i = 0; i < kTimingBuffIconCount; ++i) {
        Engine::GameObject& icon = Child(icons, ("TimingBuffIcon_" + std::to_string(i)).c_str());
        root.specTimingBuffIconWrappers.push_back(&icon);
        root.specTimingBuffIconFillImages.push_back(&Child(icon, "Fill").AddComponent<Engine::Image>());
        icon.SetActive(false);
    }
}

void PlayerSideTemplates::BuildPartyHero(Engine::GameObject& object) {
    auto& hero = object.AddComponent<KelvaranPartyHero>();
    hero.heroRigidBody = &object.AddComponent<Engine::Rigidbody2D>();
    Engine::GameObject& model = Child(object, "Model");
    hero.model = &model;
    hero.spriteRenderer = &model.AddComponent<Engine::SpriteRenderer>();
    hero.spriteLibrary = &model.AddComponent<Engine::SpriteLibrary>();
    hero.heroAnimator = &model.AddComponent<Engine::Animator>();
    UseHeroController(*hero.heroAnimator);
    Engine::GameObject& wing = Child(model, "Wing");
    hero.wingSpriteRenderer = &wing.AddComponent<Engine::SpriteRenderer>();
    hero.wingSpriteLibrary = &wing.AddComponent<Engine::SpriteLibrary>();
    hero.wingAnimator = &wing.AddComponent<Engine::Animator>();
    wing.SetActive(false);
    Engine::GameObject& bottom = Child(object, "Bottom");
    hero.characterBottomSpriteRenderer = &bottom.AddComponent<Engine::SpriteRenderer>();
    hero.characterBottomSpriteRenderer->color = Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    hero.spotlightRenderer = &Child(object, "Spotlight").AddComponent<Engine::SpriteRenderer>();
    hero.enemyCognitiveAreaCollider = &Area(object, "EnemyCognitiveArea", kEnemyCognitiveRadius);
}

}  // namespace Kelvaran::Core
