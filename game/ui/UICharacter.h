#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/UICharacterAnimationEvent.h"

namespace Kelvaran::Core {

// A hero figure with its wing drawn in the UI, running or standing. The figure's sprites come
// from the hero's and the wing's sprite libraries; the animations drive hidden renderers whose
// sprite the UI images copy.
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
    Engine::Handle<Engine::Image> heroImage, wingImage;
    Engine::Handle<UICharacterAnimationEvent> heroAnimationEvent, wingAnimationEvent;

    int characterIdx = 0;
    int wingIdx = 0;
    bool runState = false;

    // Sprite libraries and animation set in use, by asset name.
    std::string heroSpriteLibrary;
    std::string wingSpriteLibrary;
    std::string wingAnimationSet;
    // The animators' boolean "Run" parameter.
    bool heroRunParameter = false;
    bool wingRunParameter = false;

    virtual void SetCharacterGeneral(int newCharacterIdx, int newWingIdx, bool newRunState);
    virtual void SetColor(Engine::Color color);
    virtual void SetCharacter(int idx);
    virtual void SetWing(int idx, bool isFlat);
    virtual void SetRunState(bool state);

    // The figure's objects under `parent`.
    static UICharacter& Build(Engine::Transform& parent, const std::string& name);

    static std::string HeroLibraryName(int heroIdx);
    static std::string WingLibraryName(int wingIdx);

private:
    static HeroFigureFacts FactsOf(int heroIdx);
};

}  // namespace Kelvaran::Core
