#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The mixer: named exposed parameters (volumes in decibels, -80 silent, 0 full) that groups
// read. Only exposed parameters can be set or read.
class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;

    AudioMixer() = default;
    explicit AudioMixer(const std::vector<std::string>& exposedParameters, float initial = 0.0f);
    // A copy is a mixer of its own, with its own life.
    AudioMixer(const AudioMixer& other) : parameters_(other.parameters_) {}
    AudioMixer& operator=(const AudioMixer& other) {
        parameters_ = other.parameters_;
        return *this;
    }

    void Expose(const std::string& parameter, float initial = 0.0f);
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    std::optional<float> GetFloat(const std::string& parameter) const;

    // Decibels to a linear gain; at or below -80 dB the gain is 0.
    static float DecibelsToGain(float decibels);

    // Expires with the mixer, so a sound still ringing can tell that its volumes are gone.
    std::weak_ptr<const int> LifeToken() const { return life_; }

private:
    std::map<std::string, float> parameters_;
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// An output of the mixer whose volume follows one exposed parameter.
struct AudioMixerGroup {
    std::string name;
    AudioMixer* mixer = nullptr;
    std::string volumeParameter;

    float decibels() const;  // 0 without a mixer
    float gain() const { return AudioMixer::DecibelsToGain(decibels()); }
};

}  // namespace Engine
