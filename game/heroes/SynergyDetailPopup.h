#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/SynergyIcon.h"
#include "game/data/SynergyStep.h"
#include "game/heroes/SynergyStepIndex.h"
#include "game/heroes/SynergyStepStatus.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The detail of one element or class: its steps against the current count and what its max
// synergy does.
class SynergyDetailPopup : public KelvaranPopup {
public:
    // Rows for the steps; a synergy with fewer steps keeps them at the bottom.
    static constexpr int32_t kStepRowCount = 4;

    Engine::Handle<SynergyIcon> mainSynergyIcon;
    Engine::Handle<Engine::Text> synergyTitleText;
    Engine::Handle<Engine::Text> synergyCommentText;
    std::vector<Engine::Handle<SynergyStepIndex>> synergyStepIndices;
    Engine::Handle<Engine::Image> maxSynergyIcon;
    Engine::Handle<Engine::Text> maxSynergyInfoText;
    SynergyAttribute attribute = SynergyAttribute::All;

    static SynergyDetailPopup& Build(Engine::Transform& parent);

    // Fills the popup for the attribute (it is opened by the caller); dimmingOn shows the backdrop.
    virtual void SetPopup(SynergyAttribute synergyAttribute, bool dimmingOn);

    // A step against the count: highlighted only when the count is exactly its threshold.
    static SynergyStepStatus GetStepStatus(int32_t count, int32_t activateCnt);
    // The step's modifiers as texts joined by ", ".
    static std::string GetStepInfoText(const SynergyStep& step);
    // "MAX_SYNERGY_INFO_" and the attribute's name with the effect's numbers; empty for All.
    static std::string GetMaxSynergyInfoText(SynergyAttribute synergyAttribute);
    // "max_synergy_icon_" and the attribute's name.
    static std::string GetMaxSynergyIconName(SynergyAttribute synergyAttribute);
};

}  // namespace Kelvaran::Core
