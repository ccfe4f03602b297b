#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UICharacterAnimationEvent.h"

namespace Kelvaran::Core {

// A hero figure with its wing drawn in the UI, running or standing. The figure's sprites come
// from the hero's and the wing's sprite libraries (UIAnimationAssets); their animators drive hidden
// renderers whose sprite the UI images copy, so the figure moves.
class UICharacter : public Engine::Component {
public:
    // What the figure needs of a hero's basic-stat record (set by the asset registry).
    struct HeroFigureFacts {
        float wingOffsetY = 0.0f;
        bool isWingFlatRun = false;
    };
    static inline std::function<HeroFigureFacts(int heroIdx)> heroFigureFacts;

    template <class F>
    void VisitLinks(F&& f) const {
        f("heroFigureFacts", heroFigureFacts);
    }

    Engine::Handle<Engine::GameObject> heroObj, wingObj;
    Engine::Handle<Engine::Animator> heroAnimator, wingAnimator;
    Engine::Handle<Engine::Image> heroImage, wingImage;
    Engine::Handle<Engine::SpriteLibrary> heroSpriteLibrary, wingSpriteLibrary;
    Engine::Handle<UICharacterAnimationEvent> heroAnimationEvent, wingAnimationEvent;

    int characterIdx = 0;
    int wingIdx = 0;
    bool runState = false;

    virtual void SetCharacterGeneral(int newCharacterIdx, int newWingIdx, bool newRunState);
    virtual void SetColor(Engine::Color color);
    virtual void SetCharacter(int idx);
    virtual void SetWing(int idx, bool isFlat);
    virtual void SetRunState(bool state);

    // The figure's objects under `parent`.
    static UICharacter& Build(Engine::Transform& parent, const std::string& name);

    static std::string HeroLibraryName(int heroIdx);
    static std::string WingLibraryName(int wingIdx);
    // The controller every hero figure runs: the battle's standing and running clips, without sounds.
    static constexpr const char* kHeroAnimationSet = "CHAMP_Main_UI";

private:
    static HeroFigureFacts FactsOf(int heroIdx);
    // The animator's "Run" := run, and its image shows the pose's first frame at once.
    static void Pose(Engine::Animator* animator, Engine::SpriteLibrary* library, UICharacterAnimationEvent* event,
                     bool run);
};

}  // namespace Kelvaran::Core
