#include "OfferScenario.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Camera.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Typewriter.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/stage/CPScenarioController.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CineCameraManager.h"
#include "game/stage/EmotionBubble.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class OfferScenarios : public OfferScenario {
protected:
    static Engine::GameObject& Scene1() { return *Offers().Scenarios.at(0).Get(); }
    static Engine::TimelinePlayer& Director() { return *Scene1().GetComponent<CPScenarioController>()->scenarioDirector.Get(); }
    static Engine::Typewriter& Typewriter() { return *Offers().dialogueTypewriter.Get(); }
    static bool HandShown() { return Offers().handPromptObj.Get()->activeInHierarchy(); }
    static std::string Line(const std::string& key) { return KelvaranTools::GetLocalizedString("CP", key); }
    static std::string SpeakerName() { return Offers().speakerNameText.Get()->text; }
    static bool DialogueShown() { return Offers().dialogueHolder.Get()->activeInHierarchy(); }

    // A finger on the dialogue box: the first tap completes the typing, the next lets the scene go on.
    void TapTheDialogue() { TapOn(Offers().dialogueBoxButton.Get()); }
    void WaitForTheLine(const std::string& key) {
        ASSERT_TRUE(PlayUntil([&] { return DialogueShown() && Typewriter().fullText() == Line(key); }, 5.0))
            << "the line " << key << " did not show";
    }
};

TEST_F(OfferScenarios, AnOfferPlaysItsSceneTheBoughtEndingAndHandsBackTheBattle) {
    ReachAnOffer();
    EXPECT_TRUE(Scene1().activeSelf());
    EXPECT_FALSE(CameraManager::Instance().isMainCameraEnabled());

    // The man's first line types out, with a bubble over him.
    WaitForTheLine("CP_001_START_01");
    EXPECT_EQ(SpeakerName(), Line("SPEAKER_MysteriousMan"));
    EmotionBubble* bubble = Offers().emotionBubble.Get();
    ASSERT_TRUE(PlayUntil([bubble] { return bubble->gameObject().activeInHierarchy(); }, 2.0)) << "no emotion bubble";
    EXPECT_EQ(bubble->transform().parent()->gameObject().name(), "Speaker");
    // He stands on the stage the scenario camera films, drawn by the picture his animator plays.
    Engine::GameObject& speaker = bubble->transform().parent()->gameObject();
    const Engine::SpriteRenderer* figure = speaker.GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(figure, nullptr) << "no figure on the stage";
    EXPECT_TRUE(figure->isActiveAndEnabled());
    const Engine::Camera& lens = *CineCameraManager::Instance().mainCamera.Get();
    EXPECT_TRUE(lens.isActiveAndEnabled() && lens.Draws(speaker.layer()));
    const Engine::Vector2 onScreen = lens.WorldToScreenPoint(speaker.transform().position(), {1080, 1920});
    EXPECT_TRUE(onScreen.x > 0 && onScreen.x < 1080 && onScreen.y > 0 && onScreen.y < 1920) << onScreen.x << ", " << onScreen.y;
    ASSERT_TRUE(Typewriter().isTyping());
    TapTheDialogue();
    EXPECT_FALSE(Typewriter().isTyping());
    EXPECT_TRUE(HandShown());
    // The line waits for the player however long the scene runs.
    Play(6.0);
    EXPECT_EQ(Typewriter().fullText(), Line("CP_001_START_01"));
    EXPECT_LT(Director().time(), 2.5);
    const int endSounds = Engine::AudioBackend::Current().log().Count("UI_020");
    TapTheDialogue();
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(Engine::AudioBackend::Current().log().Count("UI_020"), endSounds + 1) << "the line's end sound";

    // The hero answers, with the hero's name and picture.
    WaitForTheLine("CP_001_START_04");
    EXPECT_EQ(SpeakerName(), KelvaranTools::GetLocalizedString("CP", "HR_001"));
    EXPECT_TRUE(Offers().champIllustImage.Get()->gameObject().activeInHierarchy());
    for (const char* key : {"CP_001_START_04", "CP_001_START_02", "CP_001_START_03"}) {
        WaitForTheLine(key);
        ASSERT_TRUE(PlayUntil(HandShown, 10.0)) << key << " did not finish typing";
        TapTheDialogue();
    }

    // The three choices open and the scene holds there.
    ASSERT_TRUE(PlayUntil([] { return Selection().isShown(); }, 5.0)) << "the choices did not open";
    EXPECT_FALSE(DialogueShown());
    EXPECT_EQ(Offers().GetConditionalProductStatus(0), 0);
    Play(5.0);
    EXPECT_TRUE(Selection().isShown());
    EXPECT_GE(Director().time(), 10.0);
    EXPECT_LT(Director().time(), 11.0);

    // The big one, bought with gems, plays the third ending.
    KelvaranGemManager::Instance().EarnGem(300, "PurchaseRewardIAP");
    Choose(3);
    TapOn(Selection().purchaseGemButton.Get());
    ConfirmThePopup();
    WaitForTheLine("CP_001_END_03");
    EXPECT_GE(Director().time(), 40.0);
    EXPECT_TRUE(Offers().skipToEndButton.Get()->gameObject().activeInHierarchy());
    ASSERT_TRUE(PlayUntil(HandShown, 10.0));
    TapTheDialogue();
    // The man idles after his last line until the player skips to the end.
    ASSERT_TRUE(PlayUntil([] { return !DialogueShown(); }, 3.0));
    Play(8.0);
    EXPECT_TRUE(Offers().isScenarioPlaying);
    EXPECT_LT(Director().time(), 46.0);

    EndTheScene();
    EXPECT_FALSE(Scene1().activeSelf());
    EXPECT_TRUE(CameraManager::Instance().isMainCameraEnabled());
    EXPECT_FALSE(Offers().conditionalProductViewObj.Get()->activeInHierarchy());
    ASSERT_TRUE(PlayUntil([] { return RewardManager::Instance().rewardInfoPopup; }, 3.0)) << "the bought rewards were not shown";
    ConfirmRewards();
    EXPECT_TRUE(InBattle());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    // The fight goes on: kills pay gold again.
    const mpz_class gold = Held(MonetaryType::Gold);
    EXPECT_TRUE(PlayUntil([gold] { return Held(MonetaryType::Gold) > gold; }, 30.0)) << "the battle did not go on";
}

TEST_F(OfferScenarios, LeavingTheChoicesForLaterClosesTheSceneAndItPlaysAgainFromTheStart) {
    ReachAnOffer();
    WaitForTheLine("CP_001_START_01");
    SkipToTheSelection();
    TapOn(Selection().laterButton.Get());
    EXPECT_FALSE(Offers().isScenarioPlaying);
    EXPECT_FALSE(Scene1().activeSelf());
    EXPECT_TRUE(CameraManager::Instance().isMainCameraEnabled());

    // Seen but not bought: entering again plays the scene from its first line.
    ConditionalProductPopup* list = Registry().conditionalProductPopup.Get();
    list->OpenPopup(true, true);
    ASSERT_TRUE(PlayUntil([list] { return list->isOpen(); }, 3.0));
    TapOn(Engine::UIDriver::Find(list->gameObject(), "EnterButton"));
    ASSERT_TRUE(Offers().isScenarioPlaying);
    WaitForTheLine("CP_001_START_01");
    EXPECT_LT(Director().time(), 2.5);
}

}  // namespace
}  // namespace Scenario
