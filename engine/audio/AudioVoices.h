#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioSource;

// What the audio back end plays on an output, by the mixing rules:
// - a bank's sound is heard once, at its group's volume times its bank's; at most the bank's number
//   of voices of one sound ring at once (a further start takes the place of the oldest of them), and
//   a start within kRetriggerSeconds of that sound's last start is dropped, since it would only
//   make the sound louder (twenty bullets fired in one frame are one shot to the ear);
// - with every voice taken, a new sound takes the place of the oldest sound; sources (music and
//   ambience) are never given up for a sound;
// - every frame the volumes are applied again, so a slider, a mute or a fade is heard at once, and
//   the sounds of a mixer that is gone stop;
// - a followed source plays while it says it plays, from its position, looping as it says.
class AudioVoices {
public:
    static constexpr double kRetriggerSeconds = 0.03;

    explicit AudioVoices(AudioOutput& output);
    ~AudioVoices();
    AudioVoices(const AudioVoices&) = delete;
    AudioVoices& operator=(const AudioVoices&) = delete;

    void PlaySound(const std::string& clip, const AudioMixerGroup& group, const SoundBankMix& mix);
    // Follows a source that was told to play, until it stops or goes.
    void Follow(AudioSource& source);
    // Brings the output in line with the sounds' volumes and the sources; once a frame.
    void Update();

    int soundCount() const { return static_cast<int>(sounds_.size()); }

private:
    // The mixer a group reads, or the fact that it reads none.
    struct MixerLink {
        bool linked = false;
        std::weak_ptr<const int> life;
        explicit MixerLink(const AudioMixer* mixer = nullptr);
        bool gone() const { return linked && life.expired(); }
    };
    struct Sound {
        AudioOutput::VoiceId voice;
        std::string clip;
        AudioMixerGroup group;
        MixerLink mixer;
        float volume;
        float gain;
        double started;
    };
    struct Followed {
        Handle<AudioSource> source;
        MixerLink mixer;
        AudioOutput::VoiceId voice = 0;
        std::string clip;
        uint32_t playCount = 0;
        float gain = 0.0f;
        // Where the source stood when it was told to play (it moves on before the frame ends).
        float from = 0.0f;
        uint32_t fromPlay = 0;
    };

    void DropEnded();
    int VoicesInUse() const;
    // Frees a voice for a new one by stopping the oldest sound; false when no sound plays.
    bool StopOldestSound();
    void StopSound(size_t index);
    // Starts the source's clip from `from` seconds; a loop begun part way plays on to its end first.
    AudioOutput::VoiceId StartSource(const AudioSource& source, float gain, float from);
    // Updates one followed source; false once it no longer needs following.
    bool UpdateSource(Followed& followed);

    AudioOutput& output_;
    std::vector<Sound> sounds_;  // oldest first
    std::vector<Followed> sources_;
};

}  // namespace Engine
