#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

// The shader properties of the sprite drawn on this object (outline colour, strength ...), kept
// as named values for a renderer to read; a property never set reads as its fallback.
class SpriteMaterial : public Component {
public:
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color{}) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace Engine
