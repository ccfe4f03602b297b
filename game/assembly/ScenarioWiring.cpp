/*
 * Builds the offer scenarios into the main scene and connects them with ConditionalProductManager,
 * which keeps what is built. Build makes the shared camera first, then one inactive object per
 * timeline file, the emotion bubble and the hidden offer view. Link fills the manager's services,
 * so that a scenario number leads to its controller, and LinkTracks gives the timeline's clips
 * their way back to the manager. Number n is entry n - 1 of the manager's Scenarios list, so that
 * list must stay in order and without gaps. The callbacks look up their objects when they run, so
 * Link needs the manager but not the finished scene.
 */
#include "game/assembly/ScenarioWiring.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/FollowCamera2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/stage/CPScenarioController.h"
#include "game/stage/CineCameraManager.h"
#include "game/stage/DialogueBehaviour.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/ScenarioLinks.h"
#include "game/stage/ScenarioTimeline.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;

constexpr const char* kSpeakerController = "SPEAKER_MysteriousMan";
// The scenarios are staged away from the battlefield, which goes on behind them.
constexpr Vector2 kStagePosition{0.0f, -200.0f};

// Scenario numbers count from 1, list entries from 0: with three scenarios, number 3 reads entry
// 2, while 0 and 4 give null. Null also comes back when the entry's object is gone or has no
// controller, so callers must test the result.
CPScenarioController* Controller(int32_t scenarioNumber) {
    const auto& scenarios = ConditionalProductManager::Instance().Scenarios;
    // Must come before the cast below, which would turn a negative index into a huge unsigned one.
    if (scenarioNumber < 1 || scenarioNumber > std::ssize(scenarios)) return nullptr;
    Engine::GameObject* object = scenarios[static_cast<size_t>(scenarioNumber - 1)].Get();
    return object ? object->GetComponent<CPScenarioController>() : nullptr;
}

// Asks for the number on each call, so the result follows the manager from one scenario to the
// next; it is null while that number has no entry in the list.
CPScenarioController* CurrentController() { return Controller(ConditionalProductManager::Instance().ScenarioNumber()); }

// Returns the animator rather than the object because Bind needs both: the animator itself and,
// through it, the speaker's transform.
Engine::Animator& Speaker(Engine::Scene& scene, Engine::Transform& parent) {
    Engine::GameObject& speaker = scene.CreateGameObject("Speaker", &parent);
    // The same x as the stage picture in Stage, so the figure and the ground line stay together;
    // move one and the other has to follow.
    speaker.transform().localPosition = {2.0f, 0.0f};
    // His figure on the stage: the picture of the state his animator plays.
    speaker.AddComponent<Engine::SpriteRenderer>();
    Engine::Animator& animator = speaker.AddComponent<Engine::Animator>();
    KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    animator.SetController(CharacterAnimatorControllers::Get(assets.GetAnimatorController(kSpeakerController)));
    return animator;
}

// The sky and hills the stranger stands before: the far ground's line at his feet, the picture
// large enough to fill the view round him down to its foot.
void Stage(Engine::Scene& scene, Engine::Transform& parent, int32_t scenarioNumber) {
    constexpr float kScale = 9.2f;
    Engine::GameObject& stage = scene.CreateGameObject("Stage", &parent);
    stage.transform().localPosition = {2.0f, 7.4f};
    stage.transform().localScale = Vector2{kScale, kScale};
    Engine::SpriteRenderer& picture = stage.AddComponent<Engine::SpriteRenderer>();
    // The number is padded to two digits: scenario 3 shows CP_Stage_03, scenario 12 shows
    // CP_Stage_12.
    picture.sprite = fmt::format("CP_Stage_{:02}", scenarioNumber);
    // Far below ordinary sorting orders, so the backdrop stays behind the figure.
    picture.sortingOrder = -1000;
}

// Each track plays on the scene object its role names.
void Bind(Engine::TimelinePlayer& director, const ScenarioTimeline& timeline, CPScenarioController& controller,
          Engine::Animator& speaker, Engine::FollowCamera2D& camera) {
    for (const ScenarioTimeline::Binding& binding : timeline.bindings) {
        // Stays null for a role not listed below. "speaker" and "speakerAnimator" both mean the
        // same figure, but the first gives its transform and the second its animator, so a track
        // must name the one it drives.
        Engine::Object* target = nullptr;
        if (binding.role == "controller") target = &controller;
        else if (binding.role == "speaker") target = &speaker.transform();
        else if (binding.role == "speakerAnimator") target = &speaker;
        else if (binding.role == "camera") target = &camera;
        else KelvaranTools::LogError(fmt::format("Scenario {}: no scene object plays the role \"{}\"", timeline.scenarioIndex, binding.role));
        // Runs for an unknown role too: the error is logged, the track is bound to null, and the
        // remaining tracks still get their targets.
        director.SetBinding(*binding.track, target);
    }
    // Besides the track bindings, the speaker's transform is offered under a name, for whatever in
    // the timeline looks it up by reference.
    director.SetReferenceValue("speaker", &speaker.transform());
}

// Tries the files from number 1 upward and stops at the first one that does not exist. With files
// 1, 2 and 4 only the first two are built, so shipped timelines must be numbered without gaps.
void BuildScenarios(Engine::Scene& scene, Engine::Transform& world, Engine::FollowCamera2D& camera) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    for (int32_t n = 1;; ++n) {
        if (!Engine::Resources::Exists(fmt::format("{}/{}.json", ScenarioTimeline::kFolder, ScenarioTimeline::FileName(n))))
            break;
        auto timeline = ScenarioTimeline::Load(n);
        if (!timeline) {
            KelvaranTools::LogError(fmt::format("Offer scenario {} does not read: {}", n, timeline.error()));
            // Stops instead of going on to the next number. If 2 were left out and 3 added, 3
            // would land in entry 1 and Controller(2) would start the wrong scenario.
            break;
        }
        Engine::GameObject& object = scene.CreateGameObject(ScenarioTimeline::FileName(n), &world);
        // Switched off before it gets its components and children. An active object is also how
        // chooseEnding in Link tells that a scenario is playing, so it must stay off until then.
        object.SetActive(false);
        object.transform().localPosition = kStagePosition;
        Engine::TimelinePlayer& director = object.AddComponent<Engine::TimelinePlayer>();
        director.asset = timeline->asset;
        CPScenarioController& controller = object.AddComponent<CPScenarioController>();
        // The index comes from the file's content, while the object's name, its picture and its
        // place in the list come from n.
        controller.scenarioIndex = timeline->scenarioIndex;
        controller.scenarioDirector = &director;
        Stage(scene, object.transform(), n);
        Bind(director, *timeline, controller, Speaker(scene, object.transform()), camera);
        // A timeline that runs out still hands control back.
        director.onEnd = [self = Engine::Handle<CPScenarioController>(&controller)](Engine::TimelinePlayer&) {
            // The callback holds a handle, not a pointer, so a timeline that ends after its
            // controller is destroyed does nothing.
            if (CPScenarioController* c = self.Get()) c->EndScenario();
        };
        // Entry n - 1 belongs to scenario n only if the list was empty when the loop began and
        // each completed pass adds exactly one object.
        offers.Scenarios.emplace_back(&object);
    }
}

// Both callers pass y = 0, so the two buttons cover the same spot and are meant to be shown one at
// a time. Each starts hidden.
Engine::Button& CornerButton(Engine::Transform& parent, const char* name, const char* key, float y,
                             std::function<void()> onClick) {
    Engine::Button& button = UIFactory::MakeButton(parent, name, {0.88f, 0.95f}, {220, 90}, {0, y},
                                                   KelvaranTools::GetLocalizedString("General", key), std::move(onClick));
    button.gameObject().SetActive(false);
    return button;
}

void BuildDialogueBox(Engine::Transform& view, ConditionalProductManager& offers) {
    Engine::GameObject& holder = UIFactory::Box(view, "DialogueHolder", {0.5f, 0.14f}, {1000, 420});
    holder.SetActive(false);
    offers.dialogueHolder = &holder;
    // The whole box is the button, so a tap anywhere on it reaches OnClickButton.
    Engine::Button& box = UIFactory::MakeButton(holder.transform(), "DialogueBox", {0.5f, 0.5f}, {1000, 420}, {}, "",
                                                [] { ConditionalProductManager::Instance().OnClickButton(); });
    if (Engine::Image* frame = box.gameObject().GetComponent<Engine::Image>()) frame->spriteName = "DialogueBox";
    offers.dialogueBoxButton = &box;
    // Both portraits take the same place, so only one should show at a time. In the 1000 wide
    // holder the box is pinned at 120, with 0.12 * 240 = 28.8 of it to the left, and so spans 91.2
    // to 331.2.
    Engine::GameObject& champ = UIFactory::Box(holder.transform(), "ChampIllust", {0.12f, 1.0f}, {240, 320}, {0, 120});
    offers.champIllustImage = &UIFactory::AddImage(champ, "", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& other = UIFactory::Box(holder.transform(), "OtherIllust", {0.12f, 1.0f}, {240, 320}, {0, 120});
    offers.otherIllustImage = &UIFactory::AddImage(other, "NPC_MysteriousMan", Engine::Color{1, 1, 1, 1}, false);
    // A box is pinned at its own anchor point: at 0.62 the name starts right of the portrait's edge.
    Engine::GameObject& name = UIFactory::Box(holder.transform(), "SpeakerName", {0.62f, 0.88f}, {420, 60});
    // The name box begins at 620 - 0.62 * 420 = 359.6, about 28 past the portrait's right edge.
    // Changing its width or anchor moves that edge as well.
    offers.speakerNameText = &UIFactory::AddText(name, "", 34, Engine::TextAlignment::Left);
    Engine::GameObject& line = UIFactory::Box(holder.transform(), "DialogueText", {0.5f, 0.45f}, {900, 260});
    Engine::Text& text = UIFactory::AddText(line, "", 38, Engine::TextAlignment::Left);
    Engine::Typewriter& typewriter = line.AddComponent<Engine::Typewriter>();
    typewriter.target = &text;
    typewriter.onTextShowed.AddListener([] { ConditionalProductManager::Instance().OnDialogueDone(); });
    offers.dialogueTypewriter = &typewriter;
    Engine::GameObject& hand = UIFactory::Box(holder.transform(), "HandPrompt", {0.92f, 0.12f}, {80, 80});
    UIFactory::AddImage(hand, "TutorialHand", Engine::Color{1, 1, 1, 1}, false);
    Engine::CanvasGroup& fade = hand.AddComponent<Engine::CanvasGroup>();
    auto blink = Engine::Tweens::Fade(fade, 0.3f, 0.6f);
    // Repeats back and forth without an end of its own, so the hand blinks until the tween is
    // stopped from outside.
    blink->SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::TweenAnimation& tween = hand.AddComponent<Engine::TweenAnimation>();
    tween.SetTween(blink);
    hand.SetActive(false);
    offers.handPromptObj = &hand;
    // The manager gets the object and the tween component separately, so it can show the hand and
    // control the blinking.
    offers.handPromptTween = &tween;
}

}  // namespace

// Needs ConditionalProductManager and KelvaranAssetManager to exist already: the first receives
// the built objects, the second supplies the speaker's animator controller.
void ScenarioWiring::Build(Engine::Scene& scene, Engine::Transform& world, Engine::Transform& popupLayer) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();

    // One camera serves all the scenarios, which are placed at this same position.
    Engine::GameObject& cameraObject = scene.CreateGameObject("ScenarioCamera", &world);
    cameraObject.transform().localPosition = kStagePosition;
    // Switched off until a scenario plays; its manager switches it and keeps its zoom.
    Engine::Camera& lens = cameraObject.AddComponent<Engine::Camera>();
    lens.orthographicSize = CineCameraManager::kStartOrthographicSize;
    lens.setEnabled(false);
    Engine::FollowCamera2D& camera = cameraObject.AddComponent<Engine::FollowCamera2D>();
    cameraObject.AddComponent<CineCameraManager>().mainCamera = &lens;
    // Has to follow the camera's creation, because tracks with the role "camera" are bound to it
    // while the scenarios are built.
    BuildScenarios(scene, world, camera);

    offers.emotionBubble = &EmotionBubble::Build(scene, &world);

    // One of the popups: it opens over those open before it, which it switches off while it plays,
    // and under those opened meanwhile (its choices, a purchase's confirmation).
    Engine::GameObject& view = UIFactory::Stretched(popupLayer, "ConditionalProductView");
    view.SetActive(false);
    offers.conditionalProductViewObj = &view;
    BuildDialogueBox(view.transform(), offers);
    offers.skipButton = &CornerButton(view.transform(), "SkipButton", "SKIP", 0,
                                      [] { ConditionalProductManager::Instance().SkipScenario(); });
    // The click is empty here; LinkTracks hands the button itself to the scenario side through
    // skipToEndButton.
    offers.skipToEndButton = &CornerButton(view.transform(), "SkipToEndButton", "SKIP_TO_END", 0, [] {});
}

void ScenarioWiring::Link() {
    ConditionalProductManager::Services& s = ConditionalProductManager::Instance().services;
    // False means that the number has no controller and nothing was started; true means only that
    // StartScenario was called.
    s.startScenario = [](int32_t scenarioNumber) {
        CPScenarioController* controller = Controller(scenarioNumber);
        if (!controller) return false;
        controller->StartScenario();
        return true;
    };
    // An ending the timeline cannot play, or a scenario shown without its timeline, closes the
    // scene at once with what was bought, so the offer never stays on screen.
    s.chooseEnding = [](int32_t ending) {
        CPScenarioController* controller = CurrentController();
        const bool playing = controller && controller->gameObject().activeInHierarchy();
        // The order of the tests matters: playing is false for a null controller, so ChooseEnding
        // is called only on a controller that exists and is active.
        if (!playing || !controller->ChooseEnding(ending)) ConditionalProductManager::Instance().QuitShowingBoughtRewards();
    };
    s.skipScenario = [] {
        CPScenarioController* controller = CurrentController();
        // False when there is no current controller or when the controller itself refuses the
        // skip, so the caller can't tell the two apart.
        return controller && controller->SkipToSelection();
    };
    LinkTracks();
}

// Kept apart from Link so that the clips' callbacks can be set without touching the manager's
// services.
void ScenarioWiring::LinkTracks() {
    ScenarioLinks& links = ScenarioLinks::Current();
    links.openCPPopup = [] {
        ConditionalProductManager& offers = ConditionalProductManager::Instance();
        offers.OpenCPPopup(offers.ScenarioNumber());
    };
    links.showDialogue = [](DialogueBehaviour& clip, const std::string& dialogue, const std::string& illustSprite, bool isChampSprite,
                            const std::string& champKey) {
        ConditionalProductManager::Instance().ShowDialogue(clip, dialogue, illustSprite, isChampSprite, champKey);
    };
    links.closeDialogue = [] { ConditionalProductManager::Instance().CloseDialogue(); };
    // A clip may go with the scene after the offer manager.
    links.forgetDialogue = [](const DialogueBehaviour& clip) {
        if (ConditionalProductManager::HasInstance()) ConditionalProductManager::Instance().ForgetDialogue(clip);
    };
    links.emotionBubble = []() -> EmotionBubble* {
        // Null once the manager or the bubble is gone, so a clip must test it before use.
        return ConditionalProductManager::HasInstance() ? ConditionalProductManager::Instance().emotionBubble.Get() : nullptr;
    };
    links.skipToEndButton = [] { return ConditionalProductManager::Instance().skipToEndButton.Get(); };
    links.quitShowingBoughtRewards = [] { ConditionalProductManager::Instance().QuitShowingBoughtRewards(); };
}

}  // namespace Kelvaran::Core
