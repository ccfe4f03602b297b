/*
 * Finds a layer's id by exact, case-sensitive comparison along kLayerNames: "Enemy" gives 3, while
 * "enemy" is logged and gives -1.
 */
#include "game/common/SceneLayers.h"

#include <string>

#include "engine/core/Log.h"

namespace Kelvaran::Core {

int32_t SceneLayers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kLayerNames.size(); ++i)
        if (kLayerNames[i] == name) return static_cast<int32_t>(i);
    Engine::Log::Warning("No physics layer named \"" + std::string(name) + "\"");
    return -1;
}

}  // namespace Kelvaran::Core
