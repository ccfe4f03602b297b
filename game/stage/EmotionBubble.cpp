#include "game/stage/EmotionBubble.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"

namespace Kelvaran::Core {

void EmotionBubble::ShowOver(Engine::Transform* target) {
    if (!target && KelvaranPlayerManager::HasInstance())
        if (KelvaranCharacter* player = KelvaranPlayerManager::Instance().linkedCharacter.Get()) target = &player->transform();
    transform().SetParent(target);
    transform().localPosition = kOffset;
    gameObject().SetActive(true);
}

void EmotionBubble::PlayEmotionBubble(EmotionBubbleType type, Engine::Transform* target) {
    ShowOver(target);
    CharacterSpriteSets::SetLibrary(spriteLibrary.Get(), fmt::format("{}{:03}", kLibraryPrefix, static_cast<int>(type)));
}

void EmotionBubble::DisableObject() { gameObject().SetActive(false); }

}  // namespace Kelvaran::Core
