/*
 * Keeps the lock cover in step with the tutorial gate, testing it again on enabling and on each
 * ModifyBasicTutorialIndex event; a tap on the cover only shows an error toast.
 */
#include "game/ui/XPopupButtonLock.h"

#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

void XPopupButtonLock::OnCreate() { Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this); }

void XPopupButtonLock::OnEnable() { UpdateEnabled(); }

void XPopupButtonLock::OnWFEvent(const DataEvent& dataEvent) {
    if (dataEvent.dataEventType == DataEventType::ModifyBasicTutorialIndex) UpdateEnabled();
}

void XPopupButtonLock::UpdateEnabled() {
    // XPopupButton::OpenPopup applies the same IsOpenable test, so cover and button follow one
    // rule.
    if (Engine::GameObject* cover = lockedObj.Get()) cover->SetActive(!XPopupButton::IsOpenable(xPopupType));
}

void XPopupButtonLock::OnClickLockedObj() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "CANNOT_USE_YET"), ToastType::ERROR);
}

}  // namespace Kelvaran::Core
