/*
 * Checks sound requests against their bank, logs them and passes them to the voices when an output
 * is set. PlaySound and held instances share the private Play, so both are recorded the same way,
 * heard or not.
 */
#include "engine/audio/AudioBackend.h"

#include <cstdio>

#include "engine/audio/AudioVoices.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace Engine {

AudioBackend& AudioBackend::Current() { return RuntimeService<AudioBackend>("[Audio]"); }

// Defined here because the unique_ptr member needs the complete AudioVoices type, which the header
// only declares.
AudioBackend::~AudioBackend() = default;

bool AudioBackend::PlaySound(const SoundBank& bank, const std::string& soundId) {
    if (!bank.Contains(soundId)) {
        std::fprintf(stderr, "audio: bank '%s' has no sound '%s'\n", bank.name().c_str(), soundId.c_str());
        return false;
    }
    Play(AudioLogEntry::Kind::Sound, bank.name(), soundId, bank.output(), bank.mix());
    return true;
}

SoundInstance AudioBackend::GrabInstance(const SoundBank& bank, const std::string& soundId) {
    if (!bank.Contains(soundId)) {
        std::fprintf(stderr, "audio: bank '%s' has no sound '%s' to hold\n", bank.name().c_str(), soundId.c_str());
        // An unknown sound yields a default-made instance, not tied to this back end.
        return SoundInstance();
    }
    return SoundInstance(*this, bank.name(), soundId, bank.output(), bank.mix());
}

void AudioBackend::Play(AudioLogEntry::Kind kind, const std::string& bank, const std::string& soundId,
                        const AudioMixerGroup& output, const SoundBankMix& mix) {
    // The group's decibels are read now, so later mixer changes do not alter the entry.
    log_.Record(AudioLogEntry{kind, bank, soundId, output.name, output.decibels(), 1.0f, false, Time::frameCount()});
    if (voices_) voices_->PlaySound(soundId, output, mix);
}

void AudioBackend::Follow(AudioSource& source) {
    if (voices_) voices_->Follow(source);
}

void AudioBackend::SetOutput(AudioOutput* output) {
    // The system goes before the voices, because its callback uses voices_ without a null check.
    // Setting a new output therefore also drops the old voices first.
    if (voicesSystem_) gameObject().scene().runtime().RemoveSystem(voicesSystem_);
    voicesSystem_ = 0;
    voices_.reset();
    if (!output) return;
    voices_ = std::make_unique<AudioVoices>(*output);
    // After the frame's updates, animators and tweens, so what they changed is heard this frame.
    voicesSystem_ = gameObject().scene().runtime().AddSystem(FramePhase::Draw, [this] { voices_->Update(); });
}

void AudioBackend::OnDestroy() { SetOutput(nullptr); }

}  // namespace Engine
