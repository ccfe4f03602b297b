#pragma once

#include <string>

#include "engine/audio/AudioLog.h"
#include "engine/core/Component.h"
#include "engine/core/UIEvent.h"

namespace Engine {

class SoundBank;
class SoundInstance;

// The audio middleware. The headless build plays nothing and records every request, with
// the volume of the mixer group it goes to, in a log tests can read.
class AudioBackend : public Component {
public:
    static AudioBackend& Current();

    // Plays a sound of the bank once; false (and a log line) when the bank has no such sound.
    bool PlaySound(const SoundBank& bank, const std::string& soundId);
    // A held instance of one sound, played again and again until released.
    SoundInstance GrabInstance(const SoundBank& bank, const std::string& soundId);
    int heldInstanceCount() const { return heldInstances_; }

    AudioLog& log() { return log_; }
    const AudioLog& log() const { return log_; }

    // The device's audio output changed (true) or was reset (false).
    UIEvent<bool> onConfigurationChanged;
    void RaiseConfigurationChanged(bool deviceWasChanged) { onConfigurationChanged.Invoke(deviceWasChanged); }

private:
    friend class SoundInstance;
    int heldInstances_ = 0;
    AudioLog log_;
};

}  // namespace Engine
