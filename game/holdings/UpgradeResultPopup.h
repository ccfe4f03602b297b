#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/PropertyType.h"
#include "game/holdings/UpgradeResultIndex.h"
#include "game/tools/BigDecimal.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// After an upgrade of every item of a kind: the upgraded items revealed row by row with their levels
// before and after, then the kind's total holding effect before and after. A skip shows the rest at once.
class UpgradeResultPopup : public KelvaranPopup {
public:
    static constexpr int32_t kRevealSound = 14;
    // (item index, old level, new level), in the order the items were upgraded.
    using UpgradeInfo = std::tuple<int32_t, int32_t, int32_t>;

    PropertyType _propertyType = PropertyType::BasicSkill;
    bool _isSkip = false;
    std::vector<UpgradeResultIndex*> _upgradeResultIndices;

    Engine::Handle<Engine::GameObject> rowWrapper, closeButtonObj, skipObj, totalTextsObj;
    // The rows scroll in it, kept at the newest while they are revealed.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<Engine::Text> totalTitleText, prevTotalSpecText, resultTotalSpecText;
    Engine::Handle<Engine::TweenAnimation> totalTextsAnim;
    Engine::Handle<Engine::RectTransform> panelRect;

    static UpgradeResultPopup& Build(Engine::Transform& parent);
    void OnCreate() override;

    virtual void StartUpgradeResultRoutine(PropertyType propertyType, const BigDecimal& prevTotalSpec,
                                           const BigDecimal& resultTotalSpec, std::vector<UpgradeInfo> upgradeInfos);
    virtual void OnClickSkipObj();
    virtual void StopUpgradeResultRoutine();
    virtual void EnableTotalSpecTexts(bool value);
    virtual void SetTotalSpecText(const BigDecimal& prevTotalSpec, const BigDecimal& resultTotalSpec);
    bool isRevealing() const { return _routine != 0; }

private:
    Engine::Routine UpgradeResultRoutine(BigDecimal prevTotalSpec, BigDecimal resultTotalSpec,
                                         std::vector<UpgradeInfo> upgradeInfos);
    UpgradeResultIndex& Row(size_t i);
    // The list as tall as this many rows (up to the most it shows), and the panel about it.
    void FitToRows(size_t rows);
    // Scrolls the list to its end, where the row just revealed lies.
    void ShowNewestRow();
    Engine::RoutineId _routine = 0;
};

}  // namespace Kelvaran::Core
