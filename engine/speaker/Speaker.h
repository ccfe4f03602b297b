#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace Engine {

struct SpeakerOptions {
    // Where each clip lies, as "<clip name>.wav".
    std::filesystem::path clipFolder;
    // Voices mixed at once, up to kMaxChannels.
    int channels = 32;
    static constexpr int kMaxChannels = 256;
};

// The machine's sound device through SDL2's mixer: each voice a channel of the mixer, each clip a
// WAV file loaded on its first play and kept. One at a time.
class Speaker : public AudioOutput {
public:
    // The clips' own rate: loading converts nothing and a loop joins without a seam; the device
    // resamples the mix as a whole. The clips are mono, and so is the mix.
    static constexpr int kSampleRate = 22050;

    // Null, with the reason in `error`, when the machine has no sound device to open.
    static std::unique_ptr<Speaker> Open(const SpeakerOptions& options, std::string& error);
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    VoiceId Start(const std::string& clip, float gain, bool loop, float startSeconds) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    int voiceCapacity() const override { return static_cast<int>(channels_.size()); }

    // What the mixer's channels play now, read from the mixer itself.
    struct Heard {
        std::string clip;
        float gain = 0.0f;  // the channel's volume, 0 to 1
    };
    std::vector<Heard> Playing() const;
    // Whether the clip's file was found and read (it is loaded if it was not yet).
    bool CanPlay(const std::string& clip);

private:
    struct Channel {
        uint64_t serial = 0;        // of the voice it plays; 0 while unused
        uint32_t endsAtStart = 0;   // its count of ends when that voice started
        Mix_Chunk* tail = nullptr;  // the rest of a clip begun part way, over the clip's samples
    };

    explicit Speaker(const SpeakerOptions& options);
    static void ChannelEnded(int channel);
    Mix_Chunk* Load(const std::string& clip);
    int FreeChannel() const;
    // The voice's channel while that voice is the channel's, else -1.
    int ChannelOf(VoiceId voice) const;
    void FreeTail(Channel& channel);

    std::filesystem::path folder_;
    std::vector<Channel> channels_;
    // Raised from the mixer's thread each time a channel stops.
    std::unique_ptr<std::atomic<uint32_t>[]> ends_;
    uint64_t nextSerial_ = 1;
    int frameBytes_ = 2;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip cannot be read
    std::unordered_map<const Mix_Chunk*, std::string> clipOf_;
};

}  // namespace Engine
