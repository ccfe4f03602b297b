#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace Engine {

// A named list of short sounds, played by identifier through the audio back end, all to one
// mixer group.
class SoundBank {
public:
    SoundBank() = default;
    SoundBank(std::string name, std::vector<std::string> soundIds, AudioMixerGroup output = {});

    // A bank from data: a JSON array of sound id texts. Bad data gives nullopt and `error`.
    static std::optional<SoundBank> Parse(const std::string& name, const std::string& json, std::string* error = nullptr);
    // Every bank of a JSON object {"bank name": [sound ids], ...}, by name. A bank with bad entries
    // is left out and named in `error`; a text that is no such object gives nullopt.
    static std::optional<std::map<std::string, SoundBank>> ParseAll(const std::string& json, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& soundIds() const { return soundIds_; }
    int count() const { return static_cast<int>(soundIds_.size()); }
    bool Contains(const std::string& id) const;
    const AudioMixerGroup& output() const { return output_; }
    void setOutput(AudioMixerGroup output) { output_ = std::move(output); }

private:
    std::string name_;
    std::vector<std::string> soundIds_;
    AudioMixerGroup output_;
};

}  // namespace Engine
