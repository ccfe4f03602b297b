/*
 * Turns requests to play short sounds and to follow sources into voices on one AudioOutput.
 * PlaySound starts its voice at once, while Follow only notes the source and leaves the start to
 * the next Update. Both draw on the output's one voice capacity, and a source may push out a sound
 * but not the reverse. Update then corrects gains, restarts or stops voices and drops entries that
 * are over. A voice id of 0 means that no voice is held.
 */
#include "engine/audio/AudioVoices.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace Engine {

// An empty weak_ptr also counts as expired, so linked is what tells a group without a mixer from
// one whose mixer is gone.
AudioVoices::MixerLink::MixerLink(const AudioMixer* mixer) : linked(mixer != nullptr) {
    if (mixer) life = mixer->LifeToken();
}

AudioVoices::AudioVoices(AudioOutput& output) : output_(output) {}

AudioVoices::~AudioVoices() {
    // The output is still called here, so it must outlive this object.
    for (const Sound& sound : sounds_) output_.Stop(sound.voice);
    for (const Followed& followed : sources_)
        if (followed.voice) output_.Stop(followed.voice);
}

void AudioVoices::DropEnded() {
    // erase_if keeps the order of what remains, which the oldest-first rule of sounds_ relies on.
    std::erase_if(sounds_, [this](const Sound& sound) { return !output_.IsPlaying(sound.voice); });
}

int AudioVoices::VoicesInUse() const {
    const auto sourceVoices = std::count_if(sources_.begin(), sources_.end(), [](const Followed& f) { return f.voice != 0; });
    return static_cast<int>(sounds_.size() + static_cast<size_t>(sourceVoices));
}

void AudioVoices::StopSound(size_t index) {
    output_.Stop(sounds_[index].voice);
    sounds_.erase(sounds_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool AudioVoices::StopOldestSound() {
    if (sounds_.empty()) return false;
    StopSound(0);
    return true;
}

void AudioVoices::PlaySound(const std::string& clip, const AudioMixerGroup& group, const SoundBankMix& mix) {
    DropEnded();
    const double now = Time::unscaledTime();
    int ringing = 0;
    size_t oldest = sounds_.size();
    for (size_t i = 0; i < sounds_.size(); ++i) {
        if (sounds_[i].clip != clip) continue;
        // With a voice of this clip started at 1.00 s, a start at 1.02 is dropped and one at 1.04
        // goes on.
        if (now - sounds_[i].started < kRetriggerSeconds) return;
        if (ringing++ == 0) oldest = i;
    }
    const float gain = group.gain() * mix.volume;
    if (gain <= 0.0f) return;  // nothing to hear
    // mix.voices must be at least 1, so that oldest names a real match here. With 3 allowed and 3
    // ringing, the first match stops and the new voice joins the back; the stop itself frees a
    // voice, so capacity is not checked.
    if (ringing >= mix.voices)
        StopSound(oldest);
    else if (VoicesInUse() >= output_.voiceCapacity() && !StopOldestSound())
        return;  // every voice holds a source
    const AudioOutput::VoiceId voice = output_.Start(clip, gain, false, 0.0f);
    if (voice) sounds_.push_back(Sound{voice, clip, group, MixerLink(group.mixer), mix.volume, gain, now});
}

void AudioVoices::Follow(AudioSource& source) {
    // A source played again keeps its entry and its old voice; UpdateSource sees the changed play
    // count and restarts it.
    auto it = std::find_if(sources_.begin(), sources_.end(), [&](const Followed& f) { return f.source.Get() == &source; });
    if (it == sources_.end()) {
        sources_.emplace_back();
        it = std::prev(sources_.end());
        it->source = &source;
    }
    it->mixer = MixerLink(source.outputAudioMixerGroup.mixer);
    it->from = source.time();
    it->fromPlay = source.playCount();
}

AudioOutput::VoiceId AudioVoices::StartSource(const AudioSource& source, float gain, float from) {
    if (VoicesInUse() >= output_.voiceCapacity() && !StopOldestSound()) return 0;
    // Started without looping, so that UpdateSource can begin the loop from 0 afterwards: a 10 s
    // loop from 4 s plays 6 s, then repeats whole.
    if (from > 0.0f) return output_.Start(source.clip.name, gain, false, from);
    return output_.Start(source.clip.name, gain, source.loop, 0.0f);
}

bool AudioVoices::UpdateSource(Followed& followed) {
    AudioSource* source = followed.source.Get();
    if (!source || !source->isPlaying() || followed.mixer.gone()) {
        if (followed.voice) output_.Stop(followed.voice);
        return false;
    }
    const float gain = source->EffectiveGain();
    if (source->playCount() != followed.playCount || source->clip.name != followed.clip) {
        if (followed.voice) output_.Stop(followed.voice);
        followed.voice = 0;  // not counted while its successor looks for a voice
        followed.playCount = source->playCount();
        followed.clip = source->clip.name;
        // The position noted by Follow holds only for the play it was noted for; with fromPlay 2
        // and a play count of 3, the source's current time is used.
        followed.voice =
            StartSource(*source, gain, followed.fromPlay == source->playCount() ? followed.from : source->time());
        followed.gain = gain;
        return true;
    }
    if (!followed.voice) return true;  // its clip cannot be played
    if (!output_.IsPlaying(followed.voice)) {
        // A clip played once is over; a loop begun part way goes on from the start.
        followed.voice = source->loop ? output_.Start(followed.clip, gain, true, 0.0f) : 0;
        followed.gain = gain;
        return true;
    }
    if (gain != followed.gain) {
        output_.SetGain(followed.voice, gain);
        followed.gain = gain;
    }
    return true;
}

void AudioVoices::Update() {
    DropEnded();
    for (size_t i = 0; i < sounds_.size();) {
        Sound& sound = sounds_[i];
        // Tested before the group's gain is read, since the group reads its mixer. StopSound
        // shifts the next sound into slot i, so i stays.
        if (sound.mixer.gone()) {
            StopSound(i);
            continue;
        }
        const float gain = sound.group.gain() * sound.volume;
        if (gain != sound.gain) {
            output_.SetGain(sound.voice, gain);
            sound.gain = gain;
        }
        ++i;
    }
    std::erase_if(sources_, [this](Followed& followed) { return !UpdateSource(followed); });
}

}  // namespace Engine
