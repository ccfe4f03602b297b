#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "scenario/GameScenario.h"

namespace Scenario {
namespace {

// Every sprite name the scene holds now, shown or not: images, sprite renderers, the frames of
// the sprite sets bodies wear, and the pictures animated bodies show by their controller.
std::set<std::string> NamedSprites(Engine::Runtime& runtime) {
    std::set<std::string> names;
    for (Engine::Image* image : runtime.FindObjectsOfType<Engine::Image>(true))
        if (!image->spriteName.empty()) names.insert(image->spriteName);
    for (Engine::SpriteRenderer* sprite : runtime.FindObjectsOfType<Engine::SpriteRenderer>(true)) {
        if (!sprite->sprite.empty()) names.insert(sprite->sprite);
        const Engine::Animator* animator = sprite->gameObject().GetComponent<Engine::Animator>();
        const Engine::SpriteLibrary* library = sprite->gameObject().GetComponentInParent<Engine::SpriteLibrary>();
        if (library && library->spriteLibraryAsset()) {
            const Engine::SpriteLibraryAsset& asset = *library->spriteLibraryAsset();
            for (const std::string& category : asset.GetCategoryNames())
                for (const std::string& label : asset.GetLabels(category)) names.insert(*asset.GetSprite(category, label));
        } else if (animator && animator->controller()) {
            names.insert(animator->controller()->name());
        }
    }
    return names;
}

std::set<std::string> PictureNames() {
    std::ifstream in(Engine::Resources::Root() / "Kelvaran" / "Pictures" / "pictures.json");
    std::set<std::string> names;
    if (!in) return names;
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (manifest.is_object() && manifest.contains("pictures"))
        for (const auto& [name, file] : manifest["pictures"].items()) names.insert(name);
    return names;
}

class PicturesTest : public GameScenario {};

// Every sprite the battle screen names has a picture file, so the window draws no plain boxes.
TEST_F(PicturesTest, EverySpriteTheBattleNamesHasAPicture) {
    StartInBattle();
    Play(20.0);
    const std::set<std::string> pictures = PictureNames();
    std::string missing;
    for (const std::string& name : NamedSprites(runtime()))
        if (!pictures.count(name)) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << "sprites without a picture:" << missing;
}

}  // namespace
}  // namespace Scenario
