#include "engine/audio/AudioBackend.h"

#include <cstdio>

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace Engine {

AudioBackend& AudioBackend::Current() { return RuntimeService<AudioBackend>("[Audio]"); }

bool AudioBackend::PlaySound(const SoundBank& bank, const std::string& soundId) {
    if (!bank.Contains(soundId)) {
        std::fprintf(stderr, "audio: bank '%s' has no sound '%s'\n", bank.name().c_str(), soundId.c_str());
        return false;
    }
    log_.Record(AudioLogEntry{AudioLogEntry::Kind::Sound, bank.name(), soundId, bank.output().name,
                              bank.output().decibels(), 1.0f, false, Time::frameCount()});
    return true;
}

SoundInstance AudioBackend::GrabInstance(const SoundBank& bank, const std::string& soundId) {
    if (!bank.Contains(soundId)) {
        std::fprintf(stderr, "audio: bank '%s' has no sound '%s' to hold\n", bank.name().c_str(), soundId.c_str());
        return SoundInstance();
    }
    return SoundInstance(*this, bank.name(), soundId, bank.output());
}

}  // namespace Engine
