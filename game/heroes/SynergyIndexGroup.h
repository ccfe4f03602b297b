#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "game/heroes/SynergyIndex.h"

namespace Kelvaran::Core {

// A row of five synergy widgets with a "+n" text for the rest: how the preset screens show a sorted
// synergy list (highest counts first; beyond five, four widgets and the count of the others).
class SynergyIndexGroup : public Engine::Component {
public:
    static constexpr int32_t kWidgets = 5;

    std::array<Engine::Handle<SynergyIndex>, kWidgets> _synergyIndices;
    Engine::Handle<Engine::Text> synergyExtraText;

    static SynergyIndexGroup& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    // pairs: (count, -attribute) ascending, as GetSortedSynergyList gives them.
    void ShowSynergies(const std::vector<std::pair<int32_t, int32_t>>& pairs);
};

}  // namespace Kelvaran::Core
