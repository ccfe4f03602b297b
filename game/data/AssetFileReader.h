#pragma once

#include <string_view>
#include <vector>

#include "game/data/AnimatorControllerAsset.h"
#include "game/data/EmitterProfileAsset.h"
#include "game/data/FontAsset.h"
#include "game/common/Result.h"
#include "game/data/SpriteAsset.h"
#include "game/data/SpriteLibraryAsset.h"

namespace Kelvaran::Core {

// Reads the JSON files under "Kelvaran/Assets/" into asset records. Every reader checks the fields it
// needs and answers an error naming the field and what is wrong; fields it does not know are left
// alone.
class AssetFileReader {
public:
    // A sprite folder: {"folder": name, "sprites": [names]}.
    static Result<std::vector<SpriteAsset>> ReadSpriteFolder(std::string_view text);
    // {"name", "categories": {category: [cut names]}}.
    static Result<SpriteLibraryAsset> ReadSpriteLibrary(std::string_view text);
    // {"name", "parameters", "defaultState", "states", "transitions"}.
    static Result<AnimatorControllerAsset> ReadAnimatorController(std::string_view text);
    // {"name" (a KelvaranEmitterProfileType member), "pattern", "aim", "spread", numbers and flags}.
    static Result<EmitterProfileAsset> ReadEmitterProfile(std::string_view text);
    // {"name", "languages"}.
    static Result<FontAsset> ReadFont(std::string_view text);
};

}  // namespace Kelvaran::Core
