#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/common/DealingType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class DealingStatusIndex;

// The damage meter: the party's damage summed per source since the battle started (every skill,
// hero special and max-element skill has its row), the battle time and the damage per second, and
// its panel, folded to its small size or unfolded to the scrollable list. Rows show once their
// source dealt damage, highest first.
class DealingStatusManager : public Wrenfold::Tools::WFSingleton<DealingStatusManager>,
                             public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    // Source indices of each DealingType: skills 1..24, heroes 1..80, elements 1..10.
    static constexpr std::array<int32_t, 4> kSourceCounts = {24, 24, 80, 10};
    static constexpr int32_t kRowCount = 138;
    static constexpr double kRefreshSeconds = 0.25;

    static constexpr float kPanelWidth = 78.0f;
    static constexpr Engine::Vector2 kCollapsedSize{kPanelWidth, 66.0f};
    static constexpr Engine::Vector2 kExpandedSize{kPanelWidth, 200.0f};

    Engine::Handle<Engine::ScrollRect> scrollRect;
    Engine::Handle<Engine::RectTransform> viewRectTransform;
    Engine::Handle<Engine::Text> dpsText;
    Engine::Handle<Engine::Text> timeElapsedText;
    Engine::Handle<Engine::GameObject> noIndexObj;
    Engine::Handle<Engine::GameObject> collapseButtonObj;
    Engine::Handle<Engine::GameObject> expandButtonObj;
    Engine::Handle<Engine::GameObject> dealingStatusIndicesWrapperObj;

    // A row's tap: the source's detail screen (the skill in the property popup, the hero in the roster).
    struct Services {
        std::function<void(DealingType, int32_t referenceIdx)> openSourceDetail;

        template <class F>
        void VisitLinks(F&& f) const {
            f("openSourceDetail", openSourceDetail);
        }
    };
    Services services;

    template <class F>
    void VisitLinks(F&& f) const {
        f("scrollRect", scrollRect);
        f("viewRectTransform", viewRectTransform);
        f("dpsText", dpsText);
        f("timeElapsedText", timeElapsedText);
        f("noIndexObj", noIndexObj);
        f("collapseButtonObj", collapseButtonObj);
        f("expandButtonObj", expandButtonObj);
        f("dealingStatusIndicesWrapperObj", dealingStatusIndicesWrapperObj);
    }

    void OnCreate() override;
    void OnDestroy() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    // Adds one landed hit to its source's row; a source outside its kind's rows is ignored.
    void AddDealingAmount(DealingType dealingType, int32_t idx, const BigDecimal& dealingAmount);
    // Every row zero and hidden, the texts back to zero.
    void ResetAllDealingAmount();
    // The sum of every row.
    BigDecimal GetTotalDamage() const;
    BigDecimal GetDealingAmount(DealingType dealingType, int32_t idx) const;
    void ShowAllValidDealingIndices();
    // The shown rows by amount, highest first; equal amounts keep their scene order.
    void SortIndices();
    void StartDealingStatusRoutine();
    void StopDealingStatusRoutine();
    void OnClickResetButton();
    // The row of a source; nullptr outside the rows.
    DealingStatusIndex* Row(DealingType dealingType, int32_t idx) const;

    bool isExpanded() const { return _isExpanded; }
    bool isRefreshing() const { return _dealingStatusRoutine.has_value(); }
    Engine::Vector2 panelSize = kCollapsedSize;
    bool isScrollable = false;
    float verticalScrollPosition = 1.0f;  // 1 is the top of the list
    bool isFoldButtonShown = false;
    bool isUnfoldButtonShown = true;

    void OnClickToggleView();
    void ExpandView();
    void CollapseView();

    // "{h:00}:{m:00}:{s:00}", the hours not wrapped.
    static std::string ElapsedText(int64_t seconds);

    // The meter's panel under `parent` (the battle HUD's meter wrapper): the fold and unfold
    // buttons, the texts, the reset button and the 138 rows, handed to `meter` before its creation step.
    static void BuildPanel(Engine::Transform& parent, DealingStatusManager& meter);

private:
    Engine::Routine DealingStatusRoutine();
    void ApplyView();

    bool _isExpanded = false;
    std::vector<Engine::Handle<DealingStatusIndex>> _originalDealingStatusIndices;
    // Per kind, entry i the row of source index i (entry 0 empty).
    std::array<std::vector<DealingStatusIndex*>, 4> _dealingStatusIndices;
    std::optional<Engine::RoutineId> _dealingStatusRoutine;
};

}  // namespace Kelvaran::Core
