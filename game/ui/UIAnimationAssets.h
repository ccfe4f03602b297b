#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Animator;
class AnimatorController;
class SpriteLibrary;
class SpriteLibraryAsset;
}  // namespace Engine

namespace Kelvaran::Core {

// The sprite sets and animator controllers that the screens' animated pictures (hero figures,
// gap-info icons) draw from, by their name in the game data. An empty link, or a name the data
// lacks, leaves the picture standing still.
struct UIAnimationAssets {
    static inline std::function<std::shared_ptr<const Engine::SpriteLibraryAsset>(std::string_view name)> spriteLibrary;
    static inline std::function<std::shared_ptr<const Engine::AnimatorController>(std::string_view name)>
        animatorController;

    template <class F>
    void VisitLinks(F&& f) const {
        f("spriteLibrary", spriteLibrary);
        f("animatorController", animatorController);
    }

    // The library takes the named set; a set the data lacks leaves the old one.
    static void DressLibrary(Engine::SpriteLibrary& library, std::string_view name);
    // The animator runs the named controller; one it runs already is left playing.
    static void DressAnimator(Engine::Animator& animator, std::string_view name);
};

}  // namespace Kelvaran::Core
