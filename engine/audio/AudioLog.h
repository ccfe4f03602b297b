#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// What the headless audio back end was asked to play, with the volume it would have had.
struct AudioLogEntry {
    enum class Kind { Sound, Instance, SourcePlay, SourceStop };
    Kind kind = Kind::Sound;
    std::string bank;    // sound bank, or the source's object name
    std::string sound;   // sound id, or clip name
    std::string group;   // mixer group
    float decibels = 0;  // of the group's parameter at that moment
    float volume = 1;    // source volume (1 for bank sounds)
    bool muted = false;
    int64_t frame = 0;

    // The loudness a listener would hear, 0 when silent.
    float EffectiveGain() const;
};

class AudioLog {
public:
    void Record(AudioLogEntry entry) { entries_.push_back(std::move(entry)); }
    const std::vector<AudioLogEntry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

    int Count(const std::string& sound) const;
    int CountOf(AudioLogEntry::Kind kind) const;
    // The sounds played from a bank, in order.
    std::vector<std::string> SoundsOf(const std::string& bank) const;
    const AudioLogEntry* Last() const { return entries_.empty() ? nullptr : &entries_.back(); }

private:
    std::vector<AudioLogEntry> entries_;
};

}  // namespace Engine
