/*
 * Keeps one table of layer names for the program and translates between names, numbers and masks.
 * An empty string marks a layer without a name.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error("layer index out of range: " + std::to_string(layer));
        return false;
    }
    int existing = NameToLayer(name);
    // Naming layer 4 "UI" fails while layer 5 has that name, but giving it to 5 again passes. An
    // empty name skips the test, so several layers can be nameless.
    if (!name.empty() && existing >= 0 && existing != layer) {
        Log::Error("layer name \"" + name + "\" is already layer " + std::to_string(existing));
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer, 3 in the starting table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace Engine
