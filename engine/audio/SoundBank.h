#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

// How the sounds of one bank are mixed: how loud they are, and how many voices of one sound may
// ring at once (a further start of that sound takes the place of its oldest voice).
struct SoundBankMix {
    static constexpr int kDefaultVoices = 3;
    float volume = 1.0f;  // linear, 0 to 1, on top of the mixer group's volume
    int voices = kDefaultVoices;

    bool operator==(const SoundBankMix&) const = default;
};

// A named list of short sounds, played by identifier through the audio back end, all to one
// mixer group.
class SoundBank {
public:
    SoundBank() = default;
    SoundBank(std::string name, std::vector<std::string> soundIds, AudioMixerGroup output = {}, SoundBankMix mix = {});

    // A bank from data: a JSON array of sound id texts, or an object {"sounds": [ids], "volume": v,
    // "voices": n} whose volume (0 to 1) and voices (1 or more) may be left out. Bad data gives
    // nullopt and `error`.
    static std::optional<SoundBank> Parse(const std::string& name, const std::string& json, std::string* error = nullptr);
    // Every bank of a JSON object {"bank name": bank, ...}, by name. A bank with bad entries is left
    // out and named in `error`; a text that is no such object gives nullopt.
    static std::optional<std::map<std::string, SoundBank>> ParseAll(const std::string& json, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& soundIds() const { return soundIds_; }
    int count() const { return static_cast<int>(soundIds_.size()); }
    bool Contains(const std::string& id) const;
    const AudioMixerGroup& output() const { return output_; }
    void setOutput(AudioMixerGroup output) { output_ = std::move(output); }
    const SoundBankMix& mix() const { return mix_; }

private:
    std::string name_;
    std::vector<std::string> soundIds_;
    AudioMixerGroup output_;
    SoundBankMix mix_;
};

}  // namespace Engine
