#pragma once

#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastHole.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

namespace Kelvaran::Core {

class GuideTutorialManager;

// One icon of the rewards area: what the last step of a tutorial will grant.
struct TutorialRewardIcon {
    Engine::Handle<Engine::GameObject> obj;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> countText;
};
inline bool IsLinkSet(const TutorialRewardIcon& icon) { return icon.obj && icon.icon && icon.countText; }

// The tutorial's overlay above the whole UI, its parts named after what the player sees. From
// bottom to top: the blocker, the dimmings, the dialogue, the spotlight's continue area, the
// highlight circle, the hands, the rewards area, the joystick guide and the developer skip.
struct GuideTutorialOverlay {
    // How far the highlight's frame reaches beyond its target on each side, in canvas units.
    static constexpr float kHighlightMargin = 16.0f;

    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Image> blockerImage;
    // The blocker's cut-out over the highlight circle, showing the step's target.
    Engine::Handle<Engine::RaycastHole> blockerHole;
    Engine::Handle<Engine::Image> alphaDimmingImage;
    std::vector<Engine::Handle<Engine::Image>> buttonDimmingImages;
    Engine::Handle<Engine::GameObject> basicDimmingObj;
    // The dialogue: a tap anywhere on it ends a finished line; the skip area over it completes a
    // line still typing.
    Engine::Handle<Engine::GameObject> dialogueObj;
    Engine::Handle<Engine::TweenAnimation> dialogueOpenAnim;
    Engine::Handle<Engine::GameObject> profileObj;
    Engine::Handle<Engine::Text> speakerNameText;
    Engine::Handle<Engine::Image> illustrationImage;
    Engine::Handle<Engine::Animator> illustrationAnimator;
    Engine::Handle<Engine::Text> dialogueText;
    Engine::Handle<Engine::Typewriter> typewriter;
    Engine::Handle<Engine::GameObject> dialogueSkipObj;
    Engine::Handle<Engine::GameObject> dialogueHandObj;
    Engine::Handle<Engine::TweenAnimation> dialogueHandAnim;
    Engine::Handle<Engine::GameObject> spotlightContinueObj;
    // The frame round the highlighted button, with the button dimmings round it: the blocker lets
    // taps through over the button, so the button itself takes them (a spotlight's continue area
    // still takes every tap).
    Engine::Handle<Engine::GameObject> highlightCircleObj;
    Engine::Handle<Engine::GameObject> highlightPlaceholderObj;
    Engine::Handle<Engine::GameObject> handsWrapperObj;
    std::array<Engine::Handle<Engine::GameObject>, 4> hands;  // in DirectionType order
    Engine::Handle<Engine::GameObject> rewardsObj;
    Engine::Handle<Engine::TweenAnimation> rewardsAnim;
    std::vector<TutorialRewardIcon> rewardIcons;
    Engine::Handle<Engine::GameObject> joystickGuideObj;
    Engine::Handle<Engine::GameObject> cheatSkipButtonObj;

    // Builds the overlay on a canvas of its own under the UI root, hidden, and gives the manager
    // its parts and wrapper; its handlers call the manager.
    static void Build(Engine::Scene& scene, Engine::Transform& uiRoot, GuideTutorialManager& manager);

    template <class F>
    void VisitLinks(F&& f) const {
        f("canvas", canvas);
        f("blockerImage", blockerImage);
        f("blockerHole", blockerHole);
        f("alphaDimmingImage", alphaDimmingImage);
        f("buttonDimmingImages", buttonDimmingImages);
        f("basicDimmingObj", basicDimmingObj);
        f("dialogueObj", dialogueObj);
        f("dialogueOpenAnim", dialogueOpenAnim);
        f("profileObj", profileObj);
        f("speakerNameText", speakerNameText);
        f("illustrationImage", illustrationImage);
        f("illustrationAnimator", illustrationAnimator);
        f("dialogueText", dialogueText);
        f("typewriter", typewriter);
        f("dialogueSkipObj", dialogueSkipObj);
        f("dialogueHandObj", dialogueHandObj);
        f("dialogueHandAnim", dialogueHandAnim);
        f("spotlightContinueObj", spotlightContinueObj);
        f("highlightCircleObj", highlightCircleObj);
        f("highlightPlaceholderObj", highlightPlaceholderObj);
        f("handsWrapperObj", handsWrapperObj);
        f("hands", hands);
        f("rewardsObj", rewardsObj);
        f("rewardsAnim", rewardsAnim);
        f("rewardIcons", rewardIcons);
        f("joystickGuideObj", joystickGuideObj);
        f("cheatSkipButtonObj", cheatSkipButtonObj);
    }
};

}  // namespace Kelvaran::Core
