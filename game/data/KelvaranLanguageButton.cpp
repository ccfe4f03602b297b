/*
 * Passes a tap on a language entry to the popup and toggles the entry's mark; a handle that gives
 * null skips its step, and the tap sound plays either way.
 */
#include "game/data/KelvaranLanguageButton.h"

#include "game/data/ChangeLanguagePopup.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
constexpr int kTapSound = 2;
}

void KelvaranLanguageButton::OnClickButton() {
    if (ChangeLanguagePopup* popup = languagePopup.Get()) popup->SelectLanguage(languageIdx);
    KelvaranAudioManager::Instance().PlayUiSound(kTapSound);
}

void KelvaranLanguageButton::SetSelected(bool value) {
    if (Engine::GameObject* mark = focusedObj.Get()) mark->SetActive(value);
}

}  // namespace Kelvaran::Core
