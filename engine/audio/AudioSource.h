#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays one clip at a time to a mixer group. Playback runs in real time (a paused game keeps
// its music); a clip that does not loop stops at its end.
class AudioSource : public Component {
public:
    enum class Rolloff { Logarithmic, Linear };

    AudioClip clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;
    Rolloff rolloffMode = Rolloff::Logarithmic;
    AudioMixerGroup outputAudioMixerGroup;

    float volume() const { return volume_; }
    void setVolume(float v);
    // Playback position in seconds.
    float time() const { return time_; }
    void setTime(float seconds);

    bool isPlaying() const { return playing_; }
    // How many times Play was called: a new play starts the clip again, even the same clip.
    uint32_t playCount() const { return playCount_; }
    bool hasClip() const { return !clip.name.empty(); }
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // The loudness now: volume times the group's gain, 0 when muted or stopped.
    float EffectiveGain() const;

    void Update() override;

private:
    void Record(bool stop);
    float volume_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    uint32_t playCount_ = 0;
};

}  // namespace Engine
