/*
 * A move-only grab of one sound, counted by the back end it came from and given back by Release or
 * the destructor.
 */
#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"

namespace Engine {

class AudioBackend;

// One grabbed sound (the footstep): played on demand until released. Moving keeps the grab.
class SoundInstance {
public:
    // Holds no grab: isValid is false and Play does nothing.
    SoundInstance() = default;
    SoundInstance(SoundInstance&& other) noexcept;
    SoundInstance& operator=(SoundInstance&& other) noexcept;
    // A copy would take the same grab off the count twice.
    SoundInstance(const SoundInstance&) = delete;
    SoundInstance& operator=(const SoundInstance&) = delete;
    ~SoundInstance() { Release(); }

    // Also turns false when the back end itself is gone.
    bool isValid() const { return backend_.Get() != nullptr; }
    const std::string& soundId() const { return soundId_; }
    void Play();
    void Release();

private:
    friend class AudioBackend;
    // Private, so that new grabs come from the back end.
    SoundInstance(AudioBackend& backend, std::string bank, std::string soundId, AudioMixerGroup output,
                  SoundBankMix mix);
    Handle<AudioBackend> backend_;
    std::string bank_;
    std::string soundId_;
    AudioMixerGroup output_;
    SoundBankMix mix_;
};

}  // namespace Engine
