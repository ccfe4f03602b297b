#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Component.h"
#include "engine/core/UIEvent.h"

namespace Engine {

class AudioOutput;
class AudioSource;
class AudioVoices;
class SoundInstance;

// The audio middleware. It records every request, with the volume of the mixer group it goes to,
// in a log tests can read; with an output (the window's sound device) it is heard as well. The
// headless run has no output.
class AudioBackend : public Component {
public:
    static AudioBackend& Current();
    ~AudioBackend() override;

    // Plays a sound of the bank once; false (and a log line) when the bank has no such sound.
    bool PlaySound(const SoundBank& bank, const std::string& soundId);
    // A held instance of one sound, played again and again until released.
    SoundInstance GrabInstance(const SoundBank& bank, const std::string& soundId);
    int heldInstanceCount() const { return heldInstances_; }

    // Where the sounds and sources are heard from now on; null: nowhere, only recorded. The output
    // outlives the back end, or is taken away before it goes.
    void SetOutput(AudioOutput* output);
    AudioVoices* voices() const { return voices_.get(); }

    AudioLog& log() { return log_; }
    const AudioLog& log() const { return log_; }

    // The device's audio output changed (true) or was reset (false).
    UIEvent<bool> onConfigurationChanged;
    void RaiseConfigurationChanged(bool deviceWasChanged) { onConfigurationChanged.Invoke(deviceWasChanged); }

    void OnDestroy() override;

private:
    friend class AudioSource;
    friend class SoundInstance;
    void Play(AudioLogEntry::Kind kind, const std::string& bank, const std::string& soundId,
              const AudioMixerGroup& output, const SoundBankMix& mix);
    void Follow(AudioSource& source);

    int heldInstances_ = 0;
    AudioLog log_;
    std::unique_ptr<AudioVoices> voices_;
    int voicesSystem_ = 0;
};

}  // namespace Engine
