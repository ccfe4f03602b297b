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
constexpr int kButtonDimmingCount = 1;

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
    UIFactory::AddImage(box, "DialogueBox", Engine::Color{0.08f, 0.08f, 0.12f, 0.92f}, false);
    auto open = Engine::Tweens::Scale(box.transform(), 1.0f, 0.2f);
    open->From(Vector2{0.9f, 0.9f});
    open->SetUpdate(true);
    Engine::TweenAnimation& openAnim = box.AddComponent<Engine::TweenAnimation>();
    openAnim.SetTween(open);
    o.dialogueOpenAnim = &openAnim;

    // The name stands right of the speaker's figure, which rises over the box's left part.
    Engine::GameObject& profile = UIFactory::Box(box.transform(), "Profile", {0.0f, 1.0f}, {400, 80}, {480, 40});
    o.profileObj = &profile;
    o.speakerNameText = &UIFactory::AddText(UIFactory::Box(profile.transform(), "SpeakerName", {0.5f, 0.5f}, {380, 70}), "", 38);
    // A long name keeps to its one line, smaller.
    o.speakerNameText->wordWrapping = false;
    o.speakerNameText->autoSizing = true;
    // The figure stands on the box's top edge by its feet, so it grows upwards at any size.
    Engine::GameObject& illustration = UIFactory::Box(box.transform(), "Illustration", {0.25f, 1.0f}, {200, 200});
    Engine::RectTransform::Of(illustration).pivot = Vector2{0.5f, 0.0f};
    o.illustrationImage = &UIFactory::AddImage(illustration, "", Engine::Color{1, 1, 1, 1}, false);
    o.illustrationAnimator = &illustration.AddComponent<Engine::Animator>();

    Engine::GameObject& text = UIFactory::Box(box.transform(), "DialogueText", {0.5f, 0.5f}, {920, 260});
    o.dialogueText = &UIFactory::AddText(text, "", 36, Engine::TextAlignment::Left);
    Engine::Typewriter& typewriter = text.AddComponent<Engine::Typewriter>();
    typewriter.target = o.dialogueText.Get();
    typewriter.clock = Engine::UpdateClock::RealTime;
    typewriter.onTextShowed.AddListener([&manager] { manager.OnDialogueDone(); });
    o.typewriter = &typewriter;

    Engine::GameObject& hand = UIFactory::Box(box.transform(), "DialogueHand", {1.0f, 0.0f}, {90, 90}, {-70, 60});
    UIFactory::AddImage(hand, "TutorialHand", Engine::Color{1, 1, 1, 1}, false);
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
    UIFactory::AddImage(circle, "HighlightCircle", Engine::Color{1, 1, 1, 0.9f}, false);
    o.highlightCircleObj = &circle;
    // Only the highlighted button takes taps; the rest of the screen stays blocked. A spotlight's
    // continue area lies over it all: the spotlit widget is shown, and the step after it presses it.
    o.blockerHole = &o.blockerImage->gameObject().AddComponent<Engine::RaycastHole>();
    o.blockerHole->hole = &rect;
    // Covers the target for the one frame the circle needs to find it.
    Engine::GameObject& placeholder = UIFactory::Stretched(circle.transform(), "HighlightPlaceholder");
    UIFactory::AddImage(placeholder, "", Engine::Color{0, 0, 0, 0});
    o.highlightPlaceholderObj = &placeholder;

    Engine::GameObject& hands = UIFactory::Stretched(circle.transform(), "Hands");
    o.handsWrapperObj = &hands;
    static const std::array<Vector2, 4> kOffsets = {Vector2{0, -150}, Vector2{-150, 0}, Vector2{0, 150}, Vector2{150, 0}};
    static constexpr std::array<const char*, 4> kNames = {"HandUp", "HandRight", "HandDown", "HandLeft"};
    for (size_t i = 0; i < o.hands.size(); ++i) {
        Engine::GameObject& hand = UIFactory::Box(hands.transform(), kNames[i], {0.5f, 0.5f}, {110, 110}, kOffsets[i]);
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
    o.alphaDimmingImage = &Cover(root, "AlphaDimming", Engine::Color{0, 0, 0, 0}, false);
    for (int i = 0; i < kButtonDimmingCount; ++i)
        o.buttonDimmingImages.emplace_back(&Cover(root, "ButtonDimming" + std::to_string(i), Engine::Color{0, 0, 0, 0}, false));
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
