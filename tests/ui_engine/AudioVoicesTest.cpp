#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

// A sound device with a few voices that keeps what it was told, standing for the machine's.
class DeviceStandIn : public AudioOutput {
public:
    struct Voice {
        std::string clip;
        float gain;
        bool loop;
        float from;
        bool playing = true;
    };
    // Tests change this on the way to make voices scarce.
    int capacity = 4;
    // Stopped voices stay in the map with playing set to false, so its size tells how many were
    // ever started.
    std::map<VoiceId, Voice> voices;

    VoiceId Start(const std::string& clip, float gain, bool loop, float startSeconds) override {
        // 0 means that no voice was free. Real ids start at 1, so the two cannot be confused.
        if (static_cast<int>(Heard().size()) >= capacity) return 0;
        voices[next_] = Voice{clip, gain, loop, startSeconds};
        return next_++;
    }
    // An id that was never started makes at() throw, so a wrong id from the backend does not go
    // unnoticed.
    void SetGain(VoiceId voice, float gain) override { voices.at(voice).gain = gain; }
    void Stop(VoiceId voice) override { voices.at(voice).playing = false; }
    bool IsPlaying(VoiceId voice) const override {
        auto it = voices.find(voice);
        return it != voices.end() && it->second.playing;
    }
    int voiceCapacity() const override { return capacity; }

    // What plays now, oldest first.
    std::vector<Voice> Heard() const {
        std::vector<Voice> heard;
        // Ids only grow and the map is ordered by them, so this order is the order of starting.
        for (const auto& [id, voice] : voices)
            if (voice.playing) heard.push_back(voice);
        return heard;
    }
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Voice& v : Heard()) clips.push_back(v.clip);
        return clips;
    }
    // A clip played once reaches its end.
    void End(const std::string& clip) {
        // Ends the voice without the backend being told; it has to find out through IsPlaying.
        for (auto& [id, voice] : voices)
            if (voice.clip == clip) voice.playing = false;
    }

private:
    VoiceId next_ = 1;
};

struct AudioVoicesTest : ::testing::Test {
    AudioVoicesTest() { AudioBackend::Current().SetOutput(&device); }

    // The device outlives the runtime, whose back end stops its voices when it goes.
    DeviceStandIn device;
    Runtime runtime;
    // Held by pointer so that a test can destroy the mixer while sounds still ring.
    std::unique_ptr<AudioMixer> mixer = std::make_unique<AudioMixer>(std::vector<std::string>{"SFXVolume", "BGMVolume"});
    AudioMixerGroup sfx{"SFX", mixer.get(), "SFXVolume"};
    AudioMixerGroup bgm{"BGM", mixer.get(), "BGMVolume"};
    // Half volume, and at most two voices for any one sound of the bank.
    SoundBank hits{"Hit", {"hit", "crack", "thud"}, sfx, SoundBankMix{0.5f, 2}};

    // Asserts that the request is accepted, not that it is heard: a silent sound, or one that
    // finds no voice, passes as well.
    void Play(const std::string& sound) { ASSERT_TRUE(AudioBackend::Current().PlaySound(hits, sound)); }
    AudioSource& Music(const std::string& clip, bool loop = true) {
        AudioSource& source = runtime.activeScene().CreateGameObject("music").AddComponent<AudioSource>();
        source.clip = AudioClip{clip, 0.0f};
        source.loop = loop;
        source.outputAudioMixerGroup = bgm;
        return source;
    }
};

TEST_F(AudioVoicesTest, ASoundRingsOnceAtItsGroupsVolumeTimesItsBanks) {
    mixer->SetFloat("SFXVolume", -20.0f);
    Play("hit");
    ASSERT_EQ(device.Heard().size(), 1u);
    EXPECT_EQ(device.Heard()[0].clip, "hit");
    // The group's 0.1 at -20 dB times the bank's 0.5 gives 0.05.
    EXPECT_NEAR(device.Heard()[0].gain, 0.05f, 1e-6f);
    EXPECT_FALSE(device.Heard()[0].loop);
    EXPECT_EQ(AudioBackend::Current().log().Count("hit"), 1) << "what is heard is still recorded";

    SoundBank steps("Footstep", {"step"}, sfx, SoundBankMix{0.25f, 1});
    SoundInstance step = AudioBackend::Current().GrabInstance(steps, "step");
    step.Play();
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"hit", "step"}));
    // Same group, but this bank's volume of 0.25: 0.1 * 0.25 = 0.025.
    EXPECT_NEAR(device.Heard()[1].gain, 0.025f, 1e-6f);
}

TEST_F(AudioVoicesTest, OneSoundRingsInAtMostItsBanksVoicesAndOnlyOnceInAnInstant) {
    Play("hit");
    Play("hit");  // the same frame: it would only be louder
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"hit"}));
    // Six frames, a tenth of a second, set the plays far enough apart to count as separate ones.
    runtime.RunFrames(6);
    Play("hit");
    runtime.RunFrames(6);
    Play("crack");
    // The limit counts each sound by itself, so "crack" does not matter. Voices 1 and 2 are "hit"
    // and 3 is "crack"; this play stops 1 and becomes 4, although the device has a fourth voice
    // free.
    Play("hit");  // a third voice of it takes the place of its oldest
    ASSERT_EQ(device.Clips(), (std::vector<std::string>{"hit", "crack", "hit"}));
    EXPECT_EQ(device.voices.at(1).playing, false);
}

TEST_F(AudioVoicesTest, WithEveryVoiceTakenANewSoundTakesTheOldestSoundsPlaceNeverTheMusics) {
    device.capacity = 3;
    Music("title").Play();
    // The frame gives the music its voice before the hits compete for the other two.
    runtime.RunFrame();
    Play("hit");
    Play("crack");
    // All three voices are taken. The music is the oldest but is passed over, so "hit" gives way.
    Play("thud");
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"title", "crack", "thud"}));
    AudioSource& second = Music("ambience");
    // New music also takes the place of the oldest sound, here "crack", and not that of other
    // music.
    second.Play();
    runtime.RunFrame();
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"title", "thud", "ambience"}));
    device.End("thud");
    // With "thud" over, the two voices left are both held by music, so the next hit goes unheard.
    device.capacity = 2;
    runtime.RunFrames(6);
    Play("hit");  // every voice holds music
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"title", "ambience"}));
}

TEST_F(AudioVoicesTest, VolumesApplyAtOnceAndASilentSoundIsNotStarted) {
    Play("hit");
    Music("stage").Play();
    runtime.RunFrame();
    mixer->SetFloat("SFXVolume", -80.0f);
    runtime.RunFrame();
    // The voice stays on the device at gain 0 instead of being stopped, which is why "hit" is
    // still listed below.
    EXPECT_EQ(device.Heard()[0].gain, 0.0f) << "a sound already ringing falls silent with its slider";
    EXPECT_EQ(device.Heard()[1].gain, 1.0f) << "the music's slider is its own";
    runtime.RunFrames(6);
    // At gain 0 a new sound would only take up a voice, so none is started for it.
    Play("crack");
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"hit", "stage"}));

    // The slider is back at full, so "thud" really rings and there is something to stop when the
    // mixer goes.
    mixer->SetFloat("SFXVolume", 0.0f);
    Play("thud");
    mixer.reset();  // its scene is gone
    runtime.RunFrame();
    // The music stops as well, since its group belongs to the same mixer.
    EXPECT_TRUE(device.Heard().empty()) << "nothing is left that says how loud they are";
}

TEST_F(AudioVoicesTest, ASourceIsHeardWhileItPlaysFromWhereItStands) {
    AudioSource& music = Music("stage");
    music.setVolume(0.5f);
    music.Play();
    runtime.RunFrame();
    ASSERT_EQ(device.Heard().size(), 1u);
    EXPECT_TRUE(device.Heard()[0].loop);
    EXPECT_FLOAT_EQ(device.Heard()[0].gain, 0.5f);

    music.mute = true;  // muted music goes on, unheard, and comes back where it is
    runtime.RunFrame();
    EXPECT_EQ(device.Heard()[0].gain, 0.0f);
    music.mute = false;
    music.setVolume(0.25f);  // a fade step
    runtime.RunFrame();
    // Still the first voice: mute and volume changes adjust it and do not start the clip anew.
    EXPECT_EQ(device.voices.size(), 1u);
    EXPECT_FLOAT_EQ(device.Heard()[0].gain, 0.25f);

    // Stop and Play fall between two frames, so the source seems to play throughout. The restart
    // must still be noticed: a second voice starts and the first one ends.
    music.Stop();
    music.Play();  // played again: from the start
    runtime.RunFrame();
    EXPECT_EQ(device.voices.size(), 2u);
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"stage"}));

    music.Stop();
    music.clip = AudioClip{"boss", 0.0f};
    music.setTime(2.0f);
    music.Play();  // a loop begun part way: the rest once, then the whole clip again and again
    runtime.RunFrame();
    ASSERT_EQ(device.Clips(), (std::vector<std::string>{"boss"}));
    // A looping voice begun at 2 s could not return to the start of the clip by itself, so the
    // remainder is started as a single play.
    EXPECT_FALSE(device.Heard()[0].loop);
    // The tolerance leaves room for the time that passes in the frame itself.
    EXPECT_NEAR(device.Heard()[0].from, 2.0f, 0.05f);
    // When the remainder is over, the next frame starts the clip from 0 as a true loop.
    device.End("boss");
    runtime.RunFrame();
    ASSERT_EQ(device.Clips(), (std::vector<std::string>{"boss"}));
    EXPECT_TRUE(device.Heard()[0].loop);
    EXPECT_EQ(device.Heard()[0].from, 0.0f);

    // A paused source gives up its voice and gets one again after UnPause.
    music.Pause();
    runtime.RunFrame();
    EXPECT_TRUE(device.Heard().empty());
    music.UnPause();
    runtime.RunFrame();
    EXPECT_EQ(device.Clips(), (std::vector<std::string>{"boss"}));
    // Destroying the object must silence its source too, or the loop would ring on without an
    // owner.
    runtime.Destroy(music.gameObject());
    runtime.RunFrames(2);
    EXPECT_TRUE(device.Heard().empty());
}

TEST_F(AudioVoicesTest, WithoutAnOutputNothingIsHeardAndAllIsStillRecorded) {
    AudioSource& music = Music("stage");
    music.Play();
    runtime.RunFrame();
    AudioBackend::Current().SetOutput(nullptr);
    // The voices stop within SetOutput itself; no frame has run since.
    EXPECT_TRUE(device.Heard().empty()) << "taking the output away stops what it played";
    // The request is still accepted and logged with no output set.
    Play("hit");
    runtime.RunFrame();
    EXPECT_TRUE(device.Heard().empty());
    EXPECT_EQ(AudioBackend::Current().log().Count("hit"), 1);
}

}  // namespace
