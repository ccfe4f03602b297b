/*
 * Tests the audio layer without a sound device, by what it records. Sounds from banks, held
 * instances and music sources pass through a mixer group, whose exposed parameter in decibels sets
 * their gain, and each accepted request becomes an entry in the backend's log. The tests read that
 * log, the computed gains and the playback times. Bank definitions parsed from JSON are checked
 * for what they accept and how they report errors.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/Runtime.h"

using namespace Engine;

namespace {

struct AudioTest : ::testing::Test {
    Runtime runtime;
    // Declared before the groups, which point to it and so must not outlive it.
    AudioMixer mixer{{"BGMVolume", "BGMUIVolume", "SFXVolume", "SFXUIVolume"}};
    AudioMixerGroup sfx{"SFX", &mixer, "SFXVolume"};
    AudioMixerGroup bgm{"BGM", &mixer, "BGMVolume"};
};

TEST_F(AudioTest, MixerExposesOnlyItsParameters) {
    EXPECT_TRUE(mixer.SetFloat("SFXVolume", -20.0f));
    // A name not given to the constructor is refused, not added; reading it gives no value.
    EXPECT_FALSE(mixer.SetFloat("Master", 0.0f));
    EXPECT_EQ(mixer.GetFloat("SFXVolume"), -20.0f);
    EXPECT_EQ(mixer.GetFloat("Master"), std::nullopt);
    // -20 dB is 10^(-20/20) = 0.1.
    EXPECT_NEAR(sfx.gain(), 0.1f, 1e-6f);
    mixer.SetFloat("SFXVolume", -80.0f);
    // At -80 dB the gain is exactly 0, where the formula alone would still give 0.0001.
    EXPECT_EQ(sfx.gain(), 0.0f);
}

TEST_F(AudioTest, BankSoundsAndHeldInstancesAreLoggedWithTheirVolume) {
    SoundBank bank("UI", {"ui_click", "ui_open"}, sfx);
    mixer.SetFloat("SFXVolume", -6.0f);
    AudioBackend& audio = AudioBackend::Current();
    EXPECT_TRUE(audio.PlaySound(bank, "ui_open"));
    // An unknown sound is refused and leaves no entry: the last one is still "ui_open".
    EXPECT_FALSE(audio.PlaySound(bank, "missing"));
    ASSERT_NE(audio.log().Last(), nullptr);
    EXPECT_EQ(audio.log().Last()->sound, "ui_open");
    // The entry holds the level of the group at the moment of the request.
    EXPECT_EQ(audio.log().Last()->decibels, -6.0f);

    SoundInstance step = audio.GrabInstance(bank, "ui_click");
    EXPECT_EQ(audio.heldInstanceCount(), 1);
    step.Play();
    step.Play();
    EXPECT_EQ(audio.log().SoundsOf("UI"), (std::vector<std::string>{"ui_open", "ui_click", "ui_click"}));
    // Moving hands over the held instance: the source becomes invalid, and the single Release
    // below brings the count back to 0.
    SoundInstance moved = std::move(step);
    EXPECT_FALSE(step.isValid());
    moved.Release();
    EXPECT_EQ(audio.heldInstanceCount(), 0);
    moved.Play();  // released: nothing more
    EXPECT_EQ(audio.log().Count("ui_click"), 2);
}

TEST_F(AudioTest, LogKeepsTheLatestRequestsWithinItsBound) {
    SoundBank bank("Hit", {"hit", "end"}, sfx);
    AudioBackend& audio = AudioBackend::Current();
    // Enough sounds to pass the limit several times over, and no whole multiple of it, so the log
    // is not caught just at a trim.
    const uint64_t hits = 5 * AudioLog::kKeptEntries + 7;
    for (uint64_t i = 0; i < hits; ++i) {
        audio.PlaySound(bank, "hit");
        // The log may grow to twice the kept number before old entries go, so trimming need not
        // happen at each sound.
        ASSERT_LE(audio.log().entries().size(), 2 * AudioLog::kKeptEntries) << "after " << i + 1 << " sounds";
    }
    audio.PlaySound(bank, "end");
    EXPECT_GE(audio.log().entries().size(), AudioLog::kKeptEntries);
    // The count includes entries already dropped; only Clear sets it back.
    EXPECT_EQ(audio.log().recordedCount(), hits + 1);
    ASSERT_NE(audio.log().Last(), nullptr);
    EXPECT_EQ(audio.log().Last()->sound, "end");
    EXPECT_EQ(audio.log().Count("end"), 1);
    audio.log().Clear();
    EXPECT_EQ(audio.log().recordedCount(), 0u);
    EXPECT_EQ(audio.log().Last(), nullptr);
}

TEST_F(AudioTest, BanksFromDataRejectBadEntries) {
    std::string error;
    auto good = SoundBank::Parse("Hit", R"(["hit_0", "hit_1"])", &error);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->count(), 2);
    // The longer form adds a volume and a voice limit to the list of sounds.
    auto mixed = SoundBank::Parse("Hit", R"({"sounds": ["hit_0"], "volume": 0.4, "voices": 2})", &error);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->soundIds(), (std::vector<std::string>{"hit_0"}));
    EXPECT_EQ(mixed->mix(), (SoundBankMix{0.4f, 2}));
    EXPECT_EQ(good->mix(), SoundBankMix{}) << "a plain list plays at full volume";
    // Each text breaks a rule: broken JSON, missing or misshapen sounds, an id that is empty or no
    // string, a volume above 1 or not a number, voices that are zero or fractional, and an unknown
    // key.
    for (const char* bad : {"not json", R"({"a": 1})", R"(["ok", 3])", R"(["ok", ""])", R"({"volume": 1})",
                            R"({"sounds": ["a"], "volume": 1.5})", R"({"sounds": ["a"], "volume": "loud"})",
                            R"({"sounds": ["a"], "voices": 0})", R"({"sounds": ["a"], "voices": 1.5})",
                            R"({"sounds": ["a"], "pitch": 2})", R"({"sounds": "a"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(SoundBank::Parse("Hit", bad, &error));
        // The message names the bank, so a bad entry can be found in a larger file.
        EXPECT_NE(error.find("Hit"), std::string::npos);
    }
    // One bad bank is left out and reported while the others still load; only a root that is no
    // object fails as a whole.
    auto all = SoundBank::ParseAll(R"({"UI": ["a", "b"], "Bad": "x"})", &error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 1u);
    EXPECT_EQ(all->at("UI").soundIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(error.find("'Bad'"), std::string::npos);
    EXPECT_FALSE(SoundBank::ParseAll("[]", &error));
}

TEST_F(AudioTest, SourcesPlayInRealTimeLoopAndStop) {
    GameObject& object = runtime.activeScene().CreateGameObject("music");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = AudioClip{"title", 1.0f};
    source.outputAudioMixerGroup = bgm;
    source.loop = true;
    source.setVolume(0.5f);
    mixer.SetFloat("BGMVolume", -20.0f);
    source.Play();
    // The source's volume times its group's gain: 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(source.EffectiveGain(), 0.05f, 1e-6f);
    runtime.SetTimeScale(0.0f);
    // 90 frames are 1.5 s of real time; the 1 s clip has looped once and stands at 0.5 s.
    runtime.RunFrames(90);  // a paused game keeps its music going
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    // Muting only takes the gain to 0; the source goes on playing.
    source.mute = true;
    EXPECT_EQ(source.EffectiveGain(), 0.0f);

    source.loop = false;
    // 31 frames are just over the half second that is left, so without the loop the clip runs out.
    runtime.RunFrames(31);
    EXPECT_FALSE(source.isPlaying());
    const AudioLogEntry* first = &AudioBackend::Current().log().entries().front();
    EXPECT_EQ(first->kind, AudioLogEntry::Kind::SourcePlay);
    // The entry keeps the gain from when Play was called; the later mute does not change it.
    EXPECT_NEAR(first->EffectiveGain(), 0.05f, 1e-6f);
}

}  // namespace
