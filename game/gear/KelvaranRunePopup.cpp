#include "game/gear/KelvaranRunePopup.h"

#include "engine/UIFactory.h"
#include "game/gear/KelvaranRuneManager.h"

namespace Kelvaran::Core {

KelvaranRunePopup& KelvaranRunePopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "KelvaranRunePopup");
    KelvaranRunePopup& popup = host.AddComponent<KelvaranRunePopup>();
    popup.BuildFrame({1000, 1600});
    Engine::GameObject& dimming = Engine::UIFactory::Stretched(popup.popupObj->transform(), "MountDimming");
    dimming.SetActive(false);
    popup.mountDimmingObj = &dimming;
    return popup;
}

void KelvaranRunePopup::RefreshRuneSelectIndicesEquippedStatus() {
    const KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    for (size_t idx = 1; idx < runeEquippedMarks.size(); ++idx) {
        runeEquippedMarks[idx] = runes.IsEquippedRune(static_cast<int32_t>(idx));
    }
}

void KelvaranRunePopup::UpdateAllRuneSlots() {
    const int32_t bestStage = getBestStage ? getBestStage() : 0;
    for (size_t pos = 0; pos < slotLocked.size(); ++pos) {
        slotLocked[pos] = !KelvaranRuneManager::IsRuneSlotUnlocked(static_cast<int32_t>(pos), bestStage);
    }
}

}  // namespace Kelvaran::Core
