/*
 * Keeps the back end's heldInstances_ count in step with the live grabs and sends each play to it.
 * The constructor adds one, Release takes one off, and a move hands the grab over without changing
 * the count.
 */
#include "engine/audio/SoundInstance.h"

#include <utility>

#include "engine/audio/AudioBackend.h"

namespace Engine {

SoundInstance::SoundInstance(AudioBackend& backend, std::string bank, std::string soundId, AudioMixerGroup output,
                             SoundBankMix mix)
    : backend_(&backend), bank_(std::move(bank)), soundId_(std::move(soundId)), output_(std::move(output)), mix_(mix) {
    backend.heldInstances_ += 1;
}

// The source's handle is emptied, so its destructor takes nothing off the count.
SoundInstance::SoundInstance(SoundInstance&& other) noexcept
    : backend_(std::exchange(other.backend_, {})),
      bank_(std::move(other.bank_)),
      soundId_(std::move(other.soundId_)),
      output_(std::move(other.output_)),
      mix_(other.mix_) {}

SoundInstance& SoundInstance::operator=(SoundInstance&& other) noexcept {
    // Without this test, a self-move would release the very grab it should keep.
    if (this != &other) {
        Release();
        backend_ = std::exchange(other.backend_, {});
        bank_ = std::move(other.bank_);
        soundId_ = std::move(other.soundId_);
        output_ = std::move(other.output_);
        mix_ = other.mix_;
    }
    return *this;
}

void SoundInstance::Play() {
    AudioBackend* backend = backend_.Get();
    if (!backend) return;
    backend->Play(AudioLogEntry::Kind::Instance, bank_, soundId_, output_, mix_);
}

void SoundInstance::Release() {
    if (AudioBackend* backend = backend_.Get()) backend->heldInstances_ -= 1;
    // The emptied handle makes a second Release, or the destructor after it, do nothing.
    backend_.Reset();
}

}  // namespace Engine
