#include "game/ui/BackgroundMusic.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/tools/KelvaranTools.h"
#include "engine/core/Time.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

bool BackgroundMusic::LoadClips() {
    std::optional<std::string> text = Engine::Resources::LoadText(KelvaranAudioManager::SOUND_BANKS_PATH);
    if (!text) {
        KelvaranTools::LogError("No music list in the sound banks");
        return false;
    }
    return LoadClips(*text);
}

bool BackgroundMusic::LoadClips(const std::string& json) {
    std::string error;
    auto lists = Engine::SoundBank::ParseAll(json, &error);
    if (!lists) {
        KelvaranTools::LogError(error);
        return false;
    }
    bool complete = true;
    auto take = [&](const char* name, std::vector<Engine::AudioClip>& clips) {
        clips.clear();
        auto it = lists->find(name);
        if (it == lists->end()) {
            KelvaranTools::LogError(fmt::format("The sound banks have no usable music list '{}'", name));
            complete = false;
            return;
        }
        // Music loops, so its length does not matter here.
        for (const std::string& id : it->second.soundIds()) clips.push_back(Engine::AudioClip{id, 0.0f});
    };
    take("MainMusic", backgroundMusics);
    take("ShopMusic", uiBgmMusics);
    take("Ambience", ambiences);
    return complete;
}

Engine::AudioSource& BackgroundMusic::MakeSource() {
    Engine::AudioSource& source = gameObject().AddComponent<Engine::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 0.0f;
    source.rolloffMode = Engine::AudioSource::Rolloff::Logarithmic;
    source.loop = true;
    return source;
}

void BackgroundMusic::Start() {
    _bgmSource = &MakeSource();
    _uiBgmSource = &MakeSource();
    _ambienceSource = &MakeSource();
}

void BackgroundMusic::StartBackgroundMusic() {
    if (Engine::AudioSource* source = _bgmSource.Get()) KelvaranAudioManager::Instance().PlayBGM(*source, 0.0f);
}

void BackgroundMusic::StopBackgroundMusic() { KelvaranAudioManager::Instance().StopBGM(); }

void BackgroundMusic::PlayUiBgm(int uiBgmIdx, float preDelay, float playbackTime) {
    if (uiBgmIdx < 0 || static_cast<size_t>(uiBgmIdx) >= uiBgmMusics.size()) return;
    StartRoutine(StartBackgroundMusicAfterSeconds(true, _uiBgmSource.Get(), uiBgmMusics[static_cast<size_t>(uiBgmIdx)],
                                                  preDelay, playbackTime));
}

void BackgroundMusic::PlayBackgroundMusic(int bgmIdx, float preDelay, float playbackTime) {
    if (backgroundMusics.empty()) return;
    size_t idx = std::min(static_cast<size_t>(std::max(bgmIdx, 0)), backgroundMusics.size() - 1);
    StartRoutine(StartBackgroundMusicAfterSeconds(false, _bgmSource.Get(), backgroundMusics[idx], preDelay, playbackTime));
}

Engine::Routine BackgroundMusic::StartBackgroundMusicAfterSeconds(bool isUiBgm, Engine::AudioSource* audioSource,
                                                                  Engine::AudioClip audioClip, float seconds,
                                                                  float playbackTime) {
    if (!audioSource) co_return;
    Engine::Handle<Engine::AudioSource> source(audioSource);
    const float startVolume = audioSource->volume();
    float t = 0.0f;
    while (t < seconds) {
        co_await Engine::EndOfFrame();
        if (!source) co_return;
        t += Engine::Time::deltaTime();
        source->setVolume(startVolume * (1.0f - std::clamp(t / seconds, 0.0f, 1.0f)));
    }
    source->setVolume(0.0f);
    if (isUiBgm) {
        if (Engine::AudioSource* ui = _uiBgmSource.Get()) StartUIBackgroundMusic(*ui, audioClip, playbackTime);
    } else if (Engine::AudioSource* main = _bgmSource.Get()) {
        StartBackgroundMusic(*main, audioClip, playbackTime);
    }
    t = 0.0f;
    while (t < seconds) {
        t += Engine::Time::deltaTime();
        source->setVolume(std::clamp(t / seconds, 0.0f, 1.0f));
        co_await Engine::EndOfFrame();
        if (!source) co_return;
    }
    source->setVolume(1.0f);
}

void BackgroundMusic::StartBackgroundMusic(Engine::AudioSource& audioSource, const Engine::AudioClip& audioClip,
                                           float playbackTime) {
    if (audioSource.clip == audioClip) return;  // the music keeps playing where it is
    audioSource.clip = audioClip;
    KelvaranAudioManager::Instance().PlayBGM(audioSource, playbackTime);
}

void BackgroundMusic::StartUIBackgroundMusic(Engine::AudioSource& audioSource, const Engine::AudioClip& audioClip,
                                             float playbackTime) {
    audioSource.clip = audioClip;
    KelvaranAudioManager::Instance().PlayBGMUI(audioSource, playbackTime);
}

void BackgroundMusic::SetAmbienceSoundClip(const Engine::AudioClip& audioClip) {
    if (Engine::AudioSource* source = _ambienceSource.Get()) source->clip = audioClip;
}

void BackgroundMusic::StartAmbience() {
    if (Engine::AudioSource* source = _ambienceSource.Get()) KelvaranAudioManager::Instance().PlayAmbience(*source);
}

void BackgroundMusic::StopAmbience() { KelvaranAudioManager::Instance().StopAmbience(); }

void BackgroundMusic::PlayAmbience(int ambienceIdx, float preDelay) {
    if (ambienceIdx < 0 || static_cast<size_t>(ambienceIdx) >= ambiences.size()) return;
    StartRoutine(StartAmbienceAfterSeconds(ambiences[static_cast<size_t>(ambienceIdx)], preDelay));
}

Engine::Routine BackgroundMusic::StartAmbienceAfterSeconds(Engine::AudioClip audioClip, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    StartAmbience(audioClip);
}

void BackgroundMusic::StartAmbience(const Engine::AudioClip& audioClip) {
    Engine::AudioSource* source = _ambienceSource.Get();
    if (!source || source->clip == audioClip) return;
    source->clip = audioClip;
    KelvaranAudioManager::Instance().PlayAmbience(*source);
}

}  // namespace Kelvaran::Core
