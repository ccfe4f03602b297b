#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
class GameObject;
class SpriteLibrary;
class SpriteLibraryAsset;
}  // namespace Engine

namespace Kelvaran::Core {

struct SpriteLibraryAsset;

// The hero bodies' and wings' sprite sets and the wing animator, shared by the leader and the two
// followers: "CHAMP_" / "WING_" + the index in at least three digits, built once per name.
class CharacterSpriteSets {
public:
    static std::string HeroLibraryName(int32_t heroIdx);
    static std::string WingLibraryName(int32_t wingIdx);
    // Wings 3 and 23 always run on "WING_Main"; other wings follow the hero's flat run.
    static std::string_view WingControllerKey(int32_t wingIdx, bool isWingFlatRun);

    // Null (logged) when the game data has no set of that name.
    static std::shared_ptr<const Engine::SpriteLibraryAsset> Library(std::string_view name);
    // The engine's set of a game-data set (cuts labelled "Cut_0", "Cut_1" ...).
    static std::shared_ptr<const Engine::SpriteLibraryAsset> Build(const SpriteLibraryAsset& data);
    // The library takes the named set; a missing set leaves the old one in place.
    static void SetLibrary(Engine::SpriteLibrary* library, std::string_view name);
    // Wing 0 hides the wing object; any other shows it with its controller and sprite set.
    static void DressWing(Engine::GameObject* wingObject, Engine::Animator* wingAnimator,
                          Engine::SpriteLibrary* wingLibrary, int32_t wingIdx, bool isWingFlatRun);
    // Forgets the built sets (data reloaded).
    static void Clear();
};

}  // namespace Kelvaran::Core
