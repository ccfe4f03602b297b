#include "game/stage/DealingStatusManager.h"

#include "game/tools/EventRegister.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

constexpr int kToggleSound = 16;

}  // namespace

void DealingStatusManager::OnCreate() {
    WFSingleton<DealingStatusManager>::OnCreate();
    ResetAllDealingAmount();
    CollapseView();
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
}

void DealingStatusManager::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

void DealingStatusManager::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType == BattleEventType::InitBattle) ResetAllDealingAmount();
}

void DealingStatusManager::AddDealingAmount(DealingType dealingType, int32_t idx, const BigDecimal& dealingAmount) {
    const auto kind = static_cast<size_t>(dealingType);
    if (kind >= _dealingAmounts.size() || idx <= 0 || idx >= static_cast<int32_t>(_dealingAmounts[kind].size())) return;
    BigDecimal& row = _dealingAmounts[kind][static_cast<size_t>(idx)];
    row = row + dealingAmount;
}

void DealingStatusManager::ResetAllDealingAmount() {
    for (size_t kind = 0; kind < _dealingAmounts.size(); ++kind)
        _dealingAmounts[kind].assign(static_cast<size_t>(kSourceCounts[kind]) + 1, BigDecimal::Zero());
}

BigDecimal DealingStatusManager::GetTotalDamage() const {
    BigDecimal total = BigDecimal::Zero();
    for (const auto& rows : _dealingAmounts)
        for (const BigDecimal& amount : rows)
            if (amount > BigDecimal::Zero()) total = total + amount;
    return total;
}

BigDecimal DealingStatusManager::GetDealingAmount(DealingType dealingType, int32_t idx) const {
    const auto kind = static_cast<size_t>(dealingType);
    if (kind >= _dealingAmounts.size() || idx < 0 || idx >= static_cast<int32_t>(_dealingAmounts[kind].size())) return BigDecimal::Zero();
    return _dealingAmounts[kind][static_cast<size_t>(idx)];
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
