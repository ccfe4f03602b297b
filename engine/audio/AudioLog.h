#pragma once

#include <cstddef>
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

// The latest requests. A game plays sounds all day long, so the log keeps no more than twice
// kKeptEntries: when full it drops all but the last kKeptEntries at once, which keeps a drop rare.
class AudioLog {
public:
    static constexpr size_t kKeptEntries = 16384;

    void Record(AudioLogEntry entry);
    // At least the last kKeptEntries requests since the last Clear, oldest first.
    const std::vector<AudioLogEntry>& entries() const { return entries_; }
    // Every request since the last Clear, the dropped ones included.
    uint64_t recordedCount() const { return recorded_; }
    void Clear() {
        entries_.clear();
        recorded_ = 0;
    }

    int Count(const std::string& sound) const;
    int CountOf(AudioLogEntry::Kind kind) const;
    // The sounds played from a bank, in order.
    std::vector<std::string> SoundsOf(const std::string& bank) const;
    const AudioLogEntry* Last() const { return entries_.empty() ? nullptr : &entries_.back(); }

private:
    std::vector<AudioLogEntry> entries_;
    uint64_t recorded_ = 0;
};

}  // namespace Engine
