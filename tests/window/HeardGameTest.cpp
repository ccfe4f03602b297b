#include <algorithm>
#include <memory>
#include <string>

#include "app/window/GameWindowSetup.h"
#include "engine/speaker/Speaker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/data/SettingsPopupManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/KelvaranAudioManager.h"
#include "scenario/VeteranScenario.h"
#include "window/SoundDriver.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

// The game heard through SDL's mixer on its dummy driver, which plays in real time to nowhere: what
// the mixer's channels play is what a player would hear.
class HeardGame : public VeteranScenario {
protected:
    void SetUp() override {
        std::string error;
        speaker = Engine::Speaker::Open({GameWindowSetup::SoundFolder()}, error);
        ASSERT_TRUE(speaker) << error;
        audioOutput = speaker.get();
    }
    void TearDown() override {
        session.reset();  // its sounds go before the speaker
        speaker.reset();
    }

    // The clip's loudness on the mixer now; -1 when no channel plays it.
    float Loudness(const std::string& clip) const {
        float loudest = -1.0f;
        for (const Engine::Speaker::Heard& heard : speaker->Playing())
            if (heard.clip == clip) loudest = std::max(loudest, heard.gain);
        return loudest;
    }
    bool Heard(const std::string& clip) const { return Loudness(clip) > 0.0f; }
    static constexpr const char* kStageMusic = "MainMusic_002";

    SoundDriver driver{"dummy"};
    std::unique_ptr<Engine::Speaker> speaker;
};

TEST_F(HeardGame, ATapOnAFooterButtonIsHeard) {
    StartAsVeteran();
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_TRUE(Heard("UI_017")) << "the popup's opening";
    EXPECT_TRUE(Heard(kStageMusic)) << "over the battle's music";
}

TEST_F(HeardGame, AToastIsHeard) {
    // The mission screen is still locked part way through the tutorials.
    StartWithTutorialsDone(8);
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Mission)));
    ASSERT_TRUE(UIManager::Instance().toastText->gameObject().activeInHierarchy());
    EXPECT_TRUE(Heard("UI_015")) << "the error toast";
}

TEST_F(HeardGame, ABossFightStartsItsMusic) {
    StartInBattle();
    ASSERT_TRUE(PlayUntil([this] { return Heard(kStageMusic); }, 5.0)) << "the stage's music";
    ASSERT_TRUE(PlayUntil([] { return KelvaranLevelManager::Instance().isStageBossTried; }, 120.0));
    Play(1.0);  // the stage's music fades out and the boss's in
    EXPECT_TRUE(Heard("MainMusic_003"));
    EXPECT_FALSE(Heard(kStageMusic));
}

TEST_F(HeardGame, TheEffectsSliderAtZeroSilencesEffectsButNotMusic) {
    StartAsVeteran();
    OpenMenu();
    ASSERT_TRUE(Tap(MenuEntry(DrawerButtonType::Settings)));
    ASSERT_TRUE(SettingsPopupManager::Instance().isSettingsPopupOpen());
    Engine::Slider& effects = *SettingsPopupManager::Instance().sfxVolumeSlider.Get();
    const Engine::Rect box = Engine::RectTransform::Of(effects.gameObject()).WorldRect();
    Engine::UIDriver::TapAt({box.x, box.center().y});  // the finger at the slider's left end
    Frame();
    ASSERT_EQ(effects.value(), 0.0f);
    PressBack();
    CloseEveryScreen();

    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_FALSE(Heard("UI_017"));
    EXPECT_TRUE(Heard(kStageMusic));
}

TEST_F(HeardGame, LosingTheFocusMutesTheGameAndGettingItBackRestoresIt) {
    StartAsVeteran();
    const float music = Loudness(kStageMusic);
    ASSERT_GT(music, 0.0f);
    runtime().SendApplicationFocus(false);  // as the window tells it
    Frame();
    EXPECT_EQ(Loudness(kStageMusic), 0.0f) << "the music goes on, unheard";
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_FALSE(Heard("UI_017"));
    PressBack();

    runtime().SendApplicationFocus(true);
    Frame();
    EXPECT_FLOAT_EQ(Loudness(kStageMusic), music);
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_TRUE(Heard("UI_017"));
}

}  // namespace
}  // namespace Scenario
