/*
 * Stores audio requests in order and answers simple queries over the entries still kept; the
 * counts leave out dropped ones.
 */
#include "engine/audio/AudioLog.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace Engine {

// Volume 0.5 at -20 dB gives 0.5 * 0.1 = 0.05.
float AudioLogEntry::EffectiveGain() const { return muted ? 0.0f : volume * AudioMixer::DecibelsToGain(decibels); }

void AudioLog::Record(AudioLogEntry entry) {
    // At 32768 entries the oldest 16384 go, and the new one makes 16385. Recording can move the
    // entries, so pointers from Last do not outlast it.
    if (entries_.size() >= 2 * kKeptEntries)
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(entries_.size() - kKeptEntries));
    entries_.push_back(std::move(entry));
    ++recorded_;
}

int AudioLog::Count(const std::string& sound) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const AudioLogEntry& e) {
        // Stops carry the clip's name too, but are not plays.
        return e.sound == sound && e.kind != AudioLogEntry::Kind::SourceStop;
    }));
}

int AudioLog::CountOf(AudioLogEntry::Kind kind) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const AudioLogEntry& e) { return e.kind == kind; }));
}

std::vector<std::string> AudioLog::SoundsOf(const std::string& bank) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.bank == bank && (e.kind == AudioLogEntry::Kind::Sound || e.kind == AudioLogEntry::Kind::Instance))
            out.push_back(e.sound);
    return out;
}

}  // namespace Engine
