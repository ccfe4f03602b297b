#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The music clips and the three looping sources (main music, shop music, ambience); switches
// music with a fade in game time.
class BackgroundMusic : public Wrenfold::Tools::WFSingleton<BackgroundMusic> {
public:
    // Indexes as the callers use them: main 0 title, 1 training, 2 stage level, 3 stage boss;
    // shop 0.
    std::vector<Engine::AudioClip> backgroundMusics;
    std::vector<Engine::AudioClip> uiBgmMusics;
    std::vector<Engine::AudioClip> ambiences;

    void Start() override;

    virtual void StartBackgroundMusic();
    virtual void StopBackgroundMusic();
    virtual void PlayUiBgm(int uiBgmIdx, float preDelay, float playbackTime);
    virtual void PlayBackgroundMusic(int bgmIdx, float preDelay, float playbackTime);
    virtual Engine::Routine StartBackgroundMusicAfterSeconds(bool isUiBgm, Engine::AudioSource* audioSource,
                                                             Engine::AudioClip audioClip, float seconds,
                                                             float playbackTime);
    virtual void StartBackgroundMusic(Engine::AudioSource& audioSource, const Engine::AudioClip& audioClip,
                                      float playbackTime);
    virtual void StartUIBackgroundMusic(Engine::AudioSource& audioSource, const Engine::AudioClip& audioClip,
                                        float playbackTime);
    virtual void SetAmbienceSoundClip(const Engine::AudioClip& audioClip);
    virtual void StartAmbience();
    virtual void StopAmbience();
    virtual void PlayAmbience(int ambienceIdx, float preDelay);
    virtual Engine::Routine StartAmbienceAfterSeconds(Engine::AudioClip audioClip, float seconds);
    virtual void StartAmbience(const Engine::AudioClip& audioClip);

    Engine::AudioSource* bgmSource() const { return _bgmSource.Get(); }
    Engine::AudioSource* uiBgmSource() const { return _uiBgmSource.Get(); }
    Engine::AudioSource* ambienceSource() const { return _ambienceSource.Get(); }

    // The shipped clip lists: "MainMusic", "ShopMusic" and "Ambience" of the sound-bank file.
    // False, with a log line, when the file or a list is missing or damaged (that list stays empty).
    bool LoadClips();
    bool LoadClips(const std::string& json);

private:
    Engine::AudioSource& MakeSource();
    Engine::Handle<Engine::AudioSource> _bgmSource, _uiBgmSource, _ambienceSource;
};

}  // namespace Kelvaran::Core
