/*
 * Drives the audio manager and the background music through the UIScene fixture, which supplies
 * runtime, audio and settings. Volumes pass from the stored settings to the mixer and the sliders,
 * and from a slider back to the mixer and, on saving, to the settings. The tests read the result
 * from mixer parameters, source gains and the backend's log of played sounds. Mute reasons, window
 * focus, the shop and time scale are changed in between to see which of them wins.
 */
#include "UITestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/ui/BackgroundMusic.h"

namespace UITest {
namespace {

class AudioManagerTest : public UIScene {
protected:
    // The fallback lies far outside the range of -80 to 0 dB, so a parameter the mixer does not
    // know fails the comparison instead of passing as silence.
    float Mixer(const char* parameter) const { return audio->mixer.GetFloat(parameter).value_or(999.0f); }
    Engine::AudioSource& Source(const std::string& name, const std::string& clip) {
        Engine::AudioSource& s = runtime.activeScene().CreateGameObject(name).AddComponent<Engine::AudioSource>();
        s.clip = Engine::AudioClip{clip, 100.0f};
        return s;
    }
};

TEST(AudioVolumeTest, SliderPositionsAndDecibelsMapBothWays) {
    // The points lie on two straight lines that meet at the middle. The lower half covers 60 dB,
    // from -80 to -20, and the upper half the remaining 20 dB. So 0.25 gives -50 and 0.75 gives
    // -10.
    struct Case {
        float position, decibels;
    } cases[] = {{0.0f, -80.0f}, {0.25f, -50.0f}, {0.5f, -20.0f}, {0.75f, -10.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_FLOAT_EQ(KelvaranAudioManager::GetDecibelWithNormalizedValue(c.position), c.decibels);
        EXPECT_FLOAT_EQ(KelvaranAudioManager::GetNormalizedValueWithDecibel(c.decibels), c.position);
    }
}

TEST_F(AudioManagerTest, StoredVolumesReachTheMixerAndTheSliders) {
    // Nothing stored: full volume.
    audio->LoadAudioSetting();
    EXPECT_FLOAT_EQ(Mixer("BGMVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), 0.0f);

    Engine::GameObject& page = runtime.activeScene().CreateGameObject("Settings");
    Engine::Slider& bgm = page.AddComponent<Engine::Slider>();
    Engine::Slider& sfx = page.AddComponent<Engine::Slider>();
    audio->bgmVolumeSlider = &bgm;
    audio->sfxVolumeSlider = &sfx;
    // The settings hold decibels, not slider positions. -80 puts the slider at 0 and -10 puts it
    // at 0.75.
    settings->SetFloat("BGMVolume", -80.0f);
    settings->SetFloat("SFXVolume", -10.0f);
    audio->LoadAudioSetting();
    EXPECT_FLOAT_EQ(bgm.value(), 0.0f);
    EXPECT_FLOAT_EQ(sfx.value(), 0.75f);
    // One stored value drives two mixer parameters, the game's and the interface's.
    EXPECT_FLOAT_EQ(Mixer("BGMUIVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -10.0f);

    // The player moves a slider: at once on the mixer, stored only when the page saves.
    sfx.setValue(0.25f);
    // The handler takes no argument and reads the slider itself, so the slider has to be moved
    // first.
    audio->OnSFXVolumeSliderValueChanged();
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), -50.0f);
    EXPECT_FLOAT_EQ(settings->GetFloat("SFXVolume"), -10.0f);
    audio->SaveAudioSetting();
    EXPECT_FLOAT_EQ(settings->GetFloat("SFXVolume"), -50.0f);

    // A device change reloads what is stored.
    audio->SetSFXVolume(0.0f);
    Engine::AudioBackend::Current().RaiseConfigurationChanged(true);
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -50.0f);
}

TEST_F(AudioManagerTest, MuteReasonsAreCountedSoAnEndingAdDoesNotEndPowerSaveSilence) {
    BackgroundMusic& music = runtime.activeScene().CreateGameObject("BackgroundMusic").AddComponent<BackgroundMusic>();
    ASSERT_TRUE(music.LoadClips());
    runtime.RunFrame();
    music.PlayBackgroundMusic(2, 0.0f, 0.0f);
    music.PlayAmbience(0, 0.0f);
    runtime.RunFrames(2);
    // Without sources that really play, the checks for zero gain below would prove nothing.
    ASSERT_TRUE(music.bgmSource()->isPlaying());
    ASSERT_TRUE(music.ambienceSource()->isPlaying());
    audio->SetSFXVolume(-5.0f);

    // Two reasons hold the silence at the same time. The sound may return only when both have been
    // taken back, in whatever order they end.
    audio->MuteAllSounds(SoundMuteReason::PowerSave);
    audio->MuteAllSounds(SoundMuteReason::RewardedAd);
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), -80.0f);
    EXPECT_EQ(music.bgmSource()->EffectiveGain(), 0.0f);
    EXPECT_EQ(music.ambienceSource()->EffectiveGain(), 0.0f);  // ambience is silenced too

    audio->UnmuteAllSounds(SoundMuteReason::RewardedAd);  // the ad ends during power save
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);
    EXPECT_TRUE(music.bgmSource()->mute);
    EXPECT_TRUE(music.ambienceSource()->mute);
    audio->SetSFXVolume(-7.0f);  // a volume change meanwhile waits for the sound to return
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);

    audio->UnmuteAllSounds(SoundMuteReason::PowerSave);
    // The volume was -5 when the silence began, and -7 was asked for during it. The later wish
    // counts.
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -7.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), -7.0f);
    EXPECT_FALSE(music.bgmSource()->mute);
    EXPECT_FALSE(music.ambienceSource()->mute);
    EXPECT_GT(music.ambienceSource()->EffectiveGain(), 0.0f);
}

TEST_F(AudioManagerTest, AGameOutOfFocusIsSilentUntilTheFocusComesBack) {
    BackgroundMusic& music = runtime.activeScene().CreateGameObject("BackgroundMusic").AddComponent<BackgroundMusic>();
    ASSERT_TRUE(music.LoadClips());
    runtime.RunFrame();
    music.PlayBackgroundMusic(2, 0.0f, 0.0f);
    runtime.RunFrames(2);
    audio->SetSFXVolume(-5.0f);

    runtime.SendApplicationFocus(true);  // the window's first focus, when it opens: nothing changes
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -5.0f);
    EXPECT_FALSE(audio->isAllMuted());

    // Losing the focus acts like a mute and leaves the chosen volume untouched, so -5 comes back
    // with the focus.
    runtime.SendApplicationFocus(false);
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), -80.0f);
    EXPECT_EQ(music.bgmSource()->EffectiveGain(), 0.0f);
    runtime.SendApplicationFocus(true);
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -5.0f);
    EXPECT_GT(music.bgmSource()->EffectiveGain(), 0.0f);

    // The focus coming back under the power-save screen leaves it silent.
    audio->MuteAllSounds(SoundMuteReason::PowerSave);
    runtime.SendApplicationFocus(false);
    runtime.SendApplicationFocus(true);
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);
    EXPECT_EQ(music.bgmSource()->EffectiveGain(), 0.0f);
    audio->UnmuteAllSounds(SoundMuteReason::PowerSave);
    // The sound returning here also shows that the focus left no mute reason behind. If it had,
    // ending power save would not be enough.
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -5.0f);
}

TEST_F(AudioManagerTest, ShopModeSilencesGameEffectsAndTheCloseRampRunsWhilePaused) {
    bool shopOpen = false;
    // The manager asks this callback whenever it needs to know. It holds shopOpen by reference, so
    // changing the variable is all it takes to open or close the shop in this test.
    audio->isShopPopupOpen = [&] { return shopOpen; };
    settings->SetFloat("BGMVolume", -5.0f);
    settings->SetFloat("SFXVolume", -5.0f);
    audio->LoadAudioSetting();
    Engine::AudioSource& main = Source("main", "stage");
    Engine::AudioSource& shop = Source("shop", "shop");
    audio->PlayBGM(main, 0.0f);

    shopOpen = true;
    audio->StopCloseShopPopupRoutine();
    audio->mixer.SetFloat("SFXVolume", -80.0f);
    // The shop's music takes over: the game's music goes down to -80 dB while the interface music
    // gets the stored -5.
    audio->PlayBGMUI(shop, 0.0f);
    EXPECT_FLOAT_EQ(Mixer("BGMVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("BGMUIVolume"), -5.0f);
    // This call consults the shop state. Were the shop closed, the game effects would come back as
    // well.
    audio->UnmuteAllSfx();  // interface sounds on, game effects off
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXUIVolume"), -5.0f);

    shopOpen = false;
    // The game stands still while the shop closes, so the ramp has to run on unscaled time or it
    // would never end.
    runtime.SetTimeScale(0.0f);
    audio->StartCloseShopRoutine();
    EXPECT_FALSE(shop.isPlaying());
    runtime.RunFrames(15);  // 0.25 s: half of the 25 steps of 0.02 s
    // From -80 to -5 is 75 dB, so each of the 25 steps adds 3 dB. In 0.25 s twelve whole steps
    // fit, which gives -44 dB.
    EXPECT_NEAR(Mixer("BGMVolume"), -80.0f + 12 * 3.0f, 1e-3f);
    runtime.RunFrames(14);
    // After 29 frames, 0.483 s, 24 steps are done and the last is still due. The next frame
    // reaches 0.5 s and completes it.
    EXPECT_TRUE(audio->isCloseShopRoutineRunning());
    runtime.RunFrame();  // 0.5 s
    EXPECT_FLOAT_EQ(Mixer("BGMVolume"), -5.0f);
    EXPECT_FLOAT_EQ(Mixer("SFXVolume"), -5.0f);
    EXPECT_FALSE(audio->isCloseShopRoutineRunning());
}

TEST_F(AudioManagerTest, EffectsPlayByIndexInTheirBank) {
    // The index picks the entry in the bank, so 17 plays UI_017.
    audio->PlayUiSound(17);
    audio->PlayHitSound(24);
    audio->PlayUiSound(500);  // beyond the bank: a warning, nothing played
    audio->PlayPlayerFootstep();
    const Engine::AudioLog& log = Engine::AudioBackend::Current().log();
    EXPECT_EQ(log.SoundsOf("UI"), (std::vector<std::string>{"UI_017"}));
    EXPECT_EQ(log.SoundsOf("Hit"), (std::vector<std::string>{"Hit_024"}));
    EXPECT_EQ(log.Count("000_PlayerFootstep"), 1);
    EXPECT_EQ(log.entries().front().group, "SFXUI");

    audio->soundSettings.SfxOn = false;
    audio->PlayUiSound(17);
    // The log still has the one entry from the start of the test, so the call with effects
    // switched off played nothing.
    EXPECT_EQ(log.Count("UI_017"), 1);
}

TEST_F(AudioManagerTest, ShippedBanksLoadAndDamagedOnesAreNamed) {
    // Lower limits, not exact counts, so sounds can be added to a bank without breaking this test.
    EXPECT_GE(audio->uiSoundBank.count(), 33);  // every interface sound the game plays
    EXPECT_GE(audio->hitSoundBank.count(), 25);
    EXPECT_GE(audio->playerSoundBank.count(), 5);
    EXPECT_TRUE(audio->footstepSoundBank.Contains(KelvaranAudioManager::PLAYER_FOOTSTEP_SOUND));
    EXPECT_EQ(audio->uiSoundBank.output().volumeParameter, "SFXUIVolume");
    EXPECT_EQ(audio->hitSoundBank.output().volumeParameter, "SFXVolume");

    // The lists are read one by one. A damaged or missing one ends up empty and makes the result
    // false, but the sound lists beside it still load.
    EXPECT_FALSE(audio->LoadSoundBanks(R"({"UI": ["UI_000"], "Hit": [3], "Enemy": ["E"]})"));
    EXPECT_EQ(audio->uiSoundBank.count(), 1);
    EXPECT_EQ(audio->hitSoundBank.count(), 0);  // damaged: empty, and said so in the log
    EXPECT_EQ(audio->enemySoundBank.count(), 1);
    EXPECT_EQ(audio->skillSoundBank.count(), 0);  // missing
    // The top level must be an object with named lists, so an array is refused outright.
    EXPECT_FALSE(audio->LoadSoundBanks("[1, 2]"));
}

TEST_F(AudioManagerTest, MusicSwitchesFadeAndKeepAPlayingClip) {
    BackgroundMusic& music = runtime.activeScene().CreateGameObject("BackgroundMusic").AddComponent<BackgroundMusic>();
    ASSERT_TRUE(music.LoadClips());
    runtime.RunFrame();
    music.PlayBackgroundMusic(0, 0.0f, 0.0f);  // the title: no fade
    runtime.RunFrame();
    Engine::AudioSource* main = music.bgmSource();
    ASSERT_TRUE(main->isPlaying());
    EXPECT_EQ(main->clip.name, "MainMusic_000");
    EXPECT_FLOAT_EQ(main->volume(), 1.0f);

    runtime.RunSeconds(2.0);
    float position = main->time();
    // The source is playing this clip already, so it should dip and recover without starting over.
    // After 8 frames, 0.13 s, more than half of the 0.25 s fade is over, hence a volume under 0.5.
    music.PlayBackgroundMusic(0, 0.25f, 0.0f);  // the same clip: out and in again, not restarted
    runtime.RunFrames(8);
    EXPECT_LT(main->volume(), 0.5f);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(main->volume(), 1.0f);
    // A restarted clip would stand well below the two seconds reached before the call.
    EXPECT_GT(main->time(), position);

    // An index that is too high is handled differently here than in the two calls further down:
    // background music falls back to its last clip, while interface music and ambience stay
    // silent.
    music.PlayBackgroundMusic(99, 0.0f, 0.0f);  // beyond the list: the last clip
    runtime.RunFrame();
    EXPECT_EQ(main->clip.name, "MainMusic_010");
    music.PlayUiBgm(5, 0.0f, 0.0f);  // ignored
    music.PlayAmbience(5, 0.0f);     // ignored
    runtime.RunFrame();
    EXPECT_FALSE(music.uiBgmSource()->isPlaying());
    EXPECT_FALSE(music.ambienceSource()->isPlaying());

    audio->soundSettings.MusicOn = false;  // no music starts; effects still play
    // Index 0 is valid, unlike the 5 above, so it is the music switch alone that keeps the source
    // silent.
    music.PlayUiBgm(0, 0.0f, 0.0f);
    runtime.RunFrame();
    EXPECT_FALSE(music.uiBgmSource()->isPlaying());
}

}  // namespace
}  // namespace UITest
