/*
 * Declares a popup whose table is derived from two stored values, the current kind and level.
 * Change them through SetSummonLevel, which keeps the level in range and the widgets in step.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/SummonType.h"
#include "game/shop/SummonProbIndex.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The odds of one summon kind (skills, equipment, relics, wings, runes) at any summon level.
class SummonProbPopup : public KelvaranPopup {
public:
    // Upper limit on entries shown at once: 36 runes fit, and a paired kind fits with up to 24
    // entries per type.
    static constexpr int32_t kRowCount = 48;
    static constexpr int ARROW_SOUND = 20;

    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> entryTypeHeaderText;
    Engine::Handle<Engine::Text> summonLevelText;
    Engine::Handle<Engine::Button> summonLevelLeftButton;
    Engine::Handle<Engine::Button> summonLevelRightButton;
    // Filled once by Build; rows are reused, never added per table.
    std::vector<Engine::Handle<SummonProbIndex>> summonProbIndices;
    Engine::Handle<Engine::ScrollRect> scrollRect;  // the rows' list
    SummonType currentSummonType = SummonType::Skill;
    int32_t currentSummonLevel = 1;

    static SummonProbPopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(SummonType summonType, int32_t summonLevel);
    void SetSummonLevel(SummonType summonType, int32_t level);
    void OnClickRightArrow();
    void OnClickLeftArrow();
    // Takes no arguments, so the kind and level must be stored before the call.
    void UpdateTable();
    int32_t shownRowCount() const;
};

}  // namespace Kelvaran::Core
