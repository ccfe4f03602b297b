#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/holdings/SpecDetailIndex.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The player's aggregated stats as the stat hub holds them: battle power, maximum health, and one row per
// character stat, player-only stat and synergy attribute. Filled when it opens.
class SpecDetailPopup : public KelvaranPopup {
public:
    Engine::Handle<Engine::GameObject> characterStatWrapper, playerOnlyWrapper, synergyWrapper;
    std::vector<SpecDetailIndex*> characterStatIndices, playerOnlyIndices, synergyIndices;
    Engine::Handle<Engine::Text> battlePowerText, maxHealthText;

    static SpecDetailPopup& Build(Engine::Transform& parent);
    void OnCreate() override;

    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    virtual void UpdateAllSpecs();
};

}  // namespace Kelvaran::Core
