/*
 * Looks up shader values by name without inserting anything: an absent property gives the caller's
 * fallback and leaves the maps unchanged.
 */
#include "engine/core/SpriteMaterial.h"

namespace Engine {

float SpriteMaterial::GetFloat(const std::string& property, float fallback) const {
    auto found = floats_.find(property);
    return found == floats_.end() ? fallback : found->second;
}

Color SpriteMaterial::GetColor(const std::string& property, Color fallback) const {
    auto found = colors_.find(property);
    return found == colors_.end() ? fallback : found->second;
}

}  // namespace Engine
