#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/window/GameWindowSetup.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioOutput.h"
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

// The speaker with every voice it took on noted: SDL's dummy driver plays in real time, so a short
// effect may be over before a slow frame (a loaded machine, a sanitized build) has ended.
class NotedSpeaker : public Engine::AudioOutput {
public:
    explicit NotedSpeaker(Engine::Speaker& speaker) : speaker_(speaker) {}
    VoiceId Start(const std::string& clip, float gain, bool loop, float startSeconds) override {
        const VoiceId voice = speaker_.Start(clip, gain, loop, startSeconds);
        if (voice) started.push_back({clip, gain});
        return voice;
    }
    void SetGain(VoiceId voice, float gain) override { speaker_.SetGain(voice, gain); }
    void Stop(VoiceId voice) override { speaker_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const override { return speaker_.IsPlaying(voice); }
    int voiceCapacity() const override { return speaker_.voiceCapacity(); }

    std::vector<Engine::Speaker::Heard> started;

private:
    Engine::Speaker& speaker_;
};

// The game heard through SDL's mixer on its dummy driver, which plays in real time to nowhere: what
// the mixer's channels play is what a player would hear.
class HeardGame : public VeteranScenario {
protected:
    void SetUp() override {
        std::string error;
        speaker = Engine::Speaker::Open({GameWindowSetup::SoundFolder()}, error);
        ASSERT_TRUE(speaker) << error;
        noted = std::make_unique<NotedSpeaker>(*speaker);
        audioOutput = noted.get();
    }
    void TearDown() override {
        session.reset();  // its sounds go before the speaker
        noted.reset();
        speaker.reset();
    }

    // The clip's loudness on the mixer's channels now; -1 when none plays it.
    float Loudness(const std::string& clip) const {
        float loudest = -1.0f;
        for (const Engine::Speaker::Heard& heard : speaker->Playing())
            if (heard.clip == clip) loudest = std::max(loudest, heard.gain);
        return loudest;
    }
    // The mixer took the clip on, to be heard, since the last look.
    bool Started(const std::string& clip) {
        const bool started = std::any_of(noted->started.begin(), noted->started.end(),
                                         [&](const Engine::Speaker::Heard& h) { return h.clip == clip && h.gain > 0.0f; });
        noted->started.clear();
        return started;
    }
    void ForgetStarted() { noted->started.clear(); }
    // The game asked for the sound (whether it was heard or not).
    static bool Asked(const std::string& clip) { return Engine::AudioBackend::Current().log().Count(clip) > 0; }
    static constexpr const char* kStageMusic = "MainMusic_002";

    SoundDriver driver{"dummy"};
    std::unique_ptr<Engine::Speaker> speaker;
    std::unique_ptr<NotedSpeaker> noted;
};

TEST_F(HeardGame, ATapOnAFooterButtonIsHeard) {
    StartAsVeteran();
    ForgetStarted();
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_TRUE(Started("UI_017")) << "the popup's opening";
    EXPECT_GT(Loudness(kStageMusic), 0.0f) << "over the battle's music";
}

TEST_F(HeardGame, AToastIsHeard) {
    // The mission screen is still locked part way through the tutorials.
    StartWithTutorialsDone(8);
    ForgetStarted();
    // The lock lies over the button: the finger lands on it.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(FooterButton(XPopupType::Mission), "Locked")));
    ASSERT_TRUE(UIManager::Instance().toastText->gameObject().activeInHierarchy());
    EXPECT_TRUE(Started("UI_015")) << "the error toast";
}

TEST_F(HeardGame, ABossFightStartsItsMusic) {
    StartInBattle();
    ASSERT_TRUE(PlayUntil([this] { return Loudness(kStageMusic) > 0.0f; }, 5.0)) << "the stage's music";
    ASSERT_TRUE(PlayUntil([] { return KelvaranLevelManager::Instance().isStageBossTried; }, 120.0));
    Play(1.0);  // the stage's music fades out and the boss's in
    EXPECT_GT(Loudness("MainMusic_003"), 0.0f);
    EXPECT_EQ(Loudness(kStageMusic), -1.0f);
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

    Engine::AudioBackend::Current().log().Clear();
    ForgetStarted();
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_TRUE(Asked("UI_017"));
    EXPECT_FALSE(Started("UI_017"));
    EXPECT_GT(Loudness(kStageMusic), 0.0f);
}

TEST_F(HeardGame, LosingTheFocusMutesTheGameAndGettingItBackRestoresIt) {
    StartAsVeteran();
    const float music = Loudness(kStageMusic);
    ASSERT_GT(music, 0.0f);
    runtime().SendApplicationFocus(false);  // as the window tells it
    Frame();
    EXPECT_EQ(Loudness(kStageMusic), 0.0f) << "the music goes on, unheard";
    ForgetStarted();
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_FALSE(Started("UI_017"));
    PressBack();

    runtime().SendApplicationFocus(true);
    Frame();
    EXPECT_FLOAT_EQ(Loudness(kStageMusic), music);
    ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
    EXPECT_TRUE(Started("UI_017"));
}

}  // namespace
}  // namespace Scenario
