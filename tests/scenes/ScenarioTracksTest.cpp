#include "ScenarioStage.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/FollowCamera2D.h"
#include "game/shop/ConditionalProductInfo.h"
#include "game/stage/CameraFocusBehaviour.h"
#include "game/stage/DevEmotionBubble.h"
#include "game/stage/DialogueBehaviour.h"

using namespace Kelvaran::Core;

namespace {

using ScenarioTracks = ScenarioStage;

TEST(DialogueKeys, AKeyHoldsTheScenarioInThreeDigitsTheTypeAndTheId) {
    EXPECT_EQ(DialogueBehaviour::GenerateLocalizationKey(3, DialogueType::START, "01"), "CP_003_START_01");
    EXPECT_EQ(DialogueBehaviour::GenerateLocalizationKey(12, DialogueType::CHOICE, "02"), "CP_012_CHOICE_02");
}

// A line holds the timeline on its clip until the player taps on; the tap ends it at the clip's
// end; a clip that closes the box hides it and never holds.
TEST_F(ScenarioTracks, ADialogueLineHoldsUntilTheTapAndAClosingClipNeverHolds) {
    Load(R"([{"name": "Dialogue", "type": "DialogueTrack", "binding": "controller", "clips": [
        {"start": 0.0, "duration": 1.0, "dialogueType": "START", "dialogueID": "01"},
        {"start": 1.0, "duration": 0.5, "closeDialogue": true},
        {"start": 3.0, "duration": 1.0, "dialogueType": "END", "dialogueID": "01"}]}])");
    director.Play();
    PlaySeconds(4.0);
    const DialogueBehaviour* first = offers.currentDialogue();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlayed());
    EXPECT_LT(director.time(), 1.0) << "the line did not hold";

    offers.OnClickButton();  // no typewriter: the text is complete, so the tap ends the line
    EXPECT_EQ(offers.currentDialogue(), nullptr);
    PlaySeconds(0.1);
    EXPECT_GE(director.time(), 1.0);
    // The closing clip passes at once and the next line holds in its turn.
    PlaySeconds(3.0);
    ASSERT_NE(offers.currentDialogue(), nullptr);
    EXPECT_NE(offers.currentDialogue(), first);
    EXPECT_GE(director.time(), 3.0);
    EXPECT_LT(director.time(), 4.0);
    // A second tap before a new line moves nothing back.
    offers.OnClickButton();
    offers.OnClickButton();
    PlaySeconds(0.5);
    EXPECT_EQ(director.state(), Engine::TimelinePlayState::Stopped) << "the timeline did not run to its end";
}

TEST_F(ScenarioTracks, ADialogueTrackWithoutTheControllerShowsNoLine) {
    Load(R"([{"name": "Dialogue", "type": "DialogueTrack", "clips": [
        {"start": 0.0, "duration": 1.0, "dialogueType": "START", "dialogueID": "01"}]}])");
    director.Play();
    PlaySeconds(2.0);
    EXPECT_TRUE(log.Contains("Missing Track Binding Kelvaran::Core::CPScenarioController"));
    EXPECT_EQ(offers.currentDialogue(), nullptr);
    EXPECT_EQ(director.state(), Engine::TimelinePlayState::Stopped) << "a line never shown does not hold";
}

// The selection clip marks the offer seen, opens the choices and holds the timeline on itself.
TEST_F(ScenarioTracks, TheSelectionClipOpensTheChoicesOnceAndHolds) {
    offers.conditionalProductInfoList.push_back({"2026-01-01 00:00:00", -1, 2, 1, 1, 0});
    offers.currentIndexPosition = 0;
    Load(R"([{"name": "Selection", "type": "ConditionalProductTrack", "clips": [{"start": 1.0, "duration": 1.0}]}])");
    director.Play();
    PlaySeconds(6.0);
    EXPECT_EQ(offers.GetConditionalProductStatus(0), 0);
    EXPECT_EQ(log.CountContaining("Current Parameter : 0"), 1u);
    EXPECT_GE(director.time(), 1.0);
    EXPECT_LT(director.time(), 2.0);
}

// Inside a loop, an emotion clip's bubble comes back on every pass only when the clip loops too;
// either way it hides at the clip's end.
TEST_F(ScenarioTracks, AnEmotionInsideALoopReturnsOnEveryPassOnlyWhenItLoops) {
    struct Case {
        bool loop;
        int shows;
    };
    for (const Case c : {Case{true, 3}, Case{false, 1}}) {
        SCOPED_TRACE(c.loop ? "looping bubble" : "bubble once");
        director.Stop();
        Load(std::string(R"([{"name": "Idle", "type": "LoopTrack", "clips": [{"start": 0.0, "duration": 2.0}],
            "children": [{"name": "Bubble", "type": "EmotionalTrack", "binding": "speaker", "clips": [
                {"start": 0.2, "duration": 0.6, "bubbleType": "Question", "loop": )") +
             (c.loop ? "true" : "false") + "}]}]}]");
        director.Play();
        int shows = 0;
        bool shown = false;
        for (int frame = 0; frame < 60 * 5 + 30; ++frame) {  // five seconds: three passes of the loop
            runtime.RunFrame();
            const bool now = bubble.activeSelf();
            if (now && !shown) ++shows;
            shown = now;
        }
        EXPECT_EQ(shows, c.shows);
        EXPECT_LT(director.time(), 2.0) << "the loop let the time through";
        EXPECT_EQ(bubble.transform().parent(), &speaker);
    }
}

TEST_F(ScenarioTracks, AnEmotionWithoutATargetWarnsAndShowsNoBubble) {
    Load(R"([{"name": "Bubble", "type": "EmotionalTrack", "clips": [{"start": 0.0, "duration": 1.0}]}])");
    director.Play();
    PlaySeconds(0.5);
    EXPECT_TRUE(log.Contains("Missing Target!"));
    EXPECT_FALSE(bubble.activeSelf());
}

// A camera clip follows the targets it names that exist, in their order.
TEST_F(ScenarioTracks, ACameraClipWithOnlyItsSecondTargetFollowsThatOne) {
    Engine::FollowCamera2D& camera = runtime.activeScene().CreateGameObject("Camera").AddComponent<Engine::FollowCamera2D>();
    speaker.setPosition({4.0f, 2.0f});
    Load(R"([{"name": "Camera", "type": "CameraFocusTrack", "clips": [
        {"start": 0.0, "duration": 1.0, "target2": "speaker", "isInstant": true, "smoothValue": 0.4}]}])");
    director.SetBinding(Root(0), &camera);
    director.SetReferenceValue("speaker", &speaker);
    director.Play();
    ASSERT_EQ(camera.cameraTargets().size(), 1u);
    EXPECT_EQ(camera.cameraTargets()[0].transform.Get(), &speaker);
    EXPECT_EQ(camera.transform().position(), (Engine::Vector2{4.0f, 2.0f}));
    EXPECT_FLOAT_EQ(camera.horizontalFollowSmoothness, 0.4f);
    EXPECT_FLOAT_EQ(camera.verticalFollowSmoothness, 0.4f);
}

// A flag clip sets its flag at its start and, with autoToggle, the opposite at its end; a clip
// naming a state plays it; either way the animator runs at the clip's speed afterwards.
TEST_F(ScenarioTracks, AnAnimationClipSetsItsFlagAndTogglesItBackAtItsEnd) {
    Engine::AnimatorControllerDefinition definition;
    definition.name = "Speaker";
    definition.parameters = {{"Run", Engine::AnimatorParameterType::Bool}};
    definition.defaultState = "Idle";
    definition.states = {{"Idle", "Idle", 1.0f, true, {}, {}}, {"Talk", "Talk", 1.0f, true, {}, {}}};
    auto built = Engine::AnimatorController::Build(definition);
    ASSERT_TRUE(built.problems.empty());
    Engine::Animator& animator = speaker.gameObject().AddComponent<Engine::Animator>();
    animator.SetController(built.controller);
    Load(R"([{"name": "Body", "type": "AnimationClipTrack", "clips": [
        {"start": 0.0, "duration": 1.0, "clipType": "Run", "value": true, "autoToggle": true, "animationSpeed": 1.5},
        {"start": 1.5, "duration": 1.0, "clip": "Talk"},
        {"start": 3.0, "duration": 1.0, "clipType": "Run", "value": true}]}])");
    director.SetBinding(Root(0), &animator);
    director.Play();
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FLOAT_EQ(animator.speed(), 1.5f);
    PlaySeconds(1.2);
    EXPECT_FALSE(animator.GetBool("Run")) << "autoToggle sets the flag back";
    PlaySeconds(0.6);
    EXPECT_TRUE(animator.IsInState("Talk"));
    EXPECT_FLOAT_EQ(animator.speed(), 1.0f);
    PlaySeconds(2.0);
    EXPECT_TRUE(animator.GetBool("Run")) << "without autoToggle the flag stays";
}

// Both bubbles sit over their target; the developers' one reads its icons from the resource file
// of its type (an unknown type names the bare prefix).
TEST_F(ScenarioTracks, TheDevelopersBubbleReadsTheIconSetOfItsTypeFromItsFile) {
    EXPECT_EQ(DevEmotionBubble::ResourcePath(EmotionBubbleType::Exclamation), "Kelvaran/Assets/SpriteLibraries/EmotionBubbleIcon_000");
    EXPECT_EQ(DevEmotionBubble::ResourcePath(EmotionBubbleType::Amused), "Kelvaran/Assets/SpriteLibraries/EmotionBubbleIcon_002");
    EXPECT_EQ(DevEmotionBubble::ResourcePath(static_cast<EmotionBubbleType>(7)), "Kelvaran/Assets/SpriteLibraries/EmotionBubbleIcon_");
    Engine::GameObject& object = runtime.activeScene().CreateGameObject("DevBubble");
    DevEmotionBubble& dev = object.AddComponent<DevEmotionBubble>();
    Engine::SpriteLibrary& library = object.AddComponent<Engine::SpriteLibrary>();
    dev.spriteLibrary = &library;
    object.SetActive(false);
    EmotionBubble& base = dev;
    base.PlayEmotionBubble(EmotionBubbleType::Question, &speaker);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(object.transform().parent(), &speaker);
    EXPECT_EQ(object.transform().localPosition, EmotionBubble::kOffset);
    ASSERT_NE(library.spriteLibraryAsset(), nullptr);
    EXPECT_EQ(library.spriteLibraryAsset()->name(), "EmotionBubbleIcon_001");
    base.DisableObject();
    EXPECT_FALSE(object.activeSelf());
}

TEST(ScenarioTimelineText, ABrokenTrackOrClipIsNamedInTheError) {
    struct Case {
        const char* tracks;
        const char* named;
    };
    for (const Case c : {
             Case{R"([{"name": "X", "type": "SparkleTrack"}])", "\"SparkleTrack\" is no track type"},
             Case{R"([{"name": "Lines", "type": "DialogueTrack", "clips": [{"start": 0, "duration": 1, "dialogueType": "MIDDLE"}]}])",
                  "track \"Lines\", clip 0: \"MIDDLE\" is no dialogueType name"},
             Case{R"([{"name": "Lines", "type": "LoopTrack", "clips": [{"start": "soon", "duration": 1}]}])", "track \"Lines\", clip 0"},
         }) {
        auto read = ScenarioTimeline::Read(R"({"scenarioIndex": 1, "tracks": )" + std::string(c.tracks) + "}");
        ASSERT_FALSE(read) << c.tracks;
        EXPECT_NE(read.error().find(c.named), std::string::npos) << read.error();
    }
}

}  // namespace
