/*
 * Holds named volume parameters and turns decibels into linear gain for the groups that read them.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine {

AudioMixer::AudioMixer(const std::vector<std::string>& exposedParameters, float initial) {
    for (const auto& p : exposedParameters) Expose(p, initial);
}

void AudioMixer::Expose(const std::string& parameter, float initial) { parameters_[parameter] = initial; }

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = parameters_.find(parameter);
    // An unknown name is refused, not added; only Expose creates parameters.
    if (it == parameters_.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    float v;
    if (!GetFloat(parameter, v)) return std::nullopt;
    return v;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The formula alone would give 0.0001 at -80 dB, so true silence needs this case. Above it,
    // -20 dB gives 0.1.
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixerGroup::decibels() const {
    if (!mixer) return 0.0f;
    // An unexposed parameter reads as 0 dB, which is full gain.
    return mixer->GetFloat(volumeParameter).value_or(0.0f);
}

}  // namespace Engine
