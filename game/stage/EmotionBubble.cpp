/*
 * Moves one bubble object from character to character instead of making a new one per emotion.
 * Build leaves it hidden, PlayEmotionBubble hangs it on a target and swaps its sprite library to
 * choose the icon, and DisableObject hides it again, still under its last parent.
 */
#include "game/stage/EmotionBubble.h"

#include <fmt/format.h>

#include "engine/animation/SpriteResolver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"

namespace Kelvaran::Core {

EmotionBubble& EmotionBubble::Build(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::GameObject& object = scene.CreateGameObject("EmotionBubble", parent);
    EmotionBubble& bubble = object.AddComponent<EmotionBubble>();
    bubble.spriteLibrary = &object.AddComponent<Engine::SpriteLibrary>();
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.sortingLayerName = "FrontExplosion";
    object.AddComponent<Engine::SpriteResolver>().SetCategoryAndLabel("Idle", "Cut_0");
    object.SetActive(false);
    return bubble;
}

void EmotionBubble::ShowOver(Engine::Transform* target) {
    // Without a player to fall back on, the target stays null and the bubble is shown all the
    // same.
    if (!target && KelvaranPlayerManager::HasInstance())
        if (KelvaranCharacter* player = KelvaranPlayerManager::Instance().linkedCharacter.Get()) target = &player->transform();
    transform().SetParent(target);
    // Set after the parent, so the offset counts from the new target.
    transform().localPosition = kOffset;
    gameObject().SetActive(true);
}

void EmotionBubble::PlayEmotionBubble(EmotionBubbleType type, Engine::Transform* target) {
    ShowOver(target);
    // The type is padded to three digits: Question (1) loads "EmotionBubbleIcon_001".
    CharacterSpriteSets::SetLibrary(spriteLibrary.Get(), fmt::format("{}{:03}", kLibraryPrefix, static_cast<int>(type)));
}

void EmotionBubble::DisableObject() { gameObject().SetActive(false); }

}  // namespace Kelvaran::Core
