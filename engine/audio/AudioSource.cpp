/*
 * Tracks a source's playhead and play state by unscaled time, logs plays and stops, and hands
 * itself to the back end to be heard.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::setTime(float seconds) {
    time_ = std::max(0.0f, seconds);
    if (clip.length > 0) time_ = std::min(time_, clip.length);
}

void AudioSource::Record(bool stop) {
    AudioBackend::Current().log().Record(AudioLogEntry{
        stop ? AudioLogEntry::Kind::SourceStop : AudioLogEntry::Kind::SourcePlay, gameObject().name(), clip.name,
        outputAudioMixerGroup.name, outputAudioMixerGroup.decibels(), volume_, mute, Time::frameCount()});
}

// Starts from the current time_, not from 0. Calling it while already playing counts and logs
// another play.
void AudioSource::Play() {
    if (!hasClip()) return;
    playing_ = true;
    playCount_ += 1;
    Record(false);
    AudioBackend::Current().Follow(*this);
}

void AudioSource::Stop() {
    // Only a playing source logs a stop, so stopping a paused one just rewinds it.
    if (playing_) Record(true);
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() { playing_ = false; }

void AudioSource::UnPause() {
    if (!hasClip()) return;
    playing_ = true;
    AudioBackend::Current().Follow(*this);
}

float AudioSource::EffectiveGain() const {
    if (!playing_ || mute) return 0.0f;
    return volume_ * outputAudioMixerGroup.gain();
}

void AudioSource::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    // Without a length the end is unknown, so the source plays until stopped or paused.
    if (clip.length <= 0) return;
    if (time_ < clip.length) return;
    if (loop) {
        // Keeps the overshoot: at 4.5 s in a 2 s clip the time becomes 0.5 s.
        time_ = std::fmod(time_, clip.length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

}  // namespace Engine
