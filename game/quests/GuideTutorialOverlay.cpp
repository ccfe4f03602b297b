#include "game/quests/GuideTutorialOverlay.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/quests/GuideTutorialManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;

constexpr Vector2 kScreen{1080, 1920};
constexpr int kRewardIconCount = 4;

Engine::Image& Cover(Engine::Transform& parent, const std::string& name, Engine::Color color, bool raycast) {
    return UIFactory::AddImage(UIFactory::Stretched(parent, name), "", color, raycast);
}

// A button over the whole overlay that shows nothing of its own.
Engine::GameObject& TapArea(Engine::Transform& parent, const std::string& name, std::function<void()> onClick) {
    Engine::GameObject& area = UIFactory::Stretched(parent, name);
    UIFactory::AddImage(area, "", Engine::Color{0, 0, 0, 0});
    area.AddComponent<Engine::Button>().onClick.AddListener(std::move(onClick));
    return area;
}

Engine::TweenAnimation& Bounce(Engine::GameObject& object) {
    auto bounce = Engine::Tweens::Scale(object.transform(), 1.15f, 0.4f);
    bounce->SetLoops(-1, Engine::LoopType::Yoyo);
    bounce->SetUpdate(true);
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(bounce);
    return anim;
}

void BuildDialogue(Engine::Transform& root, GuideTutorialOverlay& o, GuideTutorialManager& manager) {
    Engine::GameObject& dialogue = TapArea(root, "Dialogue", [&manager] { manager.OnClickDialogue(); });
    o.dialogueObj = &dialogue;
    Engine::GameObject& box = UIFactory::Box(dialogue.transform(), "DialogueBox", {0.5f, 0.18f}, {1000, 360});
    // Opaque: nothing of the battle (the joystick's ring) shows through the line.
    UIFactory::AddImage(box, "DialogueBox", Engine::Color{0.08f, 0.08f, 0.12f, 1.0f}, false);
    auto open = Engine::Tweens::Scale(box.transform(), 1.0f, 0.2f);
    open->From(Vector2{0.9f, 0.9f});
    open->SetUpdate(true);
    Engine::TweenAnimation& openAnim = box.AddComponent<Engine::TweenAnimation>();
    openAnim.SetTween(open);
    o.dialogueOpenAnim = &openAnim;

    // The speaker's name heads the box at its left, in the same place for the guide and the player;
    // the guide's figure stands on the box's top edge above it, by its feet, so it grows upwards at
    // any size.
    Engine::GameObject& profile = UIFactory::Box(box.transform(), "Profile", {0.0f, 1.0f}, {640, 60}, {40, -24});
    Engine::RectTransform::Of(profile).pivot = Vector2{0.0f, 1.0f};
    o.profileObj = &profile;
    o.speakerNameText = &UIFactory::AddText(UIFactory::Stretched(profile.transform(), "SpeakerName"), "", 38, Engine::TextAlignment::Left);
    o.speakerNameText->color = Engine::Color{1.0f, 0.85f, 0.45f, 1.0f};
    // A long name keeps to its one line, smaller.
    o.speakerNameText->wordWrapping = false;
    o.speakerNameText->autoSizing = true;
    Engine::GameObject& illustration = UIFactory::Box(box.transform(), "Illustration", {0.14f, 1.0f}, {200, 200});
    Engine::RectTransform::Of(illustration).pivot = Vector2{0.5f, 0.0f};
    o.illustrationImage = &UIFactory::AddImage(illustration, "", Engine::Color{1, 1, 1, 1}, false);
    o.illustrationAnimator = &illustration.AddComponent<Engine::Animator>();

    // The line under the name, clear of the hand in the lower right corner.
    Engine::GameObject& text = UIFactory::Box(box.transform(), "DialogueText", {0.5f, 0.5f}, {880, 220}, {-20, -40});
    o.dialogueText = &UIFactory::AddText(text, "", 36, Engine::TextAlignment::TopLeft);
    Engine::Typewriter& typewriter = text.AddComponent<Engine::Typewriter>();
    typewriter.target = o.dialogueText.Get();
    typewriter.clock = Engine::UpdateClock::RealTime;
    typewriter.onTextShowed.AddListener([&manager] { manager.OnDialogueDone(); });
    o.typewriter = &typewriter;

    // Bouncing in the lower right corner once the line is typed: a tap reads on. The picture points
    // up; turned, it points down at the next line.
    Engine::GameObject& hand = UIFactory::Box(box.transform(), "DialogueHand", {1.0f, 0.0f}, {70, 70}, {-60, 50});
    UIFactory::AddImage(hand, "TutorialHand", Engine::Color{1, 1, 1, 1}, false);
    hand.transform().localRotation = 180.0f;
    o.dialogueHandObj = &hand;
    o.dialogueHandAnim = &Bounce(hand);

    // Over the dialogue, so that a tap while the line types completes it.
    o.dialogueSkipObj = &TapArea(dialogue.transform(), "DialogueSkip", [&manager] { manager.OnClickDialogueSkip(); });
}

void BuildHighlight(Engine::Transform& root, GuideTutorialOverlay& o, GuideTutorialManager& manager) {
    o.spotlightContinueObj = &TapArea(root, "SpotlightContinue", [&manager] { manager.OnClickButton(); });
    Engine::GameObject& circle = UIFactory::Box(root, "HighlightCircle", {0, 0}, {200, 200});
    // Placed by its middle on the target's middle (canvas points from the lower-left corner).
    Engine::RectTransform& rect = Engine::RectTransform::Of(circle);
    rect.anchorMin = rect.anchorMax = Vector2{0, 0};
    rect.pivot = Vector2{0.5f, 0.5f};
    // A frame round the target, a little larger, so the target shows whole inside it.
    UIFactory::AddImage(circle, "HighlightCircle", Engine::Color{1, 1, 1, 0.9f}, false);
    o.highlightCircleObj = &circle;
    // The dimming lies round the frame, one image on each side reaching past the screen's edges, so
    // the target itself stays bright (the target is drawn under the overlay).
    struct Side {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, size;
    };
    constexpr float kReach = 4000.0f;
    for (const Side& side : {Side{"Above", {0, 1}, {1, 1}, {0.5f, 0}, {2 * kReach, kReach}},
                             Side{"Below", {0, 0}, {1, 0}, {0.5f, 1}, {2 * kReach, kReach}},
                             Side{"Left", {0, 0}, {0, 1}, {1, 0.5f}, {kReach, 0}},
                             Side{"Right", {1, 0}, {1, 1}, {0, 0.5f}, {kReach, 0}}}) {
        Engine::GameObject& dimming = UIFactory::Box(circle.transform(), std::string("ButtonDimming") + side.name, {0, 0}, side.size);
        Engine::RectTransform& dimRect = Engine::RectTransform::Of(dimming);
        dimRect.anchorMin = side.anchorMin;
        dimRect.anchorMax = side.anchorMax;
        dimRect.pivot = side.pivot;
        dimRect.anchoredPosition = Vector2{};
        o.buttonDimmingImages.emplace_back(&UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0}, false));
    }
    // Only the highlighted button takes taps, over its own rectangle inside the frame; the rest of
    // the screen stays blocked. A spotlight's continue area lies over it all: the spotlit widget is
    // shown, and the step after it presses it.
    Engine::GameObject& target = UIFactory::Stretched(circle.transform(), "HighlightTarget");
    Engine::RectTransform::Of(target).sizeDelta = Vector2{-2 * GuideTutorialOverlay::kHighlightMargin, -2 * GuideTutorialOverlay::kHighlightMargin};
    o.blockerHole = &o.blockerImage->gameObject().AddComponent<Engine::RaycastHole>();
    o.blockerHole->hole = &Engine::RectTransform::Of(target);
    // Covers the target for the one frame the circle needs to find it.
    Engine::GameObject& placeholder = UIFactory::Stretched(circle.transform(), "HighlightPlaceholder");
    UIFactory::AddImage(placeholder, "", Engine::Color{0, 0, 0, 0});
    o.highlightPlaceholderObj = &placeholder;

    Engine::GameObject& hands = UIFactory::Stretched(circle.transform(), "Hands");
    o.handsWrapperObj = &hands;
    // Each hand stands just outside the frame on its side, whatever the target's size, and points
    // at it: the hand pointing up below the target, the one pointing right on its left, and so on.
    struct Hand {
        const char* name;
        Vector2 anchor, offset;
    };
    constexpr float kHandSize = 110.0f;
    constexpr float kHandDistance = kHandSize / 2 + 8.0f;
    static constexpr std::array<Hand, 4> kHands = {Hand{"HandUp", {0.5f, 0.0f}, {0, -kHandDistance}},
                                                   Hand{"HandRight", {0.0f, 0.5f}, {-kHandDistance, 0}},
                                                   Hand{"HandDown", {0.5f, 1.0f}, {0, kHandDistance}},
                                                   Hand{"HandLeft", {1.0f, 0.5f}, {kHandDistance, 0}}};
    for (size_t i = 0; i < o.hands.size(); ++i) {
        Engine::GameObject& hand = UIFactory::Box(hands.transform(), kHands[i].name, kHands[i].anchor, {kHandSize, kHandSize}, kHands[i].offset);
        Engine::RectTransform::Of(hand).pivot = Vector2{0.5f, 0.5f};  // placed, turned and bounced about its middle
        UIFactory::AddImage(hand, "TutorialHand", Engine::Color{1, 1, 1, 1}, false);
        // The picture points up; each hand is turned (clockwise, by negative degrees) to point at the middle.
        hand.transform().localRotation = -90.0f * static_cast<float>(i);
        Bounce(hand);
        o.hands[i] = &hand;
    }
}

void BuildRewards(Engine::Transform& root, GuideTutorialOverlay& o) {
    Engine::GameObject& rewards = UIFactory::Box(root, "Rewards", {0.5f, 0.36f}, {700, 150});
    UIFactory::AddImage(rewards, "RewardsArea", Engine::Color{0, 0, 0, 0.6f}, false);
    o.rewardsObj = &rewards;
    auto pop = Engine::Tweens::Scale(rewards.transform(), 1.0f, 0.3f);
    pop->From(Vector2{0.0f, 0.0f});
    pop->SetUpdate(true);
    Engine::TweenAnimation& anim = rewards.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(pop);
    o.rewardsAnim = &anim;
    for (int i = 0; i < kRewardIconCount; ++i) {
        Engine::GameObject& slot = UIFactory::Box(rewards.transform(), "RewardIcon" + std::to_string(i),
                                                  {0.14f + 0.24f * static_cast<float>(i), 0.5f}, {120, 120});
        TutorialRewardIcon icon;
        icon.obj = &slot;
        icon.icon = &UIFactory::AddImage(slot, "", Engine::Color{1, 1, 1, 1}, false);
        icon.countText = &UIFactory::AddText(UIFactory::Box(slot.transform(), "Count", {0.5f, 0.0f}, {140, 40}), "", 28);
        o.rewardIcons.push_back(icon);
    }
}

}  // namespace

void GuideTutorialOverlay::Build(Engine::Scene& scene, Engine::Transform& uiRoot, GuideTutorialManager& manager) {
    Engine::GameObject& wrapper = Engine::Canvas::CreateScreenCanvas(scene, "GuideTutorialCanvas", kScreen,
                                                                     GuideTutorialManager::kTutorialCanvasOrder);
    wrapper.transform().SetParent(&uiRoot);
    GuideTutorialOverlay& o = manager.overlay;
    o.canvas = wrapper.GetComponent<Engine::Canvas>();
    Engine::Transform& root = wrapper.transform();
    o.blockerImage = &Cover(root, "Blocker", Engine::Color{0, 0, 0, 0}, true);
    o.alphaDimmingImage = &UIFactory::AddImage(UIFactory::Stretched(root, "AlphaDimming"), "Dimming", Engine::Color{0, 0, 0, 0}, false);
    Engine::GameObject& basicDimming = UIFactory::Stretched(root, "BasicDimming");
    UIFactory::AddImage(basicDimming, "Dimming", Engine::Color{0, 0, 0, 0.4f}, false);
    o.basicDimmingObj = &basicDimming;
    BuildDialogue(root, o, manager);
    BuildHighlight(root, o, manager);
    BuildRewards(root, o);

    Engine::GameObject& joystickGuide = UIFactory::Box(root, "JoystickGuide", {0.5f, 0.3f}, {400, 200});
    UIFactory::AddImage(joystickGuide, "JoystickGuide", Engine::Color{1, 1, 1, 1}, false);
    o.joystickGuideObj = &joystickGuide;
    o.cheatSkipButtonObj = &UIFactory::MakeButton(root, "CheatSkipButton", {1, 1}, {140, 80}, {-80, -200}, "SKIP",
                                                  [&manager] { manager.OnClickCheatSkip(); }).gameObject();

    for (Engine::GameObject* part : {o.basicDimmingObj.Get(), o.dialogueObj.Get(), o.spotlightContinueObj.Get(),
                                     o.highlightCircleObj.Get(), o.rewardsObj.Get(), o.joystickGuideObj.Get(),
                                     o.cheatSkipButtonObj.Get()})
        part->SetActive(false);
    manager.tutorialWrapperObj = &wrapper;
    wrapper.SetActive(false);
}

}  // namespace Kelvaran::Core
