/*
 * Finds or builds the sprite sets of heroes and wings by name and puts them on the engine objects
 * that draw them. DressWing is the full path for a wing: it picks the controller key, has
 * CharacterAnimatorControllers find the controller, then passes the set's name to SetLibrary,
 * which goes through Library to the shared map or to Build. A missing controller or set leaves
 * what the wing already has.
 */
#include "game/combat/CharacterSpriteSets.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/animation/SpriteLibraryAsset.h"
#include "engine/core/GameObject.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

std::unordered_map<std::string, std::shared_ptr<const Engine::SpriteLibraryAsset>>& Built() {
    static std::unordered_map<std::string, std::shared_ptr<const Engine::SpriteLibraryAsset>> built;
    return built;
}

}  // namespace

// Index 7 gives "CHAMP_007" and 1234 gives "CHAMP_1234".
std::string CharacterSpriteSets::HeroLibraryName(int32_t heroIdx) { return fmt::format("CHAMP_{:03}", heroIdx); }

std::string CharacterSpriteSets::WingLibraryName(int32_t wingIdx) { return fmt::format("WING_{:03}", wingIdx); }

// The view points at a string literal, so it never dangles. With the flat run on, wing 4 gets
// "WING_MainFlat" and wing 3 still gets "WING_Main".
std::string_view CharacterSpriteSets::WingControllerKey(int32_t wingIdx, bool isWingFlatRun) {
    if (wingIdx == 3 || wingIdx == 23) return "WING_Main";
    return isWingFlatRun ? "WING_MainFlat" : "WING_Main";
}

std::shared_ptr<const Engine::SpriteLibraryAsset> CharacterSpriteSets::Library(std::string_view name) {
    auto& built = Built();
    if (auto found = built.find(std::string(name)); found != built.end()) return found->second;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    if (!assets.HasSpriteLibraryAsset(name)) {
        KelvaranTools::LogWarning(fmt::format("No sprite set \"{}\" in the game data", name));
        // A miss is not stored, so the next request looks in the game data again and logs again.
        return nullptr;
    }
    auto asset = Build(assets.GetSpriteLibraryAsset(name));
    built.emplace(std::string(name), asset);
    return asset;
}

std::shared_ptr<const Engine::SpriteLibraryAsset> CharacterSpriteSets::Build(const SpriteLibraryAsset& data) {
    auto asset = std::make_shared<Engine::SpriteLibraryAsset>(data.name);
    // Numbering restarts in each category and follows the order of the cuts: three cuts become
    // "Cut_0", "Cut_1" and "Cut_2". Reordering the data therefore changes which picture a label
    // means.
    for (const auto& [category, cuts] : data.categories)
        for (size_t i = 0; i < cuts.size(); ++i) asset->AddEntry(category, fmt::format("Cut_{}", i), cuts[i]);
    return asset;
}

void CharacterSpriteSets::SetLibrary(Engine::SpriteLibrary* library, std::string_view name) {
    if (!library) return;
    if (auto asset = Library(name)) library->setSpriteLibraryAsset(std::move(asset));
}

void CharacterSpriteSets::DressWing(Engine::GameObject* wingObject, Engine::Animator* wingAnimator,
                                    Engine::SpriteLibrary* wingLibrary, int32_t wingIdx, bool isWingFlatRun) {
    // The early return leaves the animator and sprite set of the hidden wing untouched; the next
    // non-zero index dresses it again.
    if (wingIdx == 0) {
        if (wingObject) wingObject->SetActive(false);
        return;
    }
    if (wingObject) wingObject->SetActive(true);
    if (wingAnimator)
        if (auto controller = CharacterAnimatorControllers::Find(WingControllerKey(wingIdx, isWingFlatRun)))
            wingAnimator->SetController(std::move(controller));
    SetLibrary(wingLibrary, WingLibraryName(wingIdx));
}

void CharacterSpriteSets::Clear() { Built().clear(); }

}  // namespace Kelvaran::Core
