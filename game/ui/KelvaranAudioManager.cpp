/*
 * Keeps the sound levels in step with the stored volumes, the set of mute reasons and the shop
 * state. A mute silences effects on the mixer but music on its sources, so the shop can turn the
 * game music down without disturbing the mute. The banks have to be loaded before Start, which
 * copies their sound ids, listens for configuration changes and applies the volumes. Effects are
 * then played by index through those ids, and music on sources the caller hands in. Shop music
 * silences the game music, which comes back at once or over a short ramp.
 */
#include "game/ui/KelvaranAudioManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Resources.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "game/tools/KelvaranTools.h"

namespace Kelvaran::Core {

namespace {
constexpr int kShopCloseSteps = 25;
constexpr double kShopCloseStepSeconds = 0.02;
// An unset test counts as false, so the screens behind these links are optional.
bool Holds(const std::function<bool()>& test) { return test && test(); }
}  // namespace

KelvaranAudioManager::KelvaranAudioManager()
    : mixer({BGM_VOLUME, BGM_UI_VOLUME, SFX_VOLUME, SFX_UI_VOLUME}),
      bgmAudioMixerGroup{"BGM", &mixer, BGM_VOLUME},
      uiBgmAudioMixerGroup{"BGMUI", &mixer, BGM_UI_VOLUME},
      sfxAudioMixerGroup{"SFX", &mixer, SFX_VOLUME},
      uiSfxAudioMixerGroup{"SFXUI", &mixer, SFX_UI_VOLUME} {}

bool KelvaranAudioManager::LoadSoundBanks() {
    std::optional<std::string> text = Engine::Resources::LoadText(SOUND_BANKS_PATH);
    if (!text) {
        KelvaranTools::LogError(fmt::format("No sound banks at {}", SOUND_BANKS_PATH));
        return false;
    }
    return LoadSoundBanks(*text);
}

// A missing bank does not stop the others from loading; only JSON that gives no banks at all ends
// early and leaves the present banks as they were.
bool KelvaranAudioManager::LoadSoundBanks(const std::string& json) {
    std::string error;
    auto banks = Engine::SoundBank::ParseAll(json, &error);
    if (!banks) {
        KelvaranTools::LogError(error);
        return false;
    }
    // The parser can return banks and an error together, so an error here makes the result false
    // but the loop still runs.
    if (!error.empty()) KelvaranTools::LogError(error);
    bool complete = error.empty();
    struct Slot {
        const char* name;
        Engine::SoundBank& bank;
        const Engine::AudioMixerGroup& output;
    } slots[] = {
        {"UI", uiSoundBank, uiSfxAudioMixerGroup},          {"Enemy", enemySoundBank, sfxAudioMixerGroup},
        {"Player", playerSoundBank, sfxAudioMixerGroup},    {"Skill", skillSoundBank, sfxAudioMixerGroup},
        {"Etc", etcSoundBank, sfxAudioMixerGroup},          {"Projectile", projectileSoundBank, sfxAudioMixerGroup},
        {"Explosion", explosionSoundBank, sfxAudioMixerGroup}, {"Hit", hitSoundBank, sfxAudioMixerGroup},
        {"Footstep", footstepSoundBank, sfxAudioMixerGroup},
    };
    for (Slot& slot : slots) {
        auto it = banks->find(slot.name);
        if (it == banks->end()) {
            // A bank already named in quotes in the parser's error was logged above, so it is not
            // logged a second time.
            if (error.find(std::string("'") + slot.name + "'") == std::string::npos)
                KelvaranTools::LogError(fmt::format("The sound banks have no bank '{}'", slot.name));
            complete = false;
            // The empty bank keeps its name for the warnings and replaces any sounds from an
            // earlier load.
            slot.bank = Engine::SoundBank(slot.name, {}, slot.output);
            continue;
        }
        slot.bank = it->second;
        // Set after the assignment, which replaces the whole bank.
        slot.bank.setOutput(slot.output);
    }
    return complete;
}

void KelvaranAudioManager::Start() {
    // Copies the ids out of the banks, so they must be loaded by now. Banks loaded later need this
    // call again, or the indexes go on using the old ids.
    GrapSoundInstances();
    Engine::AudioBackend& backend = Engine::AudioBackend::Current();
    // Kept so that OnDestroy takes the listener off the backend it was added to, even if another
    // one is current by then.
    backend_ = &backend;
    configurationListener_ = backend.onConfigurationChanged.AddListener([this](bool changed) { OnAudioConfigurationChanged(changed); });
    LoadAudioSetting();
}

void KelvaranAudioManager::OnDisable() { ReleaseSoundInstances(); }

void KelvaranAudioManager::OnDestroy() {
    if (Engine::AudioBackend* backend = backend_.Get()) backend->onConfigurationChanged.RemoveListener(configurationListener_);
}

void KelvaranAudioManager::OnApplicationFocus(bool focused) {
    // A window gains the focus when it opens: only a focus lost before gives the sound back.
    if (focused && muteReasons_.count(SoundMuteReason::FocusLost))
        UnmuteAllSounds(SoundMuteReason::FocusLost);
    else if (!focused)
        MuteAllSounds(SoundMuteReason::FocusLost);
}

// ---- stored volumes ----

bool KelvaranAudioManager::IsStored(const char* key) const { return settingsStore && settingsStore->HasKey(key); }

float KelvaranAudioManager::Stored(const char* key) const {
    return settingsStore ? settingsStore->GetFloat(key, 0.0f) : 0.0f;
}

// ---- mute ----

void KelvaranAudioManager::MuteAllSounds(SoundMuteReason reason) {
    // The reasons form a set: muting twice for the same reason counts once, and one unmute lifts
    // it.
    muteReasons_.insert(reason);
    MuteAllSfx();
    MuteBackgroundMusic();
}

void KelvaranAudioManager::UnmuteAllSounds(SoundMuteReason reason) {
    muteReasons_.erase(reason);
    if (isAllMuted()) return;  // another reason still wants silence
    UnmuteAllSfx();
    UnmuteBackgroundMusic();
}

void KelvaranAudioManager::MuteAllSfx() {
    // Slider position 0 gives -80 dB. Only the mixer changes, so _currentSfxDecibel still holds
    // the volume to return to.
    float silent = GetDecibelWithNormalizedValue(0.0f);
    mixer.SetFloat(SFX_VOLUME, silent);
    mixer.SetFloat(SFX_UI_VOLUME, silent);
}

void KelvaranAudioManager::UnmuteAllSfx() {
    // Guards direct calls too, so that none of them can end a mute that still has a reason.
    if (isAllMuted()) return;
    if (Holds(isShopPopupOpen) || Holds(isPopupPackagePopupOpen) || Holds(isConditionalScenarioPlaying)) {
        // Interface sounds play on while game effects stay silent.
        mixer.SetFloat(SFX_VOLUME, Engine::AudioMixer::kSilentDecibels);
        // Interface effects have no stored volume of their own and take that of the game effects.
        mixer.SetFloat(SFX_UI_VOLUME, Stored(SFX_VOLUME));
        return;
    }
    // With nothing stored, the level last set is used, which starts at 0 dB, full volume.
    if (IsStored(SFX_VOLUME)) _currentSfxDecibel = Stored(SFX_VOLUME);
    SetSFXVolume(_currentSfxDecibel);
}

void KelvaranAudioManager::ApplyMusicMute() {
    // Reaches only the sources known now; a source that starts later copies musicMuted_ in its
    // Play method.
    for (auto* source : {_backgroundMusic.Get(), _uiBackgroundMusic.Get(), _ambience.Get()})
        if (source) source->mute = musicMuted_;
}

void KelvaranAudioManager::MuteBackgroundMusic() {
    musicMuted_ = true;
    ApplyMusicMute();
}

void KelvaranAudioManager::UnmuteBackgroundMusic() {
    if (isAllMuted()) return;
    musicMuted_ = false;
    ApplyMusicMute();
}

// ---- volumes ----

float KelvaranAudioManager::GetDecibelWithNormalizedValue(float v) {
    // Two straight lines that meet at -20 dB: 0 gives -80, 0.25 gives -50, 0.5 gives -20, 0.75
    // gives -10 and 1 gives 0. The upper half of the slider thus covers just the loudest 20 dB.
    if (v >= 0.5f && v <= 1.0f) return 40.0f * v - 40.0f;
    return 120.0f * v - 80.0f;
}

float KelvaranAudioManager::GetNormalizedValueWithDecibel(float d) {
    if (d == 0.0f) return 1.0f;
    // The inverse of the two lines above, so the ranges must change together: -10 dB gives 0.75
    // and -50 dB gives 0.25.
    if (d >= -20.0f && d < 0.0f) return (d + 40.0f) / 40.0f;
    return (d + 80.0f) / 120.0f;
}

void KelvaranAudioManager::SetBGMVolume(float decibel) {
    // Without the notification, because a slider change itself leads here and would otherwise call
    // back into this method.
    if (Engine::Slider* slider = bgmVolumeSlider.Get()) slider->SetValueWithoutNotify(GetNormalizedValueWithDecibel(decibel));
    // Needs no check for a mute, since muted music is silenced on its sources and not by these
    // levels.
    mixer.SetFloat(BGM_VOLUME, decibel);
    mixer.SetFloat(BGM_UI_VOLUME, decibel);
    _currentBgmDecibel = decibel;
}

void KelvaranAudioManager::SetSFXVolume(float decibel) {
    if (Engine::Slider* slider = sfxVolumeSlider.Get()) slider->SetValueWithoutNotify(GetNormalizedValueWithDecibel(decibel));
    // Kept even while muted, so the slider and the value to save follow the change although the
    // mixer stays silent.
    _currentSfxDecibel = decibel;
    if (isAllMuted()) return;  // taken up when the sound comes back
    mixer.SetFloat(SFX_VOLUME, decibel);
    mixer.SetFloat(SFX_UI_VOLUME, decibel);
}

void KelvaranAudioManager::OnBGMVolumeSliderValueChanged() {
    if (Engine::Slider* slider = bgmVolumeSlider.Get()) SetBGMVolume(GetDecibelWithNormalizedValue(slider->value()));
}

void KelvaranAudioManager::OnSFXVolumeSliderValueChanged() {
    if (Engine::Slider* slider = sfxVolumeSlider.Get()) SetSFXVolume(GetDecibelWithNormalizedValue(slider->value()));
}

// ---- music ----

void KelvaranAudioManager::PlayBGM(Engine::AudioSource& source, float playbackTime) {
    // With music switched off the call does nothing, so a source already playing is not stopped
    // either.
    if (!soundSettings.MusicOn) return;
    // Stopped before the handle moves on; afterwards nothing here could reach the old source, and
    // two tracks would overlap.
    if (Engine::AudioSource* current = _backgroundMusic.Get()) current->Stop();
    _backgroundMusic = &source;
    source.setVolume(bgmVolume);
    source.loop = true;
    source.outputAudioMixerGroup = bgmAudioMixerGroup;
    source.mute = musicMuted_;
    source.setTime(playbackTime);
    source.Play();
}

void KelvaranAudioManager::StopBGM() {
    if (Engine::AudioSource* current = _backgroundMusic.Get()) current->Stop();
}

void KelvaranAudioManager::PlayBGMUI(Engine::AudioSource& source, float playbackTime) {
    if (!soundSettings.MusicOn) return;
    // The game music runs on unheard, so closing the shop only has to raise its level and not
    // restart it.
    if (_backgroundMusic.Get()) mixer.SetFloat(BGM_VOLUME, Engine::AudioMixer::kSilentDecibels);
    // Shop music plays at the stored game music volume; with nothing stored that is 0 dB, full
    // volume.
    mixer.SetFloat(BGM_UI_VOLUME, Stored(BGM_VOLUME));
    if (Engine::AudioSource* current = _uiBackgroundMusic.Get()) current->Stop();
    _uiBackgroundMusic = &source;
    source.setVolume(bgmVolume);
    source.loop = true;
    source.outputAudioMixerGroup = uiBgmAudioMixerGroup;
    source.mute = musicMuted_;
    source.setTime(playbackTime);
    source.Play();
}

void KelvaranAudioManager::StopBGMUI() {
    if (Engine::AudioSource* current = _uiBackgroundMusic.Get()) current->Stop();
    // Brings the game music back in one jump; StartCloseShopRoutine is the gradual way.
    if (_backgroundMusic.Get()) mixer.SetFloat(BGM_VOLUME, Stored(BGM_VOLUME));
}

void KelvaranAudioManager::StartCloseShopRoutine() {
    if (Engine::AudioSource* current = _uiBackgroundMusic.Get()) current->Stop();
    // Two ramps at once would both write the same mixer levels, so an older one ends first.
    StopCloseShopPopupRoutine();
    _closeShopRoutine = StartRoutine(CloseShopRoutine());
}

void KelvaranAudioManager::StopCloseShopPopupRoutine() {
    if (_closeShopRoutine) StopRoutine(_closeShopRoutine);
    _closeShopRoutine = 0;
}

// Raises game music and game effects from their present levels to the stored ones in 25 equal
// steps. From -80 to -20 dB each step adds 2.4 dB, so the first gives -77.6.
Engine::Routine KelvaranAudioManager::CloseShopRoutine() {
    const float targetBgm = Stored(BGM_VOLUME), targetSfx = Stored(SFX_VOLUME);
    float bgm = mixer.GetFloat(BGM_VOLUME).value_or(0.0f), sfx = mixer.GetFloat(SFX_VOLUME).value_or(0.0f);
    const float bgmStep = (targetBgm - bgm) / kShopCloseSteps, sfxStep = (targetSfx - sfx) / kShopCloseSteps;
    // The steps fall due on a schedule, so the ramp takes its 0.5 s whatever the frame length.
    const double start = Engine::Time::unscaledTime();
    for (int step = 1; step <= kShopCloseSteps; ++step) {
        double wait = start + step * kShopCloseStepSeconds - Engine::Time::unscaledTime();
        // After a long frame, steps already overdue run without waiting: resuming at 0.05 s, the
        // step due at 0.04 s follows at once and the one due at 0.06 s waits.
        if (wait > 0) co_await Engine::WaitForSecondsRealtime(wait);
        bgm += bgmStep;
        sfx += sfxStep;
        bool last = step == kShopCloseSteps;
        // The last step writes the exact target, so rounding from the repeated additions does not
        // remain.
        mixer.SetFloat(BGM_VOLUME, last ? targetBgm : bgm);
        // A mute can begin during the ramp. The effects level is then left alone, while music may
        // go on rising because its sources are muted.
        if (!isAllMuted()) mixer.SetFloat(SFX_VOLUME, last ? targetSfx : sfx);
    }
    // 0 means no ramp is running, which isCloseShopRoutineRunning reports.
    _closeShopRoutine = 0;
}

void KelvaranAudioManager::PlayAmbience(Engine::AudioSource& source) {
    if (!soundSettings.MusicOn) return;
    if (Engine::AudioSource* current = _ambience.Get()) current->Stop();
    _ambience = &source;
    source.setVolume(bgmVolume);
    source.loop = true;
    // Ambience shares the game music's group, so shop music silences it as well.
    source.outputAudioMixerGroup = bgmAudioMixerGroup;
    source.mute = musicMuted_;
    source.Play();
}

void KelvaranAudioManager::StopAmbience() {
    if (Engine::AudioSource* current = _ambience.Get()) current->Stop();
}

// ---- effects ----

void KelvaranAudioManager::PlayPlayerFootstep() {
    if (soundSettings.SfxOn) _playerFootstepSoundInstance.Play();
}

void KelvaranAudioManager::PlayFromBank(const Engine::SoundBank& bank, const std::vector<std::string>& ids, int idx) {
    if (!soundSettings.SfxOn) return;
    // The index counts within the copied ids: with 3 sounds, 0 to 2 play, while -1 and 3 only log
    // a warning.
    if (idx < 0 || static_cast<size_t>(idx) >= ids.size()) {
        KelvaranTools::LogWarning(fmt::format("No sound {} in the bank '{}' ({} sounds)", idx, bank.name(), ids.size()));
        return;
    }
    Engine::AudioBackend::Current().PlaySound(bank, ids[static_cast<size_t>(idx)]);
}

void KelvaranAudioManager::PlayPlayerSound(int idx) { PlayFromBank(playerSoundBank, _playerSoundIDs, idx); }
void KelvaranAudioManager::PlayEnemySound(int idx) { PlayFromBank(enemySoundBank, _enemySoundIDs, idx); }
void KelvaranAudioManager::PlayProjectileSound(int idx) { PlayFromBank(projectileSoundBank, _projectileSoundIDs, idx); }
void KelvaranAudioManager::PlayHitSound(int idx) { PlayFromBank(hitSoundBank, _hitSoundIDs, idx); }
void KelvaranAudioManager::PlayExplosionSound(int idx) { PlayFromBank(explosionSoundBank, _explosionSoundIDs, idx); }
void KelvaranAudioManager::PlayEtcSound(int idx) { PlayFromBank(etcSoundBank, _etcSoundIDs, idx); }
void KelvaranAudioManager::PlayUiSound(int idx) { PlayFromBank(uiSoundBank, _uiSoundIDs, idx); }
void KelvaranAudioManager::PlaySkillSound(int idx) { PlayFromBank(skillSoundBank, _skillSoundIDs, idx); }

void KelvaranAudioManager::GrapSoundInstances() {
    // The footstep is held as one instance and replayed, so it does not go through the id lists.
    _playerFootstepSoundInstance = Engine::AudioBackend::Current().GrabInstance(footstepSoundBank, PLAYER_FOOTSTEP_SOUND);
    _playerSoundIDs = playerSoundBank.soundIds();
    _enemySoundIDs = enemySoundBank.soundIds();
    _projectileSoundIDs = projectileSoundBank.soundIds();
    _explosionSoundIDs = explosionSoundBank.soundIds();
    _hitSoundIDs = hitSoundBank.soundIds();
    _etcSoundIDs = etcSoundBank.soundIds();
    _uiSoundIDs = uiSoundBank.soundIds();
    _skillSoundIDs = skillSoundBank.soundIds();
}

void KelvaranAudioManager::ReleaseSoundInstances() { _playerFootstepSoundInstance.Release(); }

// ---- settings ----

void KelvaranAudioManager::LoadAudioSetting() {
    if (IsStored(BGM_VOLUME)) _currentBgmDecibel = Stored(BGM_VOLUME);
    if (IsStored(SFX_VOLUME)) _currentSfxDecibel = Stored(SFX_VOLUME);
    // With the shop open, the normal path below would make game music and effects audible behind
    // it, so only the shop music gets the stored volume.
    if (Holds(isShopPopupOpen)) {
        if (_backgroundMusic.Get()) mixer.SetFloat(BGM_VOLUME, Engine::AudioMixer::kSilentDecibels);
        mixer.SetFloat(SFX_VOLUME, Engine::AudioMixer::kSilentDecibels);
        mixer.SetFloat(BGM_UI_VOLUME, Stored(BGM_VOLUME));
        return;
    }
    SetBGMVolume(_currentBgmDecibel);
    SetSFXVolume(_currentSfxDecibel);
}

void KelvaranAudioManager::SaveAudioSetting() {
    if (!settingsStore) return;
    // Saves the remembered volumes and not the mixer's levels, which may be at silence for a mute
    // or the shop. The shop methods read the stored values, so they follow a new volume once it is
    // saved.
    settingsStore->SetFloat(BGM_VOLUME, _currentBgmDecibel);
    settingsStore->SetFloat(SFX_VOLUME, _currentSfxDecibel);
}

void KelvaranAudioManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    KelvaranTools::Log(deviceWasChanged ? "Device was changed" : "Reset was called");
    LoadAudioSetting();
}

}  // namespace Kelvaran::Core
