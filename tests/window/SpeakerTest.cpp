/*
 * Plays real clips through the mixer in real time, with the dummy driver standing in for a sound
 * device. A test starts a clip, keeps the number it gets back, and follows the voice by that
 * number or by the list of what is playing; 0 means no voice was started. The driver has to be
 * chosen before a speaker is opened, and a second speaker cannot be opened while one is held.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/window/GameWindowSetup.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/speaker/Speaker.h"
#include "window/SoundDriver.h"

namespace {

using Engine::Speaker;

// The sound device through SDL's mixer, on SDL's dummy driver.
class SpeakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        speaker = Speaker::Open({GameWindowSetup::SoundFolder()}, error);
        // A fatal failure here keeps the test body from running, so the tests can use the pointer
        // unchecked.
        ASSERT_TRUE(speaker) << error;
    }
    // The mixer's own word on what its channels play: the clip's loudness, -1 when it is not heard.
    float Loudness(const std::string& clip) const {
        // Starts below any real gain, so a clip playing at gain 0 still differs from one that is
        // not playing. With several voices of one clip the loudest counts.
        float loudest = -1.0f;
        for (const Speaker::Heard& heard : speaker->Playing())
            if (heard.clip == clip) loudest = std::max(loudest, heard.gain);
        return loudest;
    }

    // Declared before the speaker: members are destroyed in reverse, so the speaker closes before
    // the environment variable is put back.
    SoundDriver driver{"dummy"};
    std::unique_ptr<Speaker> speaker;
};

TEST_F(SpeakerTest, EveryClipTheBanksAndTheMusicListsNameIsReadByTheMixer) {
    const auto text = Engine::Resources::LoadText("Kelvaran/Assets/Audio/SoundBanks.json");
    ASSERT_TRUE(text);
    std::string error;
    const auto banks = Engine::SoundBank::ParseAll(*text, &error);
    // Both are needed: a result may come with an error text, and that fails the test too.
    ASSERT_TRUE(banks && error.empty()) << error;
    int clips = 0;
    for (const auto& [name, bank] : *banks)
        for (const std::string& clip : bank.soundIds()) {
            EXPECT_TRUE(speaker->CanPlay(clip)) << name << ": " << clip;
            ++clips;
        }
    // Without a least count, banks that parsed to nothing would pass the loop above unchecked. A
    // clip named by two banks counts twice.
    EXPECT_GT(clips, 130);
}

TEST_F(SpeakerTest, AVoiceIsHeardAtItsGainUntilItsClipEndsOrItIsStopped) {
    const auto tap = speaker->Start("UI_017", 0.5f, false, 0.0f);
    ASSERT_NE(tap, 0);
    EXPECT_TRUE(speaker->IsPlaying(tap));
    EXPECT_FLOAT_EQ(Loudness("UI_017"), 0.5f);
    const auto music = speaker->Start("MainMusic_002", 1.0f, true, 0.0f);
    ASSERT_NE(music, 0);
    speaker->SetGain(music, 0.25f);
    EXPECT_FLOAT_EQ(Loudness("MainMusic_002"), 0.25f);

    // The tap is an eighth of a second long; the loop goes on.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The deadline turns a voice that never ends into a failed expectation instead of a hanging
    // test.
    while (speaker->IsPlaying(tap) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(speaker->IsPlaying(tap));
    EXPECT_EQ(Loudness("UI_017"), -1.0f);
    EXPECT_TRUE(speaker->IsPlaying(music));

    speaker->Stop(music);
    EXPECT_FALSE(speaker->IsPlaying(music));
    EXPECT_EQ(Loudness("MainMusic_002"), -1.0f);
    speaker->SetGain(music, 1.0f);  // a voice that is over stays over
    speaker->Stop(music);
    // The freed channel may be used again, but under a new number; otherwise a late Stop or
    // SetGain with the old one would reach the wrong sound.
    const auto next = speaker->Start("MainMusic_002", 1.0f, true, 0.0f);
    EXPECT_NE(next, music) << "the channel's next voice is another";
    EXPECT_FALSE(speaker->IsPlaying(music));
}

TEST_F(SpeakerTest, AClipBegunPartWayPlaysItsRest) {
    // Starting at 14.9 leaves a tenth of a second, so the voice should end long before the
    // three-second deadline.
    const auto rest = speaker->Start("MainMusic_002", 1.0f, false, 14.9f);  // of its 15 seconds
    ASSERT_NE(rest, 0);
    EXPECT_GE(Loudness("MainMusic_002"), 0.0f);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (speaker->IsPlaying(rest) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(speaker->IsPlaying(rest));
    EXPECT_EQ(speaker->Start("MainMusic_002", 1.0f, false, 60.0f), 0) << "nothing is left of it";
}

TEST_F(SpeakerTest, AClipWithNoFileIsNotPlayedAndSaidOnce) {
    // Has to exist before the first Start, or the message it counts would be missed.
    Engine::LogCapture log;
    EXPECT_EQ(speaker->Start("NoSuchClip", 1.0f, false, 0.0f), 0);
    EXPECT_EQ(speaker->Start("NoSuchClip", 1.0f, false, 0.0f), 0);
    EXPECT_EQ(log.CountContaining("NoSuchClip"), 1u);
    EXPECT_FALSE(speaker->CanPlay("NoSuchClip"));
}

TEST(SpeakerDeviceTest, BeyondItsChannelsAVoiceIsRefused) {
    SoundDriver driver("dummy");
    std::string error;
    // The second value is the number of channels. Both voices below loop, so neither can end and
    // free a channel before the third Start.
    auto speaker = Speaker::Open({GameWindowSetup::SoundFolder(), 2}, error);
    ASSERT_TRUE(speaker) << error;
    EXPECT_EQ(speaker->voiceCapacity(), 2);
    EXPECT_NE(speaker->Start("Ambience_000", 1.0f, true, 0.0f), 0);
    EXPECT_NE(speaker->Start("Ambience_001", 1.0f, true, 0.0f), 0);
    EXPECT_EQ(speaker->Start("Ambience_002", 1.0f, true, 0.0f), 0);
    std::string second;
    // The first speaker is still held here, so this Open gives an empty pointer and puts its
    // reason in its own string.
    EXPECT_FALSE(Speaker::Open({GameWindowSetup::SoundFolder()}, second)) << "one at a time";
    EXPECT_NE(second.find("already open"), std::string::npos) << second;
}

TEST(SpeakerDeviceTest, AMachineWithoutSoundHasNoSpeakerAndSaysWhy) {
    // SDL knows no driver of this name, so its audio cannot start, whatever sound hardware the
    // machine has.
    SoundDriver driver("no_such_driver");
    std::string error;
    EXPECT_FALSE(Speaker::Open({GameWindowSetup::SoundFolder()}, error));
    EXPECT_NE(error.find("sound"), std::string::npos) << error;
}

}  // namespace
