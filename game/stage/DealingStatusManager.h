#pragma once

#include "engine/Vector2.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The damage meter's panel: folded to its small size or unfolded to the scrollable list.
class DealingStatusManager : public Wrenfold::Tools::WFSingleton<DealingStatusManager> {
public:
    static constexpr Engine::Vector2 kCollapsedSize{78.0f, 66.0f};
    static constexpr Engine::Vector2 kExpandedSize{78.0f, 200.0f};

    void OnCreate() override;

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
};

}  // namespace Kelvaran::Core
