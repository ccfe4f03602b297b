/*
 * Plays clips on SDL_mixer channels and hands out voice ids that go stale by themselves. Start
 * takes a free channel, stamps it with a new serial and notes that channel's count of ends; the
 * mixer's callback raises the count when the channel stops, so a difference between the two means
 * the voice is over. The counts are atomic because the callback can run on the mixer's thread,
 * while the channel table's entries and the clip maps have no lock and are left alone there.
 */
#include "engine/speaker/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// The speaker open now, for the mixer's end-of-channel callback.
std::atomic<Speaker*> g_speaker{nullptr};
// About 23 ms of sound a buffer: short enough that a tap is heard with it.
constexpr int kBufferFrames = 512;

// A voice is its serial and its channel together, so a channel's next voice is another id.
AudioOutput::VoiceId MakeVoice(uint64_t serial, int channel) {
    // The low 8 bits hold the channel, which is enough for kMaxChannels: serial 1 on channel 3
    // gives 256 + 3 = 259. Serials start at 1, so no voice gets id 0, which Start returns for
    // failure.
    return static_cast<AudioOutput::VoiceId>((serial << 8) | static_cast<uint64_t>(channel));
}

// A gain of 0.5 gives 64 of the mixer's 128; gains outside 0 to 1 are clamped.
int VolumeOf(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// While it lives the error output goes nowhere: the sound libraries SDL tries print their search for
// a sound card there line by line, and the one reason that counts comes back from SDL to be logged.
class QuietErrorOutput {
public:
    QuietErrorOutput() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        // Redirected only if the old descriptor was saved, as the destructor could not bring it
        // back otherwise.
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietErrorOutput() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietErrorOutput(const QuietErrorOutput&) = delete;
    QuietErrorOutput& operator=(const QuietErrorOutput&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

Speaker::Speaker(const SpeakerOptions& options)
    : folder_(options.clipFolder),
      channels_(static_cast<size_t>(std::clamp(options.channels, 1, SpeakerOptions::kMaxChannels))),
      ends_(std::make_unique<std::atomic<uint32_t>[]>(channels_.size())) {}

std::unique_ptr<Speaker> Speaker::Open(const SpeakerOptions& options, std::string& error) {
    if (g_speaker.load()) {
        error = "the sound device is already open";
        return nullptr;
    }
    {
        // Lives for this block only, so the error output is restored on the early returns too.
        QuietErrorOutput quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("the sound system did not start: ") + SDL_GetError();
            return nullptr;
        }
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
            error = std::string("no sound device could be opened: ") + Mix_GetError();
            // Balances the SDL_InitSubSystem above, once the mixer's reason has been copied.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
    }
    std::unique_ptr<Speaker> speaker(new Speaker(options));
    Mix_AllocateChannels(speaker->voiceCapacity());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
        speaker->frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    // Set before the callback is registered, so that the first end finds its speaker.
    g_speaker = speaker.get();
    Mix_ChannelFinished(&Speaker::ChannelEnded);
    return speaker;
}

Speaker::~Speaker() {
    // Channels halt before anything is freed, since the mixer reads the chunks while it plays
    // them; tails then go before the chunks whose samples they point into.
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    g_speaker = nullptr;
    for (Channel& channel : channels_) FreeTail(channel);
    for (auto& [clip, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::ChannelEnded(int channel) {
    Speaker* speaker = g_speaker.load();
    if (speaker && channel >= 0 && static_cast<size_t>(channel) < speaker->channels_.size())
        speaker->ends_[static_cast<size_t>(channel)].fetch_add(1);
}

Mix_Chunk* Speaker::Load(const std::string& clip) {
    // A failed load is stored as null as well, so an unreadable clip is tried and logged only
    // once.
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    const std::filesystem::path file = folder_ / (clip + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) Log::Warning("sound: cannot play " + clip + " (" + file.string() + "): " + Mix_GetError());
    chunks_.emplace(clip, chunk);
    if (chunk) clipOf_.emplace(chunk, clip);
    return chunk;
}

bool Speaker::CanPlay(const std::string& clip) { return Load(clip) != nullptr; }

int Speaker::ChannelOf(VoiceId voice) const {
    if (voice <= 0) return -1;
    const auto channel = static_cast<size_t>(voice & 0xFF);
    // Once channel 3 has gone from serial 1 to serial 2, the old id 259 no longer matches and
    // gives -1. A finished voice still matches until its channel is reused, so IsPlaying compares
    // the end counts as well.
    if (channel >= channels_.size() || channels_[channel].serial != (static_cast<uint64_t>(voice) >> 8)) return -1;
    return static_cast<int>(channel);
}

bool Speaker::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return false;
    return ends_[static_cast<size_t>(channel)].load() == channels_[static_cast<size_t>(channel)].endsAtStart;
}

int Speaker::FreeChannel() const {
    for (size_t c = 0; c < channels_.size(); ++c)
        if (!channels_[c].serial || ends_[c].load() != channels_[c].endsAtStart) return static_cast<int>(c);
    return -1;
}

void Speaker::FreeTail(Channel& channel) {
    if (!channel.tail) return;
    // Erased while the pointer is still valid: a later chunk could get the same address, and
    // emplace would then keep this old name.
    clipOf_.erase(channel.tail);
    Mix_FreeChunk(channel.tail);  // made over the clip's samples, so only the chunk itself goes
    channel.tail = nullptr;
}

AudioOutput::VoiceId Speaker::Start(const std::string& clip, float gain, bool loop, float startSeconds) {
    Mix_Chunk* chunk = Load(clip);
    const int c = FreeChannel();
    if (!chunk || c < 0) return 0;
    Channel& channel = channels_[static_cast<size_t>(c)];
    Mix_Chunk* play = chunk;
    Mix_Chunk* tail = nullptr;
    if (startSeconds > 0.0f && !loop) {
        // Rounded to whole frames before turning into bytes, so the cut falls between samples: 0.5
        // s is 11025 frames, or 22050 bytes at 2 bytes a frame. A looping voice ignores
        // startSeconds.
        const auto skip = static_cast<Uint32>(std::lround(startSeconds * kSampleRate)) * static_cast<Uint32>(frameBytes_);
        if (skip >= chunk->alen) return 0;
        tail = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
        if (!tail) return 0;
        play = tail;
    }
    // The channel is free, so nothing of its last voice can end from here on.
    Mix_HaltChannel(c);
    // Only after the halt, as the channel's last chunk may be this tail.
    FreeTail(channel);
    Mix_Volume(c, VolumeOf(gain));
    // Read before playing: a very short clip could end before the lines below run, and a count
    // taken then would make it look as if it played forever.
    const uint32_t ends = ends_[static_cast<size_t>(c)].load();
    if (Mix_PlayChannel(c, play, loop ? -1 : 0) < 0) {
        if (tail) Mix_FreeChunk(tail);
        return 0;
    }
    channel.serial = nextSerial_++;
    channel.endsAtStart = ends;
    channel.tail = tail;
    if (tail) clipOf_.emplace(tail, clip);
    return MakeVoice(channel.serial, c);
}

void Speaker::SetGain(VoiceId voice, float gain) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, VolumeOf(gain));
}

void Speaker::Stop(VoiceId voice) {
    const int c = ChannelOf(voice);
    if (c < 0 || !IsPlaying(voice)) return;
    // The halt runs ChannelEnded, which raises the count and so makes IsPlaying false.
    Mix_HaltChannel(c);
}

std::vector<Speaker::Heard> Speaker::Playing() const {
    std::vector<Heard> heard;
    for (size_t c = 0; c < channels_.size(); ++c) {
        const int channel = static_cast<int>(c);
        if (!Mix_Playing(channel)) continue;
        auto it = clipOf_.find(Mix_GetChunk(channel));
        // Tails are in clipOf_ too, so a clip begun part way is reported by name; a volume of -1
        // asks without changing it.
        heard.push_back({it == clipOf_.end() ? std::string() : it->second,
                         static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME});
    }
    return heard;
}

}  // namespace Engine
