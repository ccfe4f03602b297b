/*
 * Shows an emotion bubble over a target, then fills it with icons from a JSON resource picked by
 * the emotion's type. The text is loaded, parsed and built into a sprite set for the sprite
 * library; if loading or parsing fails, a warning is logged and the library keeps the sprites it
 * had.
 */
#include "game/stage/DevEmotionBubble.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/data/AssetFileReader.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

std::string DevEmotionBubble::ResourcePath(EmotionBubbleType type) {
    switch (type) {
        case EmotionBubbleType::Exclamation: return std::string(kResourcePrefix) + "000";
        case EmotionBubbleType::Question: return std::string(kResourcePrefix) + "001";
        case EmotionBubbleType::Amused: return std::string(kResourcePrefix) + "002";
    }
    return kResourcePrefix;
}

void DevEmotionBubble::PlayEmotionBubble(EmotionBubbleType type, Engine::Transform* target) {
    ShowOver(target);
    const std::string path = ResourcePath(type);
    const auto text = Engine::Resources::LoadText(path + ".json");
    // An absent text becomes a failed result, so it shares the warning below with a parse error.
    auto library = text ? AssetFileReader::ReadSpriteLibrary(*text) : Result<SpriteLibraryAsset>(Fail(std::string("missing")));
    if (!library) {
        KelvaranTools::LogWarning(fmt::format("Emotion bubble icons {}: {}", path, library.error()));
        return;
    }
    if (Engine::SpriteLibrary* sprites = spriteLibrary.Get()) sprites->setSpriteLibraryAsset(CharacterSpriteSets::Build(*library));
}

}  // namespace Kelvaran::Core
