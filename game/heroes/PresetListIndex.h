#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/heroes/SynergyIndexGroup.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

class PresetPopup;

// One row of the preset list: its number, its name (or "PRESET"), its three heroes and its
// synergies, or the empty mark. A tap opens the preset's detail.
class PresetListIndex : public Engine::Component {
public:
    int32_t indexNumber = 0;
    PresetPopup* presetPopup = nullptr;
    Engine::Handle<Engine::Text> indexNumberText, indexNameText;
    Engine::Handle<Engine::GameObject> emptyPresetObj, heroIconsWrapper;
    std::array<Engine::Handle<RewardIcon>, 3> heroIcons;
    Engine::Handle<SynergyIndexGroup> synergyIndices;

    static PresetListIndex& Build(Engine::Transform& parent, PresetPopup& popup, int32_t number, Engine::Vector2 anchor);

    void SetIndexNumber(int32_t num);
    void UpdateIndex();
    void OnClickPresetIndex();
};

}  // namespace Kelvaran::Core
