#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A sound device that mixes voices: clips known by name, each voice at its own gain. The audio
// back end plays through one when the program has a device (the window); the headless run has none.
class AudioOutput {
public:
    // 0 is no voice.
    using VoiceId = int64_t;

    virtual ~AudioOutput() = default;

    // Starts the clip at `gain` (0 to 1): once from `startSeconds`, or again and again from its
    // start when `loop`. 0 when it cannot: no such clip, nothing left after `startSeconds`, or no
    // free voice.
    virtual VoiceId Start(const std::string& clip, float gain, bool loop, float startSeconds) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once the voice was stopped, or a clip played once reached its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // How many voices can play at once.
    virtual int voiceCapacity() const = 0;
};

}  // namespace Engine
