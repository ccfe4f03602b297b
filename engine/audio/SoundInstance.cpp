#include "engine/audio/SoundInstance.h"

#include <utility>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Time.h"

namespace Engine {

SoundInstance::SoundInstance(AudioBackend& backend, std::string bank, std::string soundId, AudioMixerGroup output)
    : backend_(&backend), bank_(std::move(bank)), soundId_(std::move(soundId)), output_(std::move(output)) {
    backend.heldInstances_ += 1;
}

SoundInstance::SoundInstance(SoundInstance&& other) noexcept
    : backend_(std::exchange(other.backend_, {})),
      bank_(std::move(other.bank_)),
      soundId_(std::move(other.soundId_)),
      output_(std::move(other.output_)) {}

SoundInstance& SoundInstance::operator=(SoundInstance&& other) noexcept {
    if (this != &other) {
        Release();
        backend_ = std::exchange(other.backend_, {});
        bank_ = std::move(other.bank_);
        soundId_ = std::move(other.soundId_);
        output_ = std::move(other.output_);
    }
    return *this;
}

void SoundInstance::Play() {
    AudioBackend* backend = backend_.Get();
    if (!backend) return;
    backend->log().Record(AudioLogEntry{AudioLogEntry::Kind::Instance, bank_, soundId_, output_.name,
                                        output_.decibels(), 1.0f, false, Time::frameCount()});
}

void SoundInstance::Release() {
    if (AudioBackend* backend = backend_.Get()) backend->heldInstances_ -= 1;
    backend_.Reset();
}

}  // namespace Engine
