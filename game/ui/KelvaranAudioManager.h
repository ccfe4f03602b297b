#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/SoundMuteReason.h"
#include "game/ui/SoundSettings.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

// Owns the volumes and the mute state, plays the short effects of eight sound banks by their
// index in the bank, and plays music and ambience on the sources it is handed. Volumes are
// decibels on the mixer's four exposed parameters, -80 silent and 0 full.
class KelvaranAudioManager : public Wrenfold::Tools::WFSingleton<KelvaranAudioManager> {
public:
    static constexpr const char* BGM_VOLUME = "BGMVolume";
    static constexpr const char* BGM_UI_VOLUME = "BGMUIVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* SFX_UI_VOLUME = "SFXUIVolume";
    static constexpr const char* PLAYER_FOOTSTEP_SOUND = "000_PlayerFootstep";

    KelvaranAudioManager();

    // The mixer and its groups: main music and ambience, shop music, game effects, interface effects.
    Engine::AudioMixer mixer;
    Engine::AudioMixerGroup bgmAudioMixerGroup;
    Engine::AudioMixerGroup uiBgmAudioMixerGroup;
    Engine::AudioMixerGroup sfxAudioMixerGroup;
    Engine::AudioMixerGroup uiSfxAudioMixerGroup;

    // The settings page's sliders (positions 0 to 1), when that page exists.
    Engine::Handle<Engine::Slider> bgmVolumeSlider;
    Engine::Handle<Engine::Slider> sfxVolumeSlider;

    SoundSettings soundSettings;
    float bgmVolume = 1.0f;

    // Sound banks, loaded when the scene is built; each plays to the effects or interface group.
    Engine::SoundBank uiSoundBank, enemySoundBank, playerSoundBank, skillSoundBank, etcSoundBank, projectileSoundBank,
        explosionSoundBank, hitSoundBank;
    // The bank that holds the footstep.
    Engine::SoundBank footstepSoundBank;

    // Where "BGMVolume" and "SFXVolume" are kept (the device's settings store).
    Engine::SettingsStore* settingsStore = nullptr;

    // The shop state, told by the shop and offer screens (false while they are not set).
    std::function<bool()> isShopPopupOpen;
    std::function<bool()> isPopupPackagePopupOpen;
    std::function<bool()> isConditionalScenarioPlaying;

    template <class F>
    void VisitLinks(F&& f) const {
        f("settingsStore", settingsStore);
        f("isShopPopupOpen", isShopPopupOpen);
        f("isPopupPackagePopupOpen", isPopupPackagePopupOpen);
        f("isConditionalScenarioPlaying", isConditionalScenarioPlaying);
    }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The game is not heard while another window has the focus.
    void OnApplicationFocus(bool focused) override;

    // Mute everything for a reason; the sound returns when the last reason is lifted.
    virtual void MuteAllSounds(SoundMuteReason reason);
    virtual void UnmuteAllSounds(SoundMuteReason reason);
    bool isAllMuted() const { return !muteReasons_.empty(); }
    virtual void MuteAllSfx();
    virtual void UnmuteAllSfx();
    virtual void UnmuteBackgroundMusic();
    virtual void MuteBackgroundMusic();

    static float GetDecibelWithNormalizedValue(float normalizedValue);
    static float GetNormalizedValueWithDecibel(float decibel);
    virtual void SetBGMVolume(float decibel);
    virtual void SetSFXVolume(float decibel);
    virtual void OnBGMVolumeSliderValueChanged();
    virtual void OnSFXVolumeSliderValueChanged();

    virtual void PlayBGM(Engine::AudioSource& bgmAudioSource, float playbackTime);
    virtual void StopBGM();
    virtual void PlayBGMUI(Engine::AudioSource& audioSource, float playbackTime);
    virtual void StopBGMUI();
    virtual void StartCloseShopRoutine();
    virtual void StopCloseShopPopupRoutine();
    virtual void PlayAmbience(Engine::AudioSource& ambienceAudioSource);
    virtual void StopAmbience();

    virtual void PlayPlayerFootstep();
    virtual void PlayPlayerSound(int idx);
    virtual void PlayEnemySound(int idx);
    virtual void PlayProjectileSound(int idx);
    virtual void PlayHitSound(int idx);
    virtual void PlayExplosionSound(int idx);
    virtual void PlayEtcSound(int idx);
    virtual void PlayUiSound(int idx);
    virtual void PlaySkillSound(int idx);

    virtual void GrapSoundInstances();
    virtual void ReleaseSoundInstances();
    virtual void LoadAudioSetting();
    virtual void SaveAudioSetting();
    virtual void OnAudioConfigurationChanged(bool deviceWasChanged);

    float currentBgmDecibel() const { return _currentBgmDecibel; }
    float currentSfxDecibel() const { return _currentSfxDecibel; }
    Engine::AudioSource* backgroundMusic() const { return _backgroundMusic.Get(); }
    Engine::AudioSource* uiBackgroundMusic() const { return _uiBackgroundMusic.Get(); }
    Engine::AudioSource* ambience() const { return _ambience.Get(); }
    const std::vector<std::string>& uiSoundIDs() const { return _uiSoundIDs; }
    bool isCloseShopRoutineRunning() const { return _closeShopRoutine != 0; }

    // The shipped banks ("Kelvaran/Assets/Audio/SoundBanks.json"). False, with a log line naming
    // each bank that is missing or damaged (that bank stays empty), when not all could be read.
    static constexpr const char* SOUND_BANKS_PATH = "Kelvaran/Assets/Audio/SoundBanks.json";
    bool LoadSoundBanks();
    bool LoadSoundBanks(const std::string& json);

private:
    bool IsStored(const char* key) const;
    float Stored(const char* key) const;  // 0 when absent
    void PlayFromBank(const Engine::SoundBank& bank, const std::vector<std::string>& ids, int idx);
    void ApplyMusicMute();
    Engine::Routine CloseShopRoutine();

    float _currentBgmDecibel = 0.0f;
    float _currentSfxDecibel = 0.0f;
    Engine::Handle<Engine::AudioSource> _backgroundMusic, _uiBackgroundMusic, _ambience;
    std::vector<std::string> _uiSoundIDs, _enemySoundIDs, _playerSoundIDs, _skillSoundIDs, _etcSoundIDs,
        _projectileSoundIDs, _explosionSoundIDs, _hitSoundIDs;
    Engine::SoundInstance _playerFootstepSoundInstance;
    Engine::RoutineId _closeShopRoutine = 0;
    std::set<SoundMuteReason> muteReasons_;
    bool musicMuted_ = false;
    int configurationListener_ = 0;
    Engine::Handle<Engine::AudioBackend> backend_;
};

}  // namespace Kelvaran::Core
