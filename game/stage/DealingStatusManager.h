#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Vector2.h"
#include "game/combat/DealingType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The damage meter: the party's damage summed per source since the battle started (every skill,
// hero special and max-element skill has its row), and its panel, folded to its small size or
// unfolded to the scrollable list.
class DealingStatusManager : public Wrenfold::Tools::WFSingleton<DealingStatusManager>,
                             public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    // Source indices of each DealingType: skills 1..24, heroes 1..80, elements 1..10.
    static constexpr std::array<int32_t, 4> kSourceCounts = {24, 24, 80, 10};

    static constexpr Engine::Vector2 kCollapsedSize{78.0f, 66.0f};
    static constexpr Engine::Vector2 kExpandedSize{78.0f, 200.0f};

    void OnCreate() override;
    void OnDestroy() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // Adds one landed hit to its source's row; a source outside its kind's rows is ignored.
    void AddDealingAmount(DealingType dealingType, int32_t idx, const BigDecimal& dealingAmount);
    void ResetAllDealingAmount();
    // The sum of every row.
    BigDecimal GetTotalDamage() const;
    BigDecimal GetDealingAmount(DealingType dealingType, int32_t idx) const;

    bool isExpanded() const { return _isExpanded; }
    Engine::Vector2 panelSize = kCollapsedSize;
    bool isScrollable = false;
    float verticalScrollPosition = 1.0f;  // 1 is the top of the list
    bool isFoldButtonShown = false;
    bool isUnfoldButtonShown = true;

    void OnClickToggleView();
    void ExpandView();
    void CollapseView();

private:
    bool _isExpanded = false;
    // Per kind, entry i the row of source index i (entry 0 unused).
    std::array<std::vector<BigDecimal>, 4> _dealingAmounts;
};

}  // namespace Kelvaran::Core
