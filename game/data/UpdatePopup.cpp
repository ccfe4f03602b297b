/*
 * Builds, fills and answers the update notice. Build creates the widgets once, and OpenUpdatePopup
 * then sets their contents for each showing. The buttons end in the onUpdate and onContinue
 * callbacks, which the owner sets and which are skipped while empty. The forced flag kept by
 * OpenUpdatePopup decides whether the continue button and the back key do anything.
 */
#include "game/data/UpdatePopup.h"

#include "engine/core/Application.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// Stays silent when no audio manager exists.
void PlayUiSound(int32_t index) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(index);
}
}  // namespace

// Writes everything that depends on the call before the popup opens, and skips widgets whose
// handle is empty. The continue button is set both ways, so a popup reused after a forced notice
// shows it again.
void UpdatePopup::OpenUpdatePopup(const std::string& newVersion, bool isForce) {
    _isForce = isForce;
    if (Engine::Text* current = currentVersionText.Get()) current->text = Engine::Application::Version();
    if (Engine::Text* latest = latestVersionText.Get()) latest->text = newVersion;
    if (Engine::Text* tag = tagText.Get())
        tag->text = KelvaranTools::GetLocalizedString("General", isForce ? "REQUIRED_VERSION" : "RECOMMENDED_VERSION");
    if (Engine::GameObject* button = continueButtonObj.Get()) button->SetActive(!isForce);
    OpenPopup(false, true);
}

// Leaves the popup open; what follows is up to onUpdate.
void UpdatePopup::OnClickUpdateButton() {
    PlayUiSound(kUpdateSound);
    if (onUpdate) onUpdate();
}

void UpdatePopup::OnClickContinueWithoutUpdateButton() {
    // Guards the action itself, not just the hidden button, since other callers can reach this
    // method.
    if (_isForce) return;
    // Closes without the popup's own sound so that only the continue sound is heard, and before
    // onContinue, so the callback runs with the notice already dismissed.
    ClosePopupWithNoSound();
    PlayUiSound(kContinueSound);
    if (onContinue) onContinue();
}

// On an optional update the back key counts as continuing, so onContinue still runs and its owner
// gets an answer.
void UpdatePopup::OnPopUIStack() {
    if (!_isForce) OnClickContinueWithoutUpdateButton();
}

// The tag and version texts start empty and wait for OpenUpdatePopup. The click handlers hold a
// reference to the popup, which belongs to its host object and so outlives this call.
UpdatePopup& UpdatePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "UpdatePopup");
    UpdatePopup& popup = host.AddComponent<UpdatePopup>();
    Engine::Transform& panel = popup.BuildFrame({860, 700});
    popup.tagText = &UIFactory::AddText(UIFactory::Box(panel, "TagText", {0.5f, 0.8f}, {760, 120}), "", 34);
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "CurrentVersionLabel", {0.3f, 0.55f}, {360, 60}), "", 30),
                     "CURRENT_VERSION");
    popup.currentVersionText = &UIFactory::AddText(UIFactory::Box(panel, "CurrentVersionText", {0.7f, 0.55f}, {360, 60}), "", 30);
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "LatestVersionLabel", {0.3f, 0.45f}, {360, 60}), "", 30),
                     "LATEST_VERSION");
    popup.latestVersionText = &UIFactory::AddText(UIFactory::Box(panel, "LatestVersionText", {0.7f, 0.45f}, {360, 60}), "", 30);
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "UpdateButton", {0.5f, 0.25f}, {420, 100}, {}, "",
                                                      [&popup] { popup.OnClickUpdateButton(); }),
                                "UPDATE");
    Engine::Button& keep = UIFactory::MakeButton(panel, "ContinueButton", {0.5f, 0.1f}, {420, 90}, {}, "",
                                                 [&popup] { popup.OnClickContinueWithoutUpdateButton(); });
    popup.labels.AddButtonLabel(keep, "CONTINUE_WITHOUT_UPDATE");
    popup.continueButtonObj = &keep.gameObject();
    return popup;
}

}  // namespace Kelvaran::Core
