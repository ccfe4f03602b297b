#include "game/stage/DealingStatusManager.h"

#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

constexpr int kToggleSound = 16;

}  // namespace

void DealingStatusManager::OnCreate() {
    WFSingleton<DealingStatusManager>::OnCreate();
    CollapseView();
}

void DealingStatusManager::OnClickToggleView() {
    if (_isExpanded) {
        CollapseView();
    } else {
        ExpandView();
    }
    KelvaranAudioManager::Instance().PlayUiSound(kToggleSound);
}

void DealingStatusManager::ExpandView() {
    _isExpanded = true;
    panelSize = kExpandedSize;
    isFoldButtonShown = true;
    isUnfoldButtonShown = false;
    isScrollable = true;
}

void DealingStatusManager::CollapseView() {
    _isExpanded = false;
    panelSize = kCollapsedSize;
    isFoldButtonShown = false;
    isUnfoldButtonShown = true;
    verticalScrollPosition = 1.0f;
    isScrollable = false;
}

}  // namespace Kelvaran::Core
